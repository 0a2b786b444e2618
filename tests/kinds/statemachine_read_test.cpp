// Reading and comparing state machines through the substitute tool: the items of a machine and
// their order, kinds and pictures, the rows of each kind, and what makes two of them differ.
#include "tests/kinds/statemachine_fixture.h"

namespace {

using classtest::ClassModels;
using classtest::FailureReports;
using smtest::DoorModel;
using smtest::FindKey;
using smtest::Machine;

// Body of the state Closed for the tests of items and rows. Transition T1 is named "open" but its
// trigger is "push", and T2 has neither a name nor a trigger, so the texts below show which of the
// two names is used. Targets are ids: S2 is the state Open that Machine puts beside Closed, S3 is
// Locked, declared here.
const char* kClosed = R"(
    (object OnEntryAction "lock" uid "A1" arguments "bolt" target "door")
    (object OnExitAction "unlock" uid "A2" kindName "action")
    (object EntryUntilExitAction "hum" uid "A3" kindName "Send")
    (object Event "knock" uid "E1" arguments "who" condition "awake"
      (object PropertySet "sm" (object Property "Loud" "yes"))
      (object Action "answer" uid "A4"))
    (object Event "bell" uid "E2")
    (object State "Locked" uid "S3" stateKind 2 history TRUE stereotype "safe" documentation "Bolted.")
    (object Transition "open" uid "T1" target "S2" string412 "x"
      (object Event "push" uid "TE1" arguments "hard" condition "unlocked")
      (object Action "swing" uid "TA1")
      (object SendAction "tell" uid "TS1" arguments "all" target "house"))
    (object Transition "" uid "T2" target "S3")
)";

// Adds nothing to ClassModels; the type gives these tests a suite name of their own.
class StateMachines : public ClassModels {};

// Each expected line is depth, picture, kind and text, with the depth counted below P. Closed,
// Locked and Open share the kind 32 but have the pictures 51, 52 and 45, for stateKind 1, 2 and
// none given. A transition is shown by its trigger, so T1 appears as "push" and not as "open", and
// T2 has an empty text.
TEST_F(StateMachines, AMachineShowsItsStatesAndTheirChildrenInOrder)
{
    const std::string model = DoorModel(Machine(kClosed),
                                        "      (object Class \"Wall\" uid \"C2\" (object StateMachine \"idle\" uid \"SM2\"))\n");
    Load(model, model);
    EXPECT_EQ(KindLinesBelow(base, Find(base, "Logical View > P")),
              (std::vector<std::string>{"1 1 11 Door", "2 9 31 Door states", "3 51 32 Closed", "4 44 35 lock",
                                        "4 47 36 unlock", "4 47 36 hum", "4 46 34 knock", "5 44 35 answer",
                                        "4 46 34 bell", "4 52 32 Locked", "4 43 33 push", "4 43 33 ",
                                        "3 45 32 Open",
                                        // a machine without states is not shown
                                        "1 1 11 Wall"}));
    // States and events are found by their ids; transitions and actions are not entered.
    EXPECT_TRUE(doc.FindTreeItem(SideBase, KindState, "S3"));
    EXPECT_TRUE(doc.FindTreeItem(SideBase, KindEvent, "E1"));
    EXPECT_FALSE(doc.FindTreeItem(SideBase, KindTransition, "T1"));
    // The state of P also carries the bits of unpaired and different items below it, so this one
    // check covers the machine and its children.
    EXPECT_EQ(State("Logical View > P"), Identical);
    EXPECT_EQ(FailureReports(), 0);  // an event, which has no name member, is asked for its event name only
}

// Rows are written as number, name and value. Plain rows have the number 0; the property set of
// knock adds rows numbered 5, 1 and 6, and the two ExternalDocument rows differ only in their 3
// and 4. Codes and ids come out as words: stateKind 2 reads Final, and the target S2 reads Open.
TEST_F(StateMachines, EachKindListsItsRows)
{
    Load(DoorModel(Machine(kClosed)), DoorModel(Machine(kClosed)));
    const std::string machine = "Logical View > P > Door > Door states";
    const std::string closed = machine + " > Closed";
    struct Case {
        std::string path;
        BOOL withToolProperties;
        std::vector<std::string> rows;
    } cases[] = {
        {machine, TRUE, {"0|StateDiagram|Door states"}},
        {closed + " > Locked", FALSE,
         {"0|Name|Locked", "0|History|True", "0|StateKind|Final", "0|UniqueID|S3", "0|Stereotype|safe",
          "3|ExternalDocument|", "4|ExternalDocument|"}},
        {closed + " > lock", FALSE,
         {"0|Name|lock", "0|Type|OnEntry", "0|Arguments|bolt", "0|Target|door", "0|UniqueID|A1"}},
        {closed + " > unlock", FALSE, {"0|Name|unlock", "0|Type|OnExit", "0|Arguments|", "0|Target|", "0|UniqueID|A2"}},
        {closed + " > hum", FALSE, {"0|Name|hum", "0|Type|EntryUntilExit", "0|Arguments|", "0|Target|", "0|UniqueID|A3"}},
        {closed + " > knock > answer", FALSE,
         {"0|Name|answer", "0|Type|UponEvent", "0|Arguments|", "0|Target|", "0|UniqueID|A4"}},
        {closed + " > knock", TRUE,
         {"0|Name|knock", "0|Arguments|who", "0|Condition|awake", "0|UniqueID|E1", "5| < Properties > | < sm > ",
          "1|Loud|yes", "6|Properties|"}},
        {closed + " > push", FALSE,
         {"0|Event|push", "0|Arguments|hard", "0|Condition|unlocked", "0|Action|swing", "0|Send event|tell",
          "0|Send arguments|all", "0|Send target|house", "0|From|Closed", "0|To|Open", "0|UniqueID|T1",
          "0|Stereotype|", "3|ExternalDocument|", "4|ExternalDocument|"}},
    };
    // The path goes into the message because all cases share this line, and a failure would not
    // otherwise say which element it concerns.
    for (const Case& c : cases) EXPECT_EQ(Rows(base, c.path, c.withToolProperties), c.rows) << c.path;
    // A transition with no trigger, action or send action shows them empty.
    VdmRows rows;
    // The text of T2 is empty, so it is looked up by its key instead of by a path of texts. ASSERT
    // ends the test if the rows cannot be read, before the loop uses them.
    ASSERT_TRUE(BridgeOf(base, FindKey(base, "T2"))->m_base->GetProperties(rows, FALSE));
    std::vector<std::string> texts;
    // The row number is left out here, which is why the two ExternalDocument rows look the same in
    // the expected list.
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) texts.push_back(std::string(rows[i].m_name) + "|" + std::string(rows[i].m_value));
    EXPECT_EQ(texts, (std::vector<std::string>{"Event|", "Arguments|", "Condition|", "Action|", "Send event|",
                                               "Send arguments|", "Send target|", "From|Closed", "To|Locked",
                                               "UniqueID|T2", "Stereotype|", "ExternalDocument|", "ExternalDocument|"}));
    // Actions, states and transitions open the tool's specification; machines and events do not.
    struct Spec {
        std::string path;
        BOOL offered;
    } specs[] = {{machine, FALSE}, {closed, TRUE}, {closed + " > lock", TRUE}, {closed + " > knock", FALSE},
                 {closed + " > push", TRUE}};
    for (const Spec& s : specs)
        EXPECT_EQ(BridgeOf(base, Find(base, s.path))->m_base->OpenSpecification(FALSE), s.offered) << s.path;
}

// One element of the machine differs between the sides: what the comparison says of it.
struct DifferenceCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string baseBody, referenceBody;  // inside the state "Closed"
    std::string path;                     // below the state "Closed"; empty: the machine itself
    // Compared for equality, not as a mask, so a bit that came up from a child would fail the case
    // too.
    int state;
    // Only the base's machine can be renamed; the reference keeps the default of Machine, which is
    // the same text. Rows that omit this field therefore compare machines of equal name.
    std::string baseMachineName = "Door machine";
};
// GoogleTest finds this function by the argument's type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.name; }

class MachineDifferences : public ClassModels, public ::testing::WithParamInterface<DifferenceCase> {};

TEST_P(MachineDifferences, OnlyWhatDiffersIsMarked)
{
    const DifferenceCase& c = GetParam();
    // Everything around the two bodies is the same on both sides, so a state other than Identical
    // comes from the row itself.
    Load(DoorModel(Machine(c.baseBody, c.baseMachineName)), DoorModel(Machine(c.referenceBody)));
    const std::string machine = "Logical View > P > Door > Door states";
    EXPECT_EQ(State(c.path.empty() ? machine : machine + " > Closed > " + c.path), c.state);
}

// Each quoted value occurs once in this text, so Replace can change a single part of the
// transition by naming its value.
const char* kTransition = R"((object Transition "t" uid "T1" target "S2"
      (object Event "push" uid "TE1" arguments "a" condition "c")
      (object Action "swing" uid "TA1")
      (object SendAction "tell" uid "TS1" arguments "all" target "house")))";

// Changes the first occurrence only, so callers include the quotes: "t" in quotes is the
// transition's name, while a bare t would hit the word "object" first. The text must contain from;
// otherwise find returns npos and replace throws std::out_of_range, for the table below already
// before main runs.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The transition rows leave the trigger's name alone, so the path "push" holds on both sides. In
// OwnNameOnly the name "t" becomes "u": both items still read "push", yet the pair is Different.
// ActionKindNameDiffers expects BaseOnly because the base's "lock" has no partner; a pair would
// give Different, as in ActionArguments.
const DifferenceCase kDifferences[] = {
    {"SameTransition", kTransition, kTransition, "push", Identical},
    {"SendTarget", kTransition, Replace(kTransition, "\"house\"", "\"street\""), "push", Different},
    {"SendArguments", kTransition, Replace(kTransition, "\"all\"", "\"some\""), "push", Different},
    {"SendName", kTransition, Replace(kTransition, "\"tell\"", "\"shout\""), "push", Different},
    {"TriggerCondition", kTransition, Replace(kTransition, "\"c\"", "\"d\""), "push", Different},
    {"OwnNameOnly", kTransition, Replace(kTransition, "\"t\"", "\"u\""), "push", Different},
    // the ids of the trigger and the actions are not compared
    {"SubElementIds", kTransition, Replace(Replace(kTransition, "\"TA1\"", "\"TA9\""), "\"TE1\"", "\"TE9\""), "push",
     Identical},
    {"ActionArguments", "(object OnEntryAction \"lock\" uid \"A1\")",
     "(object OnEntryAction \"lock\" uid \"A1\" arguments \"x\")", "lock", Different},
    // actions of the two kinds never pair
    {"ActionKindNameDiffers", "(object OnEntryAction \"lock\" uid \"A1\")",
     "(object OnEntryAction \"lock\" uid \"A1\" kindName \"action\")", "lock", BaseOnly},
    {"EventCondition", "(object Event \"knock\" uid \"E1\")", "(object Event \"knock\" uid \"E1\" condition \"c\")",
     "knock", Different},
    {"StateHistory", "(object State \"Locked\" uid \"S3\")", "(object State \"Locked\" uid \"S3\" history TRUE)",
     "Locked", Different},
    {"MachineName", "", "", "", Different, "Other machine"},
};

// Names each test after its row, for example
// StateMachines/MachineDifferences.OnlyWhatDiffersIsMarked/SendTarget, so that one row can be run
// with a filter.
INSTANTIATE_TEST_SUITE_P(StateMachines, MachineDifferences, ::testing::ValuesIn(kDifferences),
                         [](const ::testing::TestParamInfo<DifferenceCase>& info) { return info.param.name; });

TEST_F(StateMachines, MachinesPairByPositionAndCompareTheirDiagrams)
{
    // Different machine ids pair all the same; a diagram id that differs makes the machine differ.
    Load(DoorModel(Machine("", "Door machine", "(object StateDiagram \"Door states\" uid \"SD1\"")),
         DoorModel(Replace(Machine("", "Door machine", "(object StateDiagram \"Door states\" uid \"SD9\""), "\"SM1\"",
                           "\"SM9\"")));
    // Different is the state of a pair; machines matched by id, SM1 against SM9, would show up as
    // BaseOnly and ReferenceOnly instead.
    EXPECT_EQ(State("Logical View > P > Door > Door states"), Different);
    // The difference of the machine itself is not handed down to its states.
    EXPECT_EQ(State("Logical View > P > Door > Door states > Closed"), Identical);
}

TEST_F(StateMachines, ATargetIsComparedByName)
{
    // The targets are different states of the same name: the transitions are identical.
    const std::string other =
        "(object State \"Open\" uid \"S4\") (object Transition \"t\" uid \"T1\" target \"S4\" (object Event \"go\"))";
    Load(DoorModel(Machine("(object Transition \"t\" uid \"T1\" target \"S2\" (object Event \"go\"))")),
         DoorModel(Machine(other)));
    // S2 lies beside Closed and S4 inside it, but both are called Open, and so the differing ids
    // do not count.
    EXPECT_EQ(State("Logical View > P > Door > Door states > Closed > go"), Identical);
    // S4 has no partner in the base and is reported on its own, without marking the transition
    // that leads to it.
    EXPECT_EQ(State("Logical View > P > Door > Door states > Closed > Open"), ReferenceOnly);
}

}  // namespace
