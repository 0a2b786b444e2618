/*
 * Describes the dialogs as constant tables and hands them to the framework in one call. Each
 * dialog has an array of controls, and kDialogs ties that array to the dialog's id, caption and
 * size. UiRegisterDialogs passes on kDialogs, through which the control arrays are reached.
 */
#include "res/ui_dialogs.h"

#include <iterator>

#include "platform/afx/dlgtemplate.h"
#include "platform/win/winuser.h"
#include "res/resource.h"

namespace {

using K = AfxControlKind;

// A row holds kind, id, text, left, top, width, height, extra style and image id. Controls that
// share IDC_STATIC cannot be told apart by id.
const AfxDialogControlDef kAbout[] = {
    {K::Icon, IDC_STATIC, nullptr, 2, 1, 4, 2, 0, IDR_MAINFRAME},
    {K::Static, IDC_STATIC, "Parvex Version 1.0", 8, 1, 30, 1, 0, 0},
    {K::DefPushButton, IDOK, "OK", 16, 4, 8, 1, WS_GROUP, 0},
};

// Row order matters: WS_GROUP starts a group that runs to the next row with WS_GROUP. Deep and
// Shallow form one choice, Keep base and Replace another; without the flag on Keep base the four
// radio buttons would be a single group.
const AfxDialogControlDef kMerge[] = {
    {K::GroupBox, IDC_STATIC, "Items to merge", 1, 1, 24, 4, 0, 0},
    {K::CheckBox, IDC_MERGE_CHANGED, "Changed", 3, 2, 20, 1, WS_GROUP, 0},
    {K::CheckBox, IDC_MERGE_REFERENCE_ONLY, "Reference only", 3, 3, 20, 1, 0, 0},
    {K::GroupBox, IDC_STATIC, "Merge depth", 27, 1, 22, 4, 0, 0},
    {K::RadioButton, IDC_MERGE_DEEP, "Deep", 29, 2, 18, 1, WS_GROUP, 0},
    {K::RadioButton, IDC_MERGE_SHALLOW, "Shallow", 29, 3, 18, 1, 0, 0},
    {K::GroupBox, IDC_STATIC, "If base and reference items differ", 1, 6, 48, 4, 0, 0},
    {K::RadioButton, IDC_MERGE_KEEP_BASE, "Keep base", 3, 7, 40, 1, WS_GROUP, 0},
    {K::RadioButton, IDC_MERGE_REPLACE, "Replace with reference", 3, 8, 40, 1, 0, 0},
    {K::DefPushButton, IDOK, "OK", 10, 11, 18, 1, WS_GROUP, 0},
    {K::PushButton, IDCANCEL, "Cancel", 32, 11, 10, 1, 0, 0},
};

// The group box covers rows 1 to 6 (top 1, height 6), so the two Compare boxes at rows 8 and 9
// stand outside it. The button labelled Apply has the id IDOK.
const AfxDialogControlDef kToolSettings[] = {
    {K::GroupBox, IDC_STATIC, "Show/Hide", 1, 1, 44, 6, 0, 0},
    {K::CheckBox, IDC_HIDE_IDENTICAL_TREE, "Hide identical tree items", 3, 2, 40, 1, WS_GROUP, 0},
    {K::CheckBox, IDC_HIDE_IDENTICAL_LIST, "Hide identical list items", 3, 3, 40, 1, 0, 0},
    {K::CheckBox, IDC_HIDE_PROPERTIES, "Hide Vemo item properties in list", 3, 4, 40, 1, 0, 0},
    {K::CheckBox, IDC_SHOW_MERGE_OPTIONS, "Show merge options at selective merge", 3, 5, 40, 1, 0, 0},
    {K::CheckBox, IDC_COMPARE_PROPERTIES, "Compare Vemo item properties", 3, 8, 40, 1, 0, 0},
    {K::CheckBox, IDC_COMPARE_UNITS, "Compare controlled units", 3, 9, 40, 1, 0, 0},
    {K::DefPushButton, IDOK, "Apply", 8, 11, 9, 1, WS_GROUP, 0},
    {K::PushButton, IDCANCEL, "Cancel", 26, 11, 10, 1, 0, 0},
};

// The default button is Cancel, so Enter cancels just as Escape does.
const AfxDialogControlDef kProgress[] = {
    {K::Static, IDC_PROGRESS_TEXT, "No text", 2, 1, 46, 1, 0, 0},
    {K::Progress, IDC_PROGRESS_BAR, nullptr, 2, 3, 46, 1, 0, 0},
    {K::DefPushButton, IDCANCEL, "Cancel", 20, 5, 10, 1, WS_GROUP, 0},
};

const AfxDialogControlDef kOpeningFile[] = {
    {K::Static, IDC_OPENING_TEXT, "Opening file...this may take a while.", 2, 1, 40, 1, 0, 0},
};

// Sizes must hold the controls: in the merge dialog the right group box ends at 27 + 22 = 49,
// within the width of 50.
const AfxDialogDef kDialogs[] = {
    {IDD_ABOUTBOX, "About Parvex", 40, 6, kAbout, std::size(kAbout)},
    {IDD_MERGE, "Merge Options", 50, 13, kMerge, std::size(kMerge)},
    {IDD_TOOL_SETTINGS, "Tool Settings...", 46, 13, kToolSettings, std::size(kToolSettings)},
    {IDD_PROGRESS, nullptr, 50, 7, kProgress, std::size(kProgress)},
    {IDD_OPENING_FILE, "Opening File", 44, 3, kOpeningFile, std::size(kOpeningFile)},
};

}  // namespace

// RegisterUiResources does not include the dialogs, so this call is needed besides it.
void UiRegisterDialogs() { AfxSetDialogTables(kDialogs, std::size(kDialogs)); }
