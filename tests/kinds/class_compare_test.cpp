// Comparing classes and their members read through the substitute tool: what pairs, what counts
// as a difference for each kind, and the tool-property settings.
#include "tests/common/param_name.h"
#include "tests/kinds/class_fixture.h"

namespace {

using classtest::ClassModels;
using classtest::Model;

// Builds two small models from text, loads them as base and reference, and checks the difference
// tree that results. The forms of a case are wrapped here in a package with the same name and uid
// on both sides, so the packages pair and the tree below them shows only what the case varies.
// Model-level forms, such as enumeration tables, travel separately because they belong outside the
// package. The test sets the property option, loads both models, then compares the lines below "P"
// with the expected ones.
std::string Package(const std::string& body) { return "(object Class_Category \"P\" uid \"P1\"\n" + body + ")"; }

// The rows fill these fields by position, so a field added or moved here has to be matched in all
// of Cases().
struct CompareCase {
    const char* name;
    std::string base, reference;
    std::string extraBase, extraReference;  // model-level forms: enumeration tables
    BOOL compareProperties;
    // A line is the depth below "P", the state and the shown text. State 1 is equal, 2 only in the
    // base, 4 only in the reference, 8 different. A parent adds the 2, 4 and 8 of its children to
    // its own state: an equal class with children 8, 2 and 4 shows 1 + 8 + 2 + 4 = 15.
    std::vector<std::string> lines;  // the Difference tree below the package "P"; a pair shows the base's name
};

// gtest finds this overload through the type's namespace and prints a case by its name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const CompareCase& c, std::ostream* out) { *out << c.name; }

// Given to the reference side only. Both classes store the number 0, but the two models then read
// it under different names, and the class counts as different: the name is compared, not the
// number.
const std::string kExportOpen = "(object EnumTable ExportControl (object Entry 0 \"Open\") (object Entry 1 \"Protected\"))";
const std::string kContainmentHeld =
    "(object EnumTable Containment (object Entry 0 \"Unspecified\") (object Entry 1 \"Held\"))";

std::vector<CompareCase> Cases()
{
    // Parameters have no uid and pair by position. In the case with one more in the middle, base
    // x, z meets reference x, y, z: x pairs with x, then z with y, which differ in type and show
    // the base's name as "3 8 z", and the reference's z is left over as "3 4 z". A changed name
    // alone leaves a parameter at 1. Attributes pair by uid instead, so "same" under A2 and A3
    // gives two lines, 2 and 4. A new association marks the classes at both its ends with 8,
    // though their own forms are unchanged.
    return {
        {"class differs only in being a link class",
         R"((object Class "C" uid "C1") (object Class "D" uid "C2")
            (object Association "" uid "AS1"
              (object Role "a" uid "R1" supplierName "D" owner "C2") (object Role "b" uid "R2" supplierName "D" owner "C2")))",
         R"((object Class "C" uid "C1") (object Class "D" uid "C2")
            (object Association "" uid "AS1" linkClass "C1"
              (object Role "a" uid "R1" supplierName "D" owner "C2") (object Role "b" uid "R2" supplierName "D" owner "C2")))",
         "", "", FALSE, {"1 8 C", "1 1 D", "1 8 ", "2 1 a : D", "2 1 b : D"}},
        {"class differs only in its associations",
         R"((object Class "C" uid "C1") (object Class "D" uid "C2"))",
         R"((object Class "C" uid "C1") (object Class "D" uid "C2")
            (object Association "ab" uid "AS1"
              (object Role "a" uid "R1" supplierName "C" owner "C1") (object Role "b" uid "R2" supplierName "D" owner "C2")))",
         "", "", FALSE, {"1 8 C", "1 8 D", "1 4 ab", "2 4 a : C", "2 4 b : D"}},
        {"export control of the same number under another name",
         R"((object Class "C" uid "C1" exportControl 0))", R"((object Class "C" uid "C1" exportControl 0))",
         "", kExportOpen, FALSE, {"1 8 C"}},
        {"containment of the same number under another name",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1" containment 1)))",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1" containment 1)))",
         "", kContainmentHeld, FALSE, {"1 9 C", "2 8 a"}},
        {"attributes pair by id, not by name",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1") (object Attribute "same" uid "A2")))",
         R"((object Class "C" uid "C1" (object Attribute "renamed" uid "A1") (object Attribute "same" uid "A3")))",
         "", "", FALSE, {"1 15 C", "2 8 a", "2 2 same", "2 4 same"}},
        {"parameters renamed in place are identical, other changes are not",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1"
              (object Parameter "x" type "int") (object Parameter "y" type "int") (object Parameter "z"))))",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1"
              (object Parameter "renamed" type "int") (object Parameter "y" type "long") (object Parameter "z" const TRUE))))",
         "", "", FALSE, {"1 9 C", "2 9 f", "3 1 x", "3 8 y", "3 8 z"}},
        {"parameters pair in order: one more at the end",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" (object Parameter "x"))))",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" (object Parameter "x") (object Parameter "y"))))",
         "", "", FALSE, {"1 5 C", "2 5 f", "3 1 x", "3 4 y"}},
        {"parameters pair in order: one more in the middle",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" (object Parameter "x") (object Parameter "z" type "T"))))",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1"
              (object Parameter "x") (object Parameter "y") (object Parameter "z" type "T"))))",
         "", "", FALSE, {"1 13 C", "2 13 f", "3 1 x", "3 8 z", "3 4 z"}},
        {"class parameters compare type and initial value only",
         R"((object Class "C" uid "C1" (object ClassParameter "T" type "class")
              (object ClassParameter "N" type "int" (object PropertySet "cpp" (object Property "Width" "4")))
              (object ClassParameter "M" initValue "1")))",
         R"((object Class "C" uid "C1" (object ClassParameter "U" type "class" stereotype "other")
              (object ClassParameter "N" type "int" (object PropertySet "cpp" (object Property "Width" "8")))
              (object ClassParameter "M" initValue "2")))",
         "", "", TRUE, {"1 9 C", "2 1 T", "2 1 N", "2 8 M"}},
        {"tool properties count only under Compare Properties",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1" (object PropertySet "cpp" (object Property "Mutable" "no")))))",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1" (object PropertySet "cpp" (object Property "Mutable" "yes")))))",
         "", "", FALSE, {"1 1 C", "2 1 a"}},
        {"tool properties differ under Compare Properties",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1" (object PropertySet "cpp" (object Property "Mutable" "no")))))",
         R"((object Class "C" uid "C1" (object Attribute "a" uid "A1" (object PropertySet "cpp" (object Property "Mutable" "yes")))))",
         "", "", TRUE, {"1 9 C", "2 8 a"}},
        {"a property whose name ends in Set never counts",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" (object PropertySet "cpp" (object Property "CodeSet" "a")))))",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" (object PropertySet "cpp" (object Property "CodeSet" "b")))))",
         "", "", TRUE, {"1 1 C", "2 1 f"}},
        {"operation fields each count",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" time "1") (object Operation "g" uid "O2" concurrency 1)
              (object Operation "h" uid "O3" documentation "old")))",
         R"((object Class "C" uid "C1" (object Operation "f" uid "O1" time "2") (object Operation "g" uid "O2" concurrency 2)
              (object Operation "h" uid "O3" documentation "new")))",
         "", "", FALSE, {"1 9 C", "2 8 f", "2 8 g", "2 8 h"}},
    };
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class Differences : public ClassModels, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(Differences, WhatCountsAsADifference)
{
    const CompareCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // Assigned for FALSE as well as TRUE, so a case does not rest on a default or an earlier
    // value. It has to be in place before the models are loaded and compared.
    VdmSettings().compareProperties = c.compareProperties;
    Load(Model(Package(c.base), c.extraBase), Model(Package(c.reference), c.extraReference));
    // The lines are compared as a sequence, so the order of siblings in the tree is checked along
    // with their states.
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P"), c.lines);
}

// gtest accepts only letters, digits and underscores in a parameter's name and requires the names
// to be unique. The case names contain spaces and colons, so they cannot be used as they stand.
INSTANTIATE_TEST_SUITE_P(Classes, Differences, ::testing::ValuesIn(Cases()), PrintedParamName());

}  // namespace
