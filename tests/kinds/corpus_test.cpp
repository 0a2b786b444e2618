// The real model pairs of the shared corpus (skipped where it is absent), whose relationships are
// associations with two roles: they are read and compared, and an automatic merge with every
// option on, saved, leaves on a fresh comparison only what a merge does not copy.
#include <filesystem>

#include "tests/kinds/relation_fixture.h"

namespace {

using classtest::RelationModels;

const std::filesystem::path kCorpus = std::filesystem::path(PARVEX_SOURCE_DIR) / ".." / ".." / "shared" / "corpus";

class CorpusPairs : public RelationModels, public ::testing::WithParamInterface<const char*> {};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_P(CorpusPairs, MergedAndSavedLeaveOnlyWhatIsNotCopied)
{
    const std::filesystem::path folder = kCorpus / GetParam();
    if (!std::filesystem::exists(folder / "base.mdl")) GTEST_SKIP() << "no corpus at " << folder;
    Load(ReadAll(folder / "base.mdl"), ReadAll(folder / "reference.mdl"));
    // Associations and their roles pair and compare.
    int associations = 0, roles = 0;
    ForEachLine(difference, [&](HTREEITEM item, int) {
        const VdmBridge* data = BridgeOf(difference, item);
        if (!data->m_base || !data->m_reference) return;
        if (data->m_kind == KindAssociation) ++associations;
        if (data->m_kind == KindRole) ++roles;
    });
    EXPECT_GT(associations, 0);
    EXPECT_EQ(roles, 2 * associations);

    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    ASSERT_TRUE(VdmDoc::SaveBaseSide(baseTool, VdmFileType::Model, nullptr));

    // A fresh comparison of the saved base, identical items shown.
    VdmDoc fresh;
    CTreeCtrl b, r, d;
    for (CTreeCtrl* t : {&b, &r, &d}) VdmOwnBridges(*t);
    IVemoApplication tool;
    ASSERT_TRUE(tool.CreateDispatch("Vemo.Application"));
    ASSERT_TRUE(fresh.ReadModelSide(SideReference, r, tool, m_referencePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(fresh.ReadModelSide(SideBase, b, tool, m_basePath, &VdmModel::MakeRoot));
    ASSERT_TRUE(fresh.CompareSides(d, TRUE));
    // Left: elements only the base has (never merged), and classes that differ only in their
    // associations, which a class's merge does not copy (they keep the base-only ones).
    int baseOnly = 0;
    ForEachLine(d, [&](HTREEITEM item, int) {
        const VdmBridge* data = BridgeOf(d, item);
        const std::string text(d.GetItemText(item));
        if (!data->m_base || !data->m_reference) {
            EXPECT_EQ(data->m_state, BaseOnly) << text;
            ++baseOnly;
            return;
        }
        if (HasOwnIdentical(data->m_state)) return;
        EXPECT_EQ(data->m_kind, KindClass) << text;
        auto withoutAssociations = [](VdmAutoWrapper* element) {
            VdmRows rows;
            element->GetProperties(rows, FALSE);
            std::vector<std::string> out;
            for (INT_PTR i = 0; i < rows.GetSize(); ++i)
                if (std::string(rows[i].m_name) != "Association") out.push_back(std::string(rows[i].m_value));
            return out;
        };
        EXPECT_EQ(withoutAssociations(data->m_base), withoutAssociations(data->m_reference)) << text;
    });
    EXPECT_EQ(baseOnly > 0, std::string(GetParam()) == "psn-modelmate");  // its base has elements removed later
    b.DeleteAllItems();
    r.DeleteAllItems();
    d.DeleteAllItems();
    tool.QuitTool();
}

INSTANTIATE_TEST_SUITE_P(Real, CorpusPairs, ::testing::Values("archisurance", "psn-modelmate"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
