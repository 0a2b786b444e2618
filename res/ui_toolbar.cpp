// The main frame's toolbar (128) and the image strips as glyphs a terminal shows.
#include <iterator>

#include "platform/afx/restables.h"
#include "res/ui_resource.h"

// These two are declared here rather than in a header; the definitions are in the menu and
// accelerator files.
void RegisterUiMenus();
void RegisterUiAccelerators();

namespace {

// Separators take up a position of their own: Save is 0, the first separator 1 and Compare 2.
// Inserting a row shifts the positions after it, while the command ids stay the same.
const AfxToolButtonDef kToolBarButtons[] = {
    {ID_FILE_SAVE, "Save"},
    {ID_SEPARATOR, nullptr},
    {ID_COMPARE, "Compare"},
    {ID_MERGE, "Merge"},
    {ID_AUTOMATIC_MERGE, "AutoMerge"},
    {ID_SPECIFICATION, "Spec"},
    {ID_SEPARATOR, nullptr},
    {ID_NEXT_DIFF, "Next"},
    {ID_PREVIOUS_DIFF, "Prev"},
    {ID_LAST_DIFF, "Last"},
    {ID_FIRST_DIFF, "First"},
    {ID_SEPARATOR, nullptr},
    {ID_HIDE_IDENTICAL_TREE, "HideTree"},
    {ID_HIDE_IDENTICAL_LIST, "HideList"},
    {ID_SEPARATOR, nullptr},
    {ID_APP_ABOUT, "About"},
};

const AfxToolBarDef kToolBars[] = {
    {IDR_MAINFRAME, kToolBarButtons, std::size(kToolBarButtons)},
};

// Pictures of tree items by element kind, at the indexes the element kinds use (two cells).
const LPCTSTR kTreeGlyphs[] = {
    "Pk", "Cl", "CD", "Mo", "  ", "MD", "SD", "CO", "  ", "SM",  //  0- 9
    "UD", "  ", "  ", "  ", "At", "  ", "  ", "  ", "Op", "  ",  // 10-19
    "  ", "  ", "Pr", "Ps", "Dv", "  ", "UC", "Ms", "  ", "As",  // 20-29
    "  ", "Us", "In", "Ro", "Ob", "  ", "Cn", "Cn", "Cn", "SV",  // 30-39
    "MV", "No", "Pa", "Tr", "OE", "St", "Ev", "SE", "  ", "  ",  // 40-49
    "Lk", "S*", "S.",                                            // 50-52
};
// Compare states: 1 identical, 2 base only, 4 reference only, 8 different.
const LPCTSTR kStateGlyphs[] = {" ", "=", "-", " ", "+", " ", " ", " ", "*"};
// Strips with a single picture, at index 0.
const LPCTSTR kModelRootGlyph[] = {"Md"};
const LPCTSTR kDifferenceRootGlyph[] = {"Df"};

// A picture's index is its position in the array, so entries must keep their places, blanks
// included. State 8 is the ninth entry of kStateGlyphs, "*"; the tree strip has 53 entries, for
// indexes 0 to 52.
const AfxGlyphTable kGlyphs[] = {
    {IDB_TREE_IMAGES, kTreeGlyphs, std::size(kTreeGlyphs)},
    {IDB_STATE_IMAGES, kStateGlyphs, std::size(kStateGlyphs)},
    {IDI_MODEL_ROOT, kModelRootGlyph, std::size(kModelRootGlyph)},
    {IDI_DIFFERENCE_ROOT, kDifferenceRootGlyph, std::size(kDifferenceRootGlyph)},
};

}  // namespace

// Call this before the main frame is loaded, since the frame finds its menu and accelerators by
// id.
void RegisterUiResources()
{
    RegisterUiMenus();
    RegisterUiAccelerators();
    AfxSetToolBarTables(kToolBars, std::size(kToolBars));
    AfxSetGlyphTables(kGlyphs, std::size(kGlyphs));
}
