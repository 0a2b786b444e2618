// Reading both sides from model files through the substitute tool, and comparing them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/vdmdoc.h"
#include "core/vdmtreecomparer.h"
#include "platform/tool/vemotool.h"
#include "tests/core/fake_elements.h"
#include "tests/kinds/tool_sides.h"
#include "res/resource.h"
#include "vemo/vemo_model.h"

namespace {

// Passes a name to ToolSides and adds nothing else; the document, the trees and the two tool
// instances used below are inherited.
class ToolRead : public ToolSides {
protected:
    ToolRead() : ToolSides("parvex-read-") {}
};

// Against kReference this gives one package for each outcome: Same is equal, Changed differs in
// its documentation, Gone is only here and Added only there. The model ids differ too, M1 against
// M2.
const char* kBase = R"((object Model
    uid "M1"
    (object Class_Category "Logical View"
        uid "L"
        (object Class_Category "Same" uid "P1")
        (object Class_Category "Changed" uid "P2" documentation "old")
        (object Class_Category "Gone" uid "P3")
    )
    (object Class_Category "Use Case View" uid "U")
)
)";

// Same comes last here but first in kBase, so a comparison that went by position would not pair
// the two.
const char* kReference = R"((object Model
    uid "M2"
    (object Class_Category "Logical View"
        uid "L"
        (object Class_Category "Added" uid "P4")
        (object Class_Category "Changed" uid "P2" documentation "new")
        (object Class_Category "Same" uid "P1")
    )
    (object Class_Category "Use Case View" uid "U")
)
)";

// Lines gives depth, state and text. The states are bits: 1 identical, 2 base only, 4 reference
// only, 8 different. A parent has its own state plus what is unpaired or different below it, so
// Logical View, equal in itself, gets 1 + 2 + 4 + 8 = 15.
TEST_F(ToolRead, BothSidesReadAndCompared)
{
    CString basePath = Write("base.mdl", kBase), referencePath = Write("reference.mdl", kReference);
    ASSERT_TRUE(doc.ReadModelSide(SideReference, reference, referenceTool, referencePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.ReadModelSide(SideBase, base, baseTool, basePath, &VdmModel::MakeRoot));
    EXPECT_TRUE(doc.FindTreeItem(SideReference, KindCategory, "P4"));
    EXPECT_FALSE(doc.FindTreeItem(SideBase, KindCategory, "P4"));
    ASSERT_TRUE(doc.CompareSides(difference, TRUE));
    EXPECT_TRUE(doc.m_mergeEnabled);
    // Items follow the base's order, with the reference-only package after them. Component View
    // and Deployment View are listed although neither file mentions them.
    EXPECT_EQ(Lines(difference), (std::vector<std::string>{
                                     "0 15 Difference found", "1 15 Logical View", "2 1 Same", "2 8 Changed",
                                     "2 2 Gone", "2 4 Added", "1 1 Use Case View", "1 1 Component View", "1 1 Deployment View"}));
}

// The rename exists only in the running tool and is never saved, so the text read afterwards tells
// whether the open model or the file was used.
TEST_F(ToolRead, BaseOpenUnderTheSamePathIsNotLoadedAgain)
{
    CString basePath = Write("base.mdl", kBase);
    IVemoModel open(baseTool.LoadModel(basePath));
    IVemoCategory logical(open.GetRootCategory());
    logical.SetName("Renamed in the tool");
    logical.ReleaseDispatch();
    open.ReleaseDispatch();

    ASSERT_TRUE(doc.ReadModelSide(SideBase, base, baseTool, basePath, &VdmModel::MakeRoot));
    // A fresh load would give "Logical View", the name in the file. State 16 is what an item has
    // after reading, before a comparison has set one of the other bits.
    EXPECT_EQ(Lines(base)[1], "1 16 Renamed in the tool");

    // A path that differs in letter case is loaded.
    std::filesystem::copy_file((m_dir / "base.mdl").string(), (m_dir / "BASE.mdl").string());
    CTreeCtrl other;
    VdmOwnBridges(other);
    ASSERT_TRUE(doc.ReadModelSide(SideBase, other, baseTool, (m_dir / "BASE.mdl").string().c_str(), &VdmModel::MakeRoot));
    // The name from the file is back, so this read did not use the renamed model that was open.
    EXPECT_EQ(Lines(other)[1], "1 16 Logical View");
}

// The windows' "Opening File" notice brackets the tool's opening of the file alone, also when
// the tool loads nothing.
TEST_F(ToolRead, TheOpeningHookBracketsOnlyTheToolsOpening)
{
    // Notes, at each call of the hook, whether opening starts or ends and how many items the tree
    // holds at that moment.
    struct Recording : VdmDoc {
        void OpeningFile(BOOL started) override
        {
            events.push_back(std::string(started ? "opening " : "opened ") + std::to_string(tree->GetCount()));
        }
        std::vector<std::string> events;
        // OpeningFile dereferences this pointer, so it must be set to the tree about to be filled
        // before each read.
        CTreeCtrl* tree = nullptr;
    };
    // The second file breaks off with its parentheses still open, so the tool cannot load it. It
    // has to be read last, because a failed load makes the document refuse later reads.
    CString good = Write("base.mdl", kBase), bad = Write("bad.mdl", "(object Model (object");
    Recording read;
    read.tree = &base;
    ASSERT_TRUE(read.ReadModelSide(SideBase, base, baseTool, good, &VdmModel::MakeRoot));
    // Shows that the model does have items, so the count of 0 at "opened" means that filling the
    // tree starts only after the hook has been called for the end.
    EXPECT_GT(base.GetCount(), 0u);
    read.tree = &reference;
    EXPECT_FALSE(read.ReadModelSide(SideReference, reference, referenceTool, bad, &VdmModel::MakeRoot));
    EXPECT_EQ(read.events, (std::vector<std::string>{"opening 0", "opened 0", "opening 0", "opened 0"}));
}

TEST_F(ToolRead, AModelTheToolCannotLoadRefusesEveryLaterRead)
{
    CString bad = Write("bad.mdl", "(object Model (object Class_Category \"x\" global 3))");
    CString good = Write("base.mdl", kBase);
    EXPECT_FALSE(doc.ReadModelSide(SideReference, reference, referenceTool, bad, &VdmModel::MakeRoot));
    EXPECT_TRUE(doc.m_cancelled);
    // This file is good and goes to the other side and the other tool, yet it is refused: the
    // failure belongs to the document, not to a side.
    EXPECT_FALSE(doc.ReadModelSide(SideBase, base, baseTool, good, &VdmModel::MakeRoot));
    EXPECT_EQ(base.GetCount(), 0u);
    EXPECT_FALSE(doc.CompareSides(difference, TRUE));
}

// Two files with the same text are compared with the second argument FALSE, which leaves identical
// items out of the difference tree. An empty tree is thus a successful comparison, and merging is
// still enabled after it.
TEST_F(ToolRead, IdenticalModelsAreNotMergeableOnlyWhenTopLevelDiffers)
{
    CString a = Write("a.mdl", kBase), b = Write("b.mdl", kBase);
    ASSERT_TRUE(doc.ReadModelSide(SideReference, reference, referenceTool, b, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.ReadModelSide(SideBase, base, baseTool, a, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.CompareSides(difference, FALSE));
    EXPECT_EQ(difference.GetCount(), 0u);  // all identical and hidden
    EXPECT_TRUE(doc.m_mergeEnabled);
}


// A merge takes over changes and additions but deletes nothing, so Gone remains base-only in the
// tree and in the saved file.
TEST_F(ToolRead, MergedAndSavedBaseDiffersOnlyInBaseOnlyPackages)
{
    CString basePath = Write("base.mdl", kBase), referencePath = Write("reference.mdl", kReference);
    ASSERT_TRUE(doc.ReadModelSide(SideReference, reference, referenceTool, referencePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.ReadModelSide(SideBase, base, baseTool, basePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.CompareSides(difference, FALSE));
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    // The parents drop from 15 to 3, identical in themselves plus the base-only bit of Gone.
    EXPECT_EQ(Lines(difference), (std::vector<std::string>{"0 3 Difference found", "1 3 Logical View", "2 2 Gone"}));
    // The new package sits after the base's last package.
    EXPECT_EQ(Lines(base), (std::vector<std::string>{"0 3 " + std::string(basePath), "1 3 Logical View", "2 1 Same",
                                                     "2 1 Changed", "2 2 Gone", "2 1 Added", "1 1 Use Case View",
                                                     "1 1 Component View", "1 1 Deployment View"}));
    // The comparison below is given only the paths, so the merged model has to be in the file
    // before it.
    baseTool.SaveModel(TRUE);

    // A fresh comparison of the saved base against the reference.
    EXPECT_EQ(CompareAfresh(basePath, referencePath),
              (std::vector<std::string>{"0 3 Difference found", "1 3 Logical View", "2 2 Gone"}));
}


TEST_F(ToolRead, MergedModelKeepsItsNameSoContactHolds)
{
    // The model roots differ in their own data, so the root pair is merged too.
    std::string withStereotype = kReference;
    // The searched text, uid "M2", is 8 characters long, so the stereotype is inserted directly
    // behind it, among the properties of the model itself.
    withStereotype.insert(withStereotype.find("uid \"M2\"") + 8, " stereotype \"system\"");
    CString basePath = Write("base.mdl", kBase), referencePath = Write("reference.mdl", withStereotype.c_str());
    ASSERT_TRUE(doc.ReadModelSide(SideReference, reference, referenceTool, referencePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.ReadModelSide(SideBase, base, baseTool, basePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(doc.CompareSides(difference, TRUE));
    EXPECT_FALSE(VdmDoc::IsContactLost(baseTool, VdmFileType::Model, basePath, ""));
    // The Identical bit is absent because the root differs in its own stereotype: 8 + 2 + 4 = 14,
    // where equal roots would give 15.
    EXPECT_EQ(BridgeOf(difference, difference.GetRootItem())->m_state, Different | BaseOnly | ReferenceOnly);
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(BridgeOf(difference, difference.GetRootItem())->m_state, Identical | BaseOnly);
    // The root pair has been merged by now, so this checks that writing to the model did not break
    // the match with basePath.
    EXPECT_FALSE(VdmDoc::IsContactLost(baseTool, VdmFileType::Model, basePath, ""));

    // Saving; then a save the tool refuses is reported, not taken as done.
    EXPECT_TRUE(VdmDoc::SaveBaseSide(baseTool, VdmFileType::Model, nullptr));
    // Makes the very next call to the tool fail: after 120 calls, for instance, it would be call
    // 121. The count must be taken right before the save, with no other tool call between.
    VemoToolSetFailCall(VemoToolCallCount() + 1);
    EXPECT_FALSE(VdmDoc::SaveBaseSide(baseTool, VdmFileType::Model, nullptr));
    // Removes the failure hook so that it cannot affect the calls that follow.
    VemoToolResetHooks();

    // Another model opened in the base instance: contact is lost.
    IVemoModel other(baseTool.LoadModel(referencePath));
    other.ReleaseDispatch();
    // The driver for the other model is already released; what counts is the model open in the
    // instance, not an object held here.
    EXPECT_TRUE(VdmDoc::IsContactLost(baseTool, VdmFileType::Model, basePath, ""));
}

// Every item read carries a key: its element's own, or the default key of a kind that has none.
// A class that declares it keys its items (kOwnKey) without doing so would leave the key empty.
TEST_F(ToolRead, EveryItemOfTheGoldenModelsHasAKey)
{
    int read = 0;
    // Looks into each direct subfolder for the two file names; entries without them are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(PARVEX_SOURCE_DIR "/tests/e2e")) {
        for (const char* name : {"base.mdl", "reference.mdl"}) {
            const std::filesystem::path path = entry.path() / name;
            if (!std::filesystem::exists(path)) continue;
            // A document and a tool of its own: a model the tool cannot load refuses later reads.
            VdmDoc fresh;
            CTreeCtrl tree;
            VdmOwnBridges(tree);
            IVemoApplication tool;
            ASSERT_TRUE(tool.CreateDispatch("Vemo.Application"));
            // A file that does not load is passed over without failing the test, since only the
            // keys of items that were read are checked.
            if (fresh.ReadModelSide(SideBase, tree, tool, path.string().c_str(), &VdmModel::MakeRoot)) {
                ++read;
                ForEachLine(tree, [&](HTREEITEM item, int) {
                    EXPECT_FALSE(BridgeOf(tree, item)->m_key.IsEmpty()) << path << ": " << tree.GetItemText(item);
                });
            }
            // The items stand for elements of this tool, so the tree is emptied while the tool is
            // still running.
            tree.DeleteAllItems();
            tool.QuitTool();
        }
    }
    // Without this minimum the test would also pass if the folder held no models or none of them
    // could be loaded.
    EXPECT_GT(read, 100);
}

}  // namespace
