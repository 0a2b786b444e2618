// The real model pairs of the shared corpus (skipped where it is absent): an automatic merge with
// every merge option on, Save, and a fresh comparison of the saved base leave only what a merge
// does not copy, base-only items and the classes' association sets, and the reference file as it
// was. Their relationships are associations with two roles, which pair and compare. Pairs kept compressed are left out: read under the sanitizers they take minutes.
#include "tests/kinds/class_fixture.h"

#include <map>
#include <set>

#include "core/vdmrowfuncs.h"

namespace {

namespace fs = std::filesystem;
using classtest::ClassModels;
using classtest::FailureReports;

// The corpus folder: beside the project's folder or beside one of its parents (a worktree).
fs::path CorpusFolder()
{
    for (fs::path dir = fs::path(PARVEX_SOURCE_DIR); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (fs::is_directory(dir.parent_path() / "shared" / "corpus")) return dir.parent_path() / "shared" / "corpus";
    return {};
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The rows of one side of a difference item, without the rows of the association set.
std::vector<std::string> RowsBesideAssociations(VdmAutoWrapper* element)
{
    VdmRows rows;
    EXPECT_TRUE(element->GetProperties(rows, VdmSettings().showProperties));
    CString association;
    association.LoadString(IDS_PROP_ASSOCIATION);
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (!(rows[i].m_name == association)) out.push_back(std::string(rows[i].m_name) + "|" + std::string(rows[i].m_value));
    return out;
}

// Whether a pair of classes is associated with the same associations (by unique id).
bool SameAssociations(const VdmBridge* pair)
{
    VdmLent<IVemoClass> base(*pair->m_base);
    VdmLent<IVemoClass> reference(*pair->m_reference);
    return AreItemCollectionsEqual(base->GetAssociations(), reference->GetAssociations());
}

class CorpusMerge : public ClassModels, public ::testing::WithParamInterface<std::string> {};

TEST_P(CorpusMerge, LeavesOnlyWhatAMergeDoesNotCopy)
{
    const fs::path pair = CorpusFolder() / GetParam();
    if (!fs::exists(pair / "base.mdl") || !fs::exists(pair / "reference.mdl")) GTEST_SKIP() << "no corpus at " << pair;
    const std::string referenceText = Contents(pair / "reference.mdl");
    Load(Contents(pair / "base.mdl"), referenceText);

    // The classes whose associations were the same before the merge: a merge that renames a class
    // must not change them. The tool re-creates an association on the owner of its first role and
    // finds the second role's owner by name, so a class whose name another class of the model
    // shares may gain the association of its namesake: such classes are not counted.
    std::map<std::string, int> names;
    ForEachLine(reference, [&](HTREEITEM item, int) {
        if (BridgeOf(reference, item)->m_kind == KindClass) ++names[std::string(reference.GetItemText(item))];
    });
    std::set<std::string> associatedAlike;
    ForEachLine(difference, [&](HTREEITEM item, int) {
        const VdmBridge* data = BridgeOf(difference, item);
        if (data->m_kind == KindClass && data->m_base && data->m_reference && SameAssociations(data) &&
            names[std::string(difference.GetItemText(item))] == 1)
            associatedAlike.insert(data->m_key.str());
    });
    // Associations and their roles pair and compare.
    int associations = 0, roles = 0;
    ForEachLine(difference, [&](HTREEITEM item, int) {
        const VdmBridge* data = BridgeOf(difference, item);
        if (!data->m_base || !data->m_reference) return;
        associations += data->m_kind == KindAssociation;
        roles += data->m_kind == KindRole;
    });
    EXPECT_GT(associations, 0);
    EXPECT_EQ(roles, 2 * associations);

    VdmTreeComparer comparer(doc);
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    EXPECT_TRUE(VdmDoc::SaveBaseSide(baseTool, VdmFileType::Model, nullptr));
    EXPECT_EQ(Contents(m_referencePath.str()), referenceText);

    int baseOnly = 0, associationSets = 0;
    CompareAfresh(m_basePath, m_referencePath, TRUE, [&](const CTreeCtrl& d) {
        ForEachLine(d, [&](HTREEITEM item, int) {
            const VdmBridge* data = BridgeOf(d, item);
            const std::string text(d.GetItemText(item));
            if (data->m_state == BaseOnly) {
                ++baseOnly;
            } else if (data->m_state == ReferenceOnly) {
                ADD_FAILURE() << "reference-only after the merge: " << text;
            } else if (!HasOwnIdentical(data->m_state)) {
                // A pair that still differs in its own data: only a class, and only in its associations.
                EXPECT_EQ(data->m_kind, KindClass) << text;
                EXPECT_EQ(RowsBesideAssociations(data->m_base), RowsBesideAssociations(data->m_reference)) << text;
                EXPECT_FALSE(associatedAlike.count(data->m_key.str())) << "associations changed by the merge: " << text;
                ++associationSets;
            }
        });
    });
    EXPECT_EQ(FailureReports(), 0);
    std::cout << GetParam() << ": " << baseOnly << " base-only, " << associationSets
              << " classes differ in their associations\n";
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusMerge, ::testing::Values("psn-modelmate", "archisurance"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
