// Scenario diagrams, their objects, messages and links, read, compared and merged through the
// substitute tool.
#include "tests/kinds/class_fixture.h"

#include "kinds/dynamic/vdmmessage.h"

namespace {

using classtest::ClassModels;
using classtest::FailureReports;
using classtest::Model;

// A package holding one diagram of that type with body, and the classes named.
std::string Package(const std::string& body, int type = 1, const std::string& classes = "")
{
    // The ids P1 and SD are fixed, so the package and diagram pair up when two models are built
    // with different bodies. The classes stand beside the diagram in the package, not inside it.
    return "(object Class_Category \"P\" uid \"P1\" (object ScenarioDiagram \"D\" uid \"SD\" type " +
           std::to_string(type) + " " + body + ") " + classes + ")";
}

std::string Object(const std::string& name, const std::string& uid, const std::string& fields = "")
{
    // The fields go in verbatim, so they may hold plain attributes as well as nested elements such
    // as a Link.
    return "(object Object \"" + name + "\" uid \"" + uid + "\" " + fields + ")";
}

std::string Message(const std::string& name, const std::string& uid, const std::string& sender,
                    const std::string& receiver)
{
    // Sender and receiver are the unique ids of objects, such as OA, not their names.
    return "(object Message \"" + name + "\" uid \"" + uid + "\" sender \"" + sender + "\" receiver \"" + receiver +
           "\")";
}

std::string View(const std::string& uid, const std::string& geometry)
{
    // A view is tied to its object by the unique id alone, and the object itself carries no
    // geometry.
    return "(object View element \"" + uid + "\" " + geometry + ")";
}

// The empty subclass gives these tests a suite name of their own, since TEST_F uses the fixture
// class as the suite.
class Scenarios : public ClassModels {};

TEST_F(Scenarios, ObjectsMessagesAndNotesInTheToolsOrderMessagesWithTheirPlaces)
{
    // The note is written first but expected last, which shows that items are grouped by kind
    // rather than kept in file order. The class Nobody does not exist in the model, yet its name
    // still appears in the object's text.
    const std::string body = "(object Note \"remember\" uid \"N1\")" + Object("a", "OA", "className \"Nobody\"") +
                             Object("b", "OB") +
                             Message("m1", "M1", "OA", "OB") + Message("m2", "M2", "OB", "OA") +
                             Message("m3", "M3", "OA", "OA");
    Load(Model(Package(body)), Model(Package(body)));
    EXPECT_EQ(SubtreeLines(reference, "Logical View > P"),
              (std::vector<std::string>{"1 1 D", "2 1 a : Nobody", "2 1 b : ", "2 1 m1", "2 1 m2", "2 1 m3",
                                        "2 1 remember"}));
    // Zero is not a valid result here, since the expected places start at 1.
    int positions[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        HTREEITEM item = Find(reference, "Logical View > P > D > m" + std::to_string(i + 1));
        positions[i] = VdmKindCast<VdmMessage>(*BridgeOf(reference, item)->m_base).m_position;
    }
    // Only messages are counted: the note and two objects before m1 do not move it from place 1. A
    // message from an object to itself, like m3, takes a place as well.
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 2);
    EXPECT_EQ(positions[2], 3);
}

// A type of 1 makes a sequence diagram, any other a collaboration diagram.
TEST_F(Scenarios, TheTypeChoosesTheKindAndPicture)
{
    std::string diagrams;
    // Besides 1 and 0, a larger and a negative number show that the choice is a test for exactly
    // 1, not for nonzero or for a known range.
    const int types[] = {1, 0, 2, -3};
    for (int type : types)
        diagrams += "(object ScenarioDiagram \"T" + std::to_string(type) + "\" uid \"ST" + std::to_string(type) +
                    "\" type " + std::to_string(type) + ")";
    const std::string model = Model("(object Class_Category \"P\" uid \"P1\" " + diagrams + ")");
    Load(model, model);
    for (int type : types) {
        // The loop repeats the same expectations, so the trace adds the type to a failure message.
        SCOPED_TRACE(type);
        HTREEITEM item = Find(reference, "Logical View > P > T" + std::to_string(type));
        // Neither 6 nor 7 can be mistaken for -1, so images that are never filled in fail the
        // checks.
        int image = -1, selected = -1;
        reference.GetItemImage(item, image, selected);
        const bool sequence = type == 1;
        EXPECT_EQ(BridgeOf(reference, item)->m_kind, sequence ? KindSequenceDiagram : KindCollaborationDiagram);
        EXPECT_EQ(image, sequence ? 6 : 7);
        EXPECT_EQ(selected, image);
    }
}

TEST_F(Scenarios, RowsOfAnObjectWithoutAClassAMessageAndALinkWithoutASupplier)
{
    // Each element carries a value that cannot be fully resolved: a has an unknown class and
    // persistence 7, the message has frequency 9, and the link names no supplier. Object b is the
    // counterpart with a known class and a known persistence.
    const std::string body =
        Object("a", "OA", "className \"Nobody\" persistence 7 (object Link \"l\" uid \"L1\" supplierShared TRUE)") +
        Object("b", "OB", "className \"C\" persistence 2 multipleInstances TRUE") +
        "(object Message \"m\" uid \"M1\" sender \"OA\" receiver \"OB\" synchronization 4 frequency 9)";
    const std::string model = Model(Package(body, 1, "(object Class \"C\" uid \"CC\")"));
    Load(model, model);
    // IsClass is False and the ClassName list is empty because Nobody is no class in the model,
    // although the path still contains the name. Persistence 7 has no text, so its row stays with
    // an empty value.
    EXPECT_EQ(Rows(base, "Logical View > P > D > a : Nobody"),
              (std::vector<std::string>{"0|Name|a", "0|IsClass|False", "3|ClassName|", "4|ClassName|",
                                        "0|Persistence|", "0|MultipleInstances|False", "0|UniqueID|OA",
                                        "0|Stereotype|", "3|ExternalDocument|", "4|ExternalDocument|"}));
    EXPECT_EQ(Rows(base, "Logical View > P > D > b : C"),
              (std::vector<std::string>{"0|Name|b", "0|IsClass|True", "3|ClassName|", "0|ClassName|C",
                                        "4|ClassName|", "0|Persistence|Transient", "0|MultipleInstances|True",
                                        "0|UniqueID|OB", "0|Stereotype|", "3|ExternalDocument|",
                                        "4|ExternalDocument|"}));
    // The ids OA and OB are shown as the object names a and b. Synchronization 4 has a text, while
    // frequency 9 has none and leaves its row empty.
    EXPECT_EQ(Rows(base, "Logical View > P > D > m"),
              (std::vector<std::string>{"0|Name|m", "0|SenderObject|a", "0|ReceiverObject|b",
                                        "0|IsMessageToSelf|False", "0|IsOperation|False", "3|Operation|",
                                        "4|Operation|", "0|Synchronization|Asynchronous", "0|Frequency|",
                                        "0|UniqueID|M1", "0|Stereotype|", "3|ExternalDocument|",
                                        "4|ExternalDocument|"}));
    // The client is the object that encloses the link. With no supplier, the item text is just the
    // link's name, without the colon part, and the visibilities left out read Unspecified.
    EXPECT_EQ(Rows(base, "Logical View > P > D > a : Nobody > l"),
              (std::vector<std::string>{"0|Name|l", "0|Client|a", "0|SupplierVisibility|Unspecified",
                                        "0|ClientVisibility|Unspecified", "0|SupplierShared|True",
                                        "0|ClientShared|False", "0|UniqueID|L1", "0|Stereotype|",
                                        "3|ExternalDocument|", "4|ExternalDocument|"}));
}

// A reference-only object is placed on the base diagram where the reference's view stands.
TEST_F(Scenarios, AMergedObjectTakesTheReferenceViewsPlaceAndSize)
{
    const std::string a = Object("a", "OA");
    const std::string b = Object("b", "OB", "className \"Clerk\" persistence 1");
    // The base holds only the view of a, and the numbers for b differ from it, so finding them in
    // the saved file shows that they came from the reference's view.
    Load(Model(Package(a + View("OA", "position1 1 position2 2 extent1 3 extent2 4"))),
         Model(Package(a + b + View("OA", "position1 1 position2 2 extent1 3 extent2 4") +
                       View("OB", "position1 300 position2 -40 extent1 90 extent2 60"))));
    VdmTreeComparer comparer(doc);
    // ASSERT ends the test here if the merge fails, as the checks below look for the item it
    // makes.
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(State("Logical View > P > D > b : Clerk"), Identical);
    // The comma operator runs the save first and drops its result, so BaseFile reads the saved
    // state. The parentheses are needed, as a bare comma would begin another declarator.
    const std::string saved = (SaveAndCompareAgain(), BaseFile());
    EXPECT_NE(saved.find("position1 300 position2 -40 extent1 90 extent2 60"), std::string::npos) << saved;
    EXPECT_EQ(FailureReports(), 0);
}

// A use case holds scenario diagrams after its inherit relations; a merge makes a missing one of
// the reference's type, with its objects, messages and notes, and the saved model then matches.
TEST_F(Scenarios, AUseCasesDiagramsAreReadAndMerged)
{
    const std::string diagram = "(object ScenarioDiagram \"S\" uid \"US\" type 0 " + Object("o", "UO") +
                                Object("p", "UP") + Message("m", "UM", "UO", "UP") +
                                "(object Note \"n\" uid \"UN\" text \"n\" position1 5)" + ")";
    auto model = [&](const std::string& body) {
        return Model("(object Class_Category \"P\" uid \"P1\" (object UseCase \"U\" uid \"UC\" " + body + "))");
    };
    // The use case exists on both sides under the id UC, so only the diagram inside it is new to
    // the base.
    Load(model(""), model(diagram));
    // The second number is the state, here 4 for the diagram and everything in it, all of which
    // the base lacks.
    EXPECT_EQ(SubtreeLines(difference, "Logical View > P > U"),
              (std::vector<std::string>{"1 4 S", "2 4 o : ", "2 4 p : ", "2 4 m", "2 4 n"}));
    VdmTreeComparer comparer(doc);
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    // Type 0 in the reference must carry over, or the new diagram would be a sequence diagram.
    EXPECT_EQ(BridgeOf(base, Find(base, "Logical View > P > U > S"))->m_kind, KindCollaborationDiagram);
    EXPECT_EQ(SaveAndCompareAgain(), std::vector<std::string>{});  // nothing differs
    EXPECT_EQ(FailureReports(), 0);
}

// Ends the base lacks: an object whose id the base holds for a class stays reference-only, and
// neither the message it sends nor the link to it is made. Without the check the tool's refusal
// of the message would end the run, and the link would join nothing.
struct MissingEndCase {
    const char* name;
    std::string reference;  // the diagram's contents beside a and the object x, whose id is the base class's
    // Each line holds depth, state and text. State 4 marks a reference-only item and 2 a base-only
    // one. A parent sums up what lies below: D has 5 with only reference-only items in it, while P
    // has 7 because it also holds the base-only class C.
    std::vector<std::string> afterSave;
};
void PrintTo(const MissingEndCase& c, std::ostream* out) { *out << c.name; }

class MissingEnd : public ClassModels, public ::testing::WithParamInterface<MissingEndCase> {};

TEST_P(MissingEnd, NothingIsMadeAndTheItemStaysReferenceOnly)
{
    const MissingEndCase& c = GetParam();
    // The class uses CX, the same id that the reference gives to object x, so creating x would put
    // one id on two elements.
    const std::string cls = "(object Class \"C\" uid \"CX\")";
    Load(Model(Package(Object("a", "OA"), 1, cls)),
         Model(Package(Object("x", "CX") + c.reference, 1)));
    VdmTreeComparer comparer(doc);
    // The merge still returns success when items are left out; they are reported through the two
    // calls below.
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(FailureReports(), 0);
    // Only x is listed here, since only its id is taken. The message or link that depends on it is
    // covered by the single merge note instead.
    EXPECT_EQ(std::string(comparer.LeftReport()),
              "The base model already holds the unique ids of these elements elsewhere, and no two elements may share "
              "one:\nObject \"x : \" in Logical View > P > D: not created, it stays reference-only");
    EXPECT_EQ(doc.TakeMergeNotes(), std::vector<UINT>{IDS_MSG_SCENARIO_END_MISSING});
    EXPECT_EQ(SaveAndCompareAgain(), c.afterSave);
    // The tree could look right while the file held a stray element, so the saved text is searched
    // directly.
    EXPECT_EQ(BaseFile().find("(object Link"), std::string::npos);
    EXPECT_EQ(BaseFile().find("(object Message"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Merges, MissingEnd,
    ::testing::Values(
        MissingEndCase{"a message from the missing object",
                       Object("a", "OA") + Message("m", "M1", "CX", "OA"),
                       {"0 7 Difference found", "1 7 Logical View", "2 7 P", "3 5 D", "4 4 x : ", "4 4 m", "3 2 C"}},
        MissingEndCase{"a message to the missing object",
                       Object("a", "OA") + Message("m", "M1", "OA", "CX"),
                       {"0 7 Difference found", "1 7 Logical View", "2 7 P", "3 5 D", "4 4 x : ", "4 4 m", "3 2 C"}},
        MissingEndCase{"a link to the missing object",
                       Object("a", "OA", "(object Link \"l\" uid \"L1\" supplier \"CX\")"),
                       {"0 7 Difference found", "1 7 Logical View", "2 7 P", "3 5 D", "4 5 a : ", "5 4 l",
                        "4 4 x : ", "3 2 C"}}),
    [](const ::testing::TestParamInfo<MissingEndCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. "a link to the missing object" becomes a_link_to_the_missing_object.
        std::string name = info.param.name;
        // The cast matters because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// An object or a message that moved to another diagram is in the base under its id already: it
// stays reference-only, nothing is created, and the user is told.
TEST_F(Scenarios, AMovedObjectAndMessageStayReferenceOnly)
{
    // Both ends stay in diagram D on both sides, so only m and s change their place.
    const std::string ends = Object("a", "OA") + Object("b", "OB");
    const std::string moved = Object("m", "OM", "className \"K\"") + Message("s", "MS", "OA", "OB");
    auto model = [&](const std::string& first, const std::string& second) {
        return Model("(object Class_Category \"P\" uid \"P1\" (object ScenarioDiagram \"D\" uid \"SD\" type 1 " + ends +
                     first + ") (object ScenarioDiagram \"E\" uid \"SE\" type 0 " + second + "))");
    };
    // In the base the moved items stand in D, in the reference in E, under the same ids OM and MS.
    Load(model(moved, ""), model("", moved));
    VdmTreeComparer comparer(doc);
    ASSERT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    // This also shows that the base's own copies in D were left alone, not removed as base-only
    // items.
    EXPECT_FALSE(comparer.ChangedBase());
    // One heading covers all refused elements, followed by a line for each, the object before the
    // message as in the tree.
    EXPECT_EQ(std::string(comparer.LeftReport()),
              "The base model already holds the unique ids of these elements elsewhere, and no two elements may share "
              "one:\nObject \"m : K\" in Logical View > P > E: not created, it stays reference-only\nMessage \"s\" in "
              "Logical View > P > E: not created, it stays reference-only");
    EXPECT_EQ(State("Logical View > P > E > m : K"), ReferenceOnly);
    EXPECT_EQ(State("Logical View > P > E > s"), ReferenceOnly);
    EXPECT_EQ(FailureReports(), 0);
}

}  // namespace
