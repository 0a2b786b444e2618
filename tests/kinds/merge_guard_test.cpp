// What a merge must not do to the base model whatever it copies: give two elements one unique
// id (the tool then refuses every save), mark an unchanged file modified, or give the Base root
// the reference's text.
#include "tests/kinds/class_fixture.h"

#include "vemo/vemo_class.h"

namespace {

using classtest::ClassModels;
using classtest::FailureReports;
using classtest::Model;

struct GuardCase {
    const char* name;
    std::string base, reference;           // the logical views' contents
    std::vector<std::string> left;         // the report's lines, in merge order
    std::vector<std::string> afterSave;    // a fresh comparison of the saved base, identical items hidden
};

// A fresh comparison after an element stayed in its old place in the base and is reference-only
// in its new one.
std::vector<std::string> MovedFromAToB(const std::vector<std::string>& members)
{
    std::vector<std::string> lines{"0 7 Difference found", "1 7 Logical View", "2 7 P", "3 3 A"};
    for (const std::string& m : members) lines.push_back("4 2 " + m);
    lines.push_back("3 5 B");
    for (const std::string& m : members) lines.push_back("4 4 " + m);
    return lines;
}
void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

std::string Classes(const std::string& a, const std::string& b)
{
    return "(object Class_Category \"P\" uid \"P1\" (object Class \"A\" uid \"CA\" " + a +
           ") (object Class \"B\" uid \"CB\" " + b + "))";
}

std::string Operation(const std::string& parameters)
{
    return "(object Class_Category \"P\" uid \"P1\" (object Class \"C\" uid \"C1\" (object Operation \"f\" uid \"O1\" " +
           parameters + ")))";
}

std::vector<GuardCase> Cases()
{
    const std::string attribute = "(object Attribute \"t\" uid \"AT\" type \"int\")";
    const std::string operation = "(object Operation \"g\" uid \"OG\" returnType \"R\")";
    std::vector<GuardCase> cases = {
        {"a moved attribute stays reference-only", Classes(attribute, ""), Classes("", attribute),
         {"Attribute \"t\" in Logical View > P > B: not created, it stays reference-only"},
         MovedFromAToB({"t"})},
        {"a moved operation stays reference-only", Classes(operation, ""), Classes("", operation),
         {"Operation \"g\" in Logical View > P > B: not created, it stays reference-only"},
         MovedFromAToB({"g"})},
        // Parameters pair by position and their names are not compared: z at 2 pairs with y, and the
        // reference's z at 3 is created, with an id of its own as the base's z keeps the reference's.
        {"a parameter inserted in the middle keeps a fresh id",
         Operation("(object Parameter \"x\" uid \"PX\" type \"T\") (object Parameter \"z\" uid \"PZ\" type \"T\")"),
         Operation("(object Parameter \"x\" uid \"PX\" type \"T\") (object Parameter \"y\" uid \"PY\" type \"T\") "
                   "(object Parameter \"z\" uid \"PZ\" type \"T\")"),
         {"Parameter \"z\" in Logical View > P > C > f: merged with an id of its own"},
         {}},
        // When the pair in the middle differs it is filled first and gives its id up: nothing is left.
        {"a differing parameter in the middle gives its id up",
         Operation("(object Parameter \"x\" uid \"PX\" type \"T\") (object Parameter \"z\" uid \"PZ\" type \"Z\")"),
         Operation("(object Parameter \"x\" uid \"PX\" type \"T\") (object Parameter \"y\" uid \"PY\" type \"Y\") "
                   "(object Parameter \"z\" uid \"PZ\" type \"Z\")"),
         {},
         {}},
        {"a class parameter inserted in the middle",
         "(object Class \"C\" uid \"C1\" (object ClassParameter \"x\" uid \"QX\") (object ClassParameter \"z\" uid \"QZ\"))",
         "(object Class \"C\" uid \"C1\" (object ClassParameter \"x\" uid \"QX\") (object ClassParameter \"y\" uid \"QY\") "
         "(object ClassParameter \"z\" uid \"QZ\"))",
         {"Parameter \"z\" in Logical View > C: merged with an id of its own"},
         {}},
    };
    // The report names twenty elements and counts the rest.
    GuardCase many{"many moved attributes are counted", "", "", {}, {}};
    std::string attributes;
    std::vector<std::string> names;
    for (int i = 1; i <= 23; ++i) {
        names.push_back("t" + std::to_string(i));
        attributes += "(object Attribute \"t" + std::to_string(i) + "\" uid \"AT" + std::to_string(i) + "\")";
        if (i <= 20) many.left.push_back("Attribute \"t" + std::to_string(i) + "\" in Logical View > P > B: not created, it stays reference-only");
    }
    many.left.push_back("and 3 more");
    many.base = Classes(attributes, "");
    many.reference = Classes("", attributes);
    many.afterSave = MovedFromAToB(names);
    cases.push_back(many);
    return cases;
}

class MergeGuard : public ClassModels, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(MergeGuard, NoTwoBaseElementsShareAnIdAndTheUserIsTold)
{
    const GuardCase& c = GetParam();
    Load(Model(c.base), Model(c.reference));
    VdmTreeComparer comparer(base, reference, difference);
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    CString expected;
    if (!c.left.empty()) {
        expected = "The base model already holds the unique ids of these elements elsewhere, and no two elements may "
                   "share one:";
        for (const std::string& line : c.left) expected += ("\n" + line).c_str();
    }
    EXPECT_EQ(std::string(comparer.LeftReport()), std::string(expected));
    // Nothing was created where everything stayed reference-only.
    EXPECT_EQ(comparer.ChangedBase(), std::string(c.name).find("moved") == std::string::npos);
    EXPECT_EQ(SaveAndCompareAgain(), c.afterSave);  // the tool saved the model
    EXPECT_EQ(FailureReports(), 0);
}

INSTANTIATE_TEST_SUITE_P(Merges, MergeGuard, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GuardCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A merge that copies nothing leaves the base as it was: nothing to save.
TEST_F(ClassModels, AMergeThatCopiesNothingChangesNothing)
{
    const std::string only = Classes("(object Attribute \"t\" uid \"AT\")", "");
    const std::string changed = "(object Class_Category \"P\" uid \"P1\" (object Class \"A\" uid \"CA\" cardinality \"n\"))";
    struct Case {
        const char* name;
        std::string base, reference;
        BOOL referenceOnly, changed, showIdentical;
    } cases[] = {
        {"identical models, identical items hidden", only, only, TRUE, TRUE, FALSE},
        {"identical models, identical items shown", only, only, TRUE, TRUE, TRUE},
        {"reference-only items, Reference Only off", Classes("", ""), only, FALSE, TRUE, TRUE},
        {"changed items, Changed off", "(object Class_Category \"P\" uid \"P1\" (object Class \"A\" uid \"CA\"))",
         changed, TRUE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base.DeleteAllItems();
        reference.DeleteAllItems();
        difference.DeleteAllItems();
        VdmDoc fresh;
        m_basePath = Write("base.mdl", Model(c.base));
        m_referencePath = Write("reference.mdl", Model(c.reference));
        ASSERT_TRUE(fresh.ReadModelSide(SideReference, reference, referenceTool, m_referencePath, &VdmModel::MakeRoot));
        ASSERT_TRUE(fresh.ReadModelSide(SideBase, base, baseTool, m_basePath, &VdmModel::MakeRoot));
        ASSERT_TRUE(fresh.CompareSides(difference, c.showIdentical));
        VdmTreeComparer comparer(base, reference, difference);
        EXPECT_TRUE(comparer.AutomaticMerge(c.referenceOnly, c.changed));
        EXPECT_FALSE(comparer.ChangedBase());
    }
}

// The Base root shows the base model's path after the root was merged; the model keeps its name.
TEST_F(ClassModels, TheBaseRootKeepsItsOwnText)
{
    std::string referenceModel = Model("");
    referenceModel.insert(std::string("(object Model").size(), " stereotype \"new\"");
    Load(Model(""), referenceModel);
    HTREEITEM root = difference.GetRootItem();
    difference.SelectItem(root);
    VdmTreeComparer comparer(base, reference, difference);
    EXPECT_TRUE(comparer.SelectiveMerge(difference, FALSE, TRUE, FALSE));
    EXPECT_TRUE(comparer.ChangedBase());
    EXPECT_EQ(StateOf(difference, root), Identical);
    EXPECT_EQ(std::string(base.GetItemText(base.GetRootItem())), std::string(m_basePath));
    EXPECT_EQ(std::string(difference.GetItemText(root)), "No Difference");
}

}  // namespace
