// Merging state machines through the substitute tool: a machine only the reference has, states
// placed where the reference shows them, transitions created on their source state, what a
// transition merge writes and what it leaves, and the states of the trees afterwards.
#include "tests/kinds/statemachine_fixture.h"

#include "kinds/dynamic/vdmstate.h"
#include "tests/kinds/creates_nothing.h"
#include "kinds/dynamic/vdmstatemachine.h"
#include "vemo/vemo_diagram.h"
#include "vemo/vemo_statemachine.h"

namespace {

using classtest::ClassModels;
using classtest::FailureReports;
using smtest::DoorModel;
using smtest::FindKey;
using smtest::Machine;

const std::string kMachine = "Logical View > P > Door > Door states";

// The view of a state on the diagram of its machine, or no object.
LPDISPATCH ViewOf(CTreeCtrl& tree, HTREEITEM item)
{
    VdmState* state = static_cast<VdmState*>(BridgeOf(tree, item)->m_base);
    IVemoStateMachine machine;
    machine.AttachDispatch(state->m_stateMachine->m_dispatch, FALSE);
    IVemoStateDiagram diagram(machine.GetStateDiagram());
    machine.DetachDispatch();
    return diagram.GetStateViewOf(state->m_dispatch);
}

// "P1 P2 E1 E2" of a state's view, or "none".
std::string Geometry(CTreeCtrl& tree, HTREEITEM item)
{
    IVemoStateView view(ViewOf(tree, item));
    if (!view.m_lpDispatch) return "none";
    return std::to_string(view.GetPosition1()) + " " + std::to_string(view.GetPosition2()) + " " +
           std::to_string(view.GetExtent1()) + " " + std::to_string(view.GetExtent2());
}

// The machine, created states and transitions of the reference; what cannot be created (the
// actions and events of a state) stays reference-only.
const char* kClosed = R"(
    (object OnEntryAction "lock" uid "A1")
    (object Event "knock" uid "E1" (object Action "answer" uid "A4"))
    (object State "Locked" uid "S3" stateKind 2 history TRUE documentation "Bolted.")
    (object Transition "push" uid "T1" target "S2"
      (object Event "push" uid "TE1" arguments "hard")
      (object SendAction "tell" uid "TS1" target "house"))
    (object Transition "" uid "T2" target "S3")
)";

const std::string kReferenceMachine = Machine(kClosed, "State/Activity Model",
                                              "(object StateDiagram \"Door states\" uid \"SD1\" "
                                              "(object Note \"Mind the step\" uid \"N1\" text \"Mind\" position1 5)"
                                              "  (object View element \"S3\" position1 1 position2 2 extent1 3 extent2 4)");

TEST_F(ClassModels, AMachineOnlyTheReferenceHasIsMadeOnTheBaseClass)
{
    // Door has no machine in the base; Wall has one without states, which is not shown.
    const std::string wall = "      (object Class \"Wall\" uid \"C2\"\n"
                             "        (object StateMachine \"idle\" uid \"SM2\" (object StateDiagram \"idle\" uid \"SD2\")))\n";
    const std::string wallWithState = "      (object Class \"Wall\" uid \"C2\"\n"
                                      "        (object StateMachine \"idle\" uid \"SM2\" (object StateDiagram \"idle\" uid \"SD2\")\n"
                                      "        (object State \"Still\" uid \"S9\")))\n";
    Load(DoorModel("", wall), DoorModel(kReferenceMachine, wallWithState));
    ASSERT_EQ(State(kMachine), ReferenceOnly);
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(FailureReports(), 0);
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{"1 5 P", "2 5 Door", "3 5 Door states", "4 5 Closed",
                                                     "5 4 lock", "5 4 knock", "6 4 answer", "5 1 Locked",
                                                     "5 1 push", "5 1 ", "4 1 Open", "4 1 Mind the step",
                                                     "2 1 Wall", "3 1 idle", "4 1 Still"}));
    // The states stand where the reference shows them; one the reference does not show is placed
    // with the tool's own geometry.
    EXPECT_EQ(Geometry(base, Find(base, kMachine + " > Closed")), "10 20 30 40");
    EXPECT_EQ(Geometry(base, Find(base, kMachine + " > Open")), "50 60 70 80");
    EXPECT_EQ(Geometry(base, Find(base, kMachine + " > Closed > Locked")), "1 2 3 4");
    EXPECT_EQ(Geometry(base, Find(base, "Logical View > P > Wall > idle > Still")), "0 0 0 0");
    // The new states are found under the reference's ids.
    EXPECT_TRUE(doc.FindTreeItem(SideBase, KindState, "S3"));
    // Saved and compared afresh, only what no merge creates is left.
    EXPECT_EQ(SaveAndCompareAgain(),
              (std::vector<std::string>{"0 5 Difference found", "1 5 Logical View", "2 5 P", "3 5 Door",
                                        "4 5 Door states", "5 5 Closed", "6 4 lock", "6 4 knock", "7 4 answer"}));
}

TEST_F(ClassModels, ATransitionCreatedInTheBaseRedrawsItsSourceState)
{
    const char* transition =
        R"((object Transition "push" uid "T1" target "S2" string412 "kept" (object Event "push" uid "TE1")))";
    Load(DoorModel(Machine("")), DoorModel(Machine(transition)));
    HTREEITEM closed = Find(base, kMachine + " > Closed");
    IVemoStateView before(ViewOf(base, closed));
    ASSERT_TRUE(before.m_lpDispatch);
    static int removed, added;
    removed = added = 0;
    VemoToolSetCallObserver([](DISPID member, WORD flags, const DISPPARAMS*) {
        if (flags != DISPATCH_METHOD) return;
        if (member == 422) ++removed;  // RemoveStateViewOf (a state's 422 is a property)
        if (member == 421) ++added;    // AddStateViewOf
    });
    EXPECT_TRUE(Merge(difference, kMachine + " > Closed > push", TRUE, FALSE, FALSE));
    VemoToolSetCallObserver(nullptr);
    EXPECT_EQ(FailureReports(), 0);  // a call on the removed view would have failed
    EXPECT_EQ(State(kMachine + " > Closed > push"), Identical);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(added, 1);
    // The source state has a new view where the old one was; the old one is gone.
    IVemoStateView after(ViewOf(base, closed));
    EXPECT_NE(after.m_lpDispatch, before.m_lpDispatch);
    EXPECT_EQ(Geometry(base, closed), "10 20 30 40");
    bool gone = false;
    try {
        (void)before.GetPosition1();
    } catch (COleDispatchException* e) {
        e->Delete();
        gone = true;
    }
    EXPECT_TRUE(gone);
    // The transition's text property came along.
    HTREEITEM created = FindKey(base, "T1");
    IVemoTransition made;
    made.AttachDispatch(BridgeOf(base, created)->m_base->m_dispatch, FALSE);
    EXPECT_EQ(std::string(made.GetString412()), "kept");
    made.DetachDispatch();
    // The target state kept its view.
    EXPECT_EQ(Geometry(base, Find(base, kMachine + " > Open")), "50 60 70 80");
}

// A transition whose target the base cannot have: the tool would refuse it, so nothing is made.
TEST_F(ClassModels, ATransitionToAStateThatIsNowhereIsNotCreated)
{
    const char* dangling = R"((object Transition "push" uid "T1" target "S77" (object Event "push" uid "TE1")))";
    Load(DoorModel(Machine("")), DoorModel(Machine(dangling)));
    EXPECT_TRUE(Merge(difference, kMachine + " > Closed > push", TRUE, TRUE, TRUE));
    EXPECT_EQ(FailureReports(), 0);
    EXPECT_EQ(State(kMachine + " > Closed > push"), ReferenceOnly);
    EXPECT_EQ(SubtreeLines(base, kMachine), (std::vector<std::string>{"1 5 Closed", "1 1 Open"}));
}

// A pair of transitions, one side lacking a trigger, an action or a send action: the merge fills
// what both have and leaves the rest of the base as it was.
struct LackingCase {
    const char* name;
    std::string baseParts, referenceParts;  // the children of the transition
    std::vector<std::string> rowsAfter;     // the base's "Event" to "Send target" rows after the merge
    int state;
};
void PrintTo(const LackingCase& c, std::ostream* out) { *out << c.name; }

class TransitionsLacking : public ClassModels, public ::testing::WithParamInterface<LackingCase> {};

TEST_P(TransitionsLacking, TheMergeWritesOnlyWhatBothHave)
{
    const LackingCase& c = GetParam();
    auto side = [](const std::string& parts) {
        return DoorModel(Machine("(object Transition \"t\" uid \"T1\" target \"S2\" " + parts + ")"));
    };
    Load(side(c.baseParts), side(c.referenceParts));
    HTREEITEM pair = BridgeOf(base, FindKey(base, "T1"))->m_counterpart;
    difference.SelectItem(pair);
    ASSERT_TRUE(VdmTreeComparer(doc).SelectiveMerge(difference, TRUE, TRUE, FALSE));
    EXPECT_EQ(FailureReports(), 0);
    VdmRows rows;
    ASSERT_TRUE(BridgeOf(base, FindKey(base, "T1"))->m_base->GetProperties(rows, FALSE));
    std::vector<std::string> got;
    for (INT_PTR i = 0; i < 7; ++i) got.push_back(std::string(rows[i].m_value));
    EXPECT_EQ(got, c.rowsAfter);
    EXPECT_EQ(StateOf(difference, pair), c.state);
}

const char* kFull = R"((object Event "t" uid "E1" arguments "a" condition "c") (object Action "act" uid "A1")
    (object SendAction "snd" uid "SN1" arguments "sa" target "st"))";
const char* kOther = R"((object Event "t" uid "E2" arguments "b" condition "d") (object Action "other" uid "A2")
    (object SendAction "say" uid "SN2" arguments "sb" target "su"))";

const LackingCase kLacking[] = {
    {"BothComplete", kFull, kOther, {"t", "b", "d", "other", "say", "sb", "su"}, Identical},
    {"ReferenceWithoutTrigger", kFull, R"((object Action "other" uid "A2"))", {"t", "a", "c", "other", "snd", "sa", "st"},
     Different},
    {"ReferenceWithoutActions", kFull, R"((object Event "t" uid "E2" arguments "b"))", {"t", "b", "", "act", "snd", "sa", "st"},
     Different},
    {"BaseWithoutAny", "", kOther, {"", "", "", "", "", "", ""}, Different},
    {"NeitherHasAny", "", "", {"", "", "", "", "", "", ""}, Identical},
};

INSTANTIATE_TEST_SUITE_P(StateMachines, TransitionsLacking, ::testing::ValuesIn(kLacking),
                         [](const ::testing::TestParamInfo<LackingCase>& info) { return info.param.name; });

// The tool names a transition it creates after its trigger, and the name cannot be written: a
// transition whose own name differs from its trigger's stays different after the merge, and the
// saved base still differs, as it truly does.
TEST_F(ClassModels, ATransitionNamedApartFromItsTriggerStaysDifferent)
{
    const char* named = R"((object Transition "leave" uid "T1" target "S2" (object Event "push" uid "TE1")))";
    Load(DoorModel(Machine("")), DoorModel(Machine(named)));
    EXPECT_TRUE(Merge(difference, kMachine + " > Closed > push", TRUE, TRUE, FALSE));
    EXPECT_EQ(FailureReports(), 0);
    EXPECT_EQ(State(kMachine + " > Closed > push"), Different);
    // A second merge changes nothing.
    EXPECT_TRUE(Merge(difference, kMachine + " > Closed > push", TRUE, TRUE, FALSE));
    EXPECT_EQ(State(kMachine + " > Closed > push"), Different);
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{"0 9 Difference found", "1 9 Logical View", "2 9 P",
                                                               "3 9 Door", "4 9 Door states", "5 9 Closed",
                                                               "6 8 push"}));
}

// The machine's name cannot be written: a merge that leaves it different says so.
struct MachineNameCase {
    const char* name;
    const char* baseName;
    int state;  // of the machine after its merge
};
void PrintTo(const MachineNameCase& c, std::ostream* out) { *out << c.name; }

class MachineNames : public ClassModels, public ::testing::WithParamInterface<MachineNameCase> {};

TEST_P(MachineNames, AMergeSaysIdenticalOnlyWhenTheNamesAgree)
{
    Load(DoorModel(Machine("", GetParam().baseName, "(object StateDiagram \"Old states\" uid \"SD0\"")),
         DoorModel(Machine("", "Door machine")));
    EXPECT_TRUE(Merge(difference, "Logical View > P > Door > Old states", TRUE, TRUE, FALSE));
    // The diagram took the reference's name and id; the machine kept its own name.
    EXPECT_EQ(Rows(base, kMachine), (std::vector<std::string>{"0|StateDiagram|Door states"}));
    EXPECT_EQ(State(kMachine), GetParam().state);
}

const MachineNameCase kMachineNames[] = {{"NamesDiffer", "Old machine", Different},
                                         {"NamesAgree", "Door machine", Identical}};

INSTANTIATE_TEST_SUITE_P(StateMachines, MachineNames, ::testing::ValuesIn(kMachineNames),
                         [](const ::testing::TestParamInfo<MachineNameCase>& info) { return info.param.name; });

// ---- A tool that creates nothing ----------------------------------------------------------

struct RefusedCase {
    const char* name;
    std::string baseMachine;
    const char* parent;  // the base element asked to create the child
    DISPID add;
    const char* child;  // the reference-only child
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedStates : public ClassModels, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStates, AChildTheToolDoesNotCreateStaysReferenceOnly)
{
    const RefusedCase& c = GetParam();
    const char* closed = R"((object State "Locked" uid "S3")
        (object Transition "push" uid "T1" target "S2" (object Event "push" uid "TE1")))";
    Load(DoorModel(c.baseMachine), DoorModel(Machine(closed)));
    const std::vector<std::string> before = SubtreeLines(base, c.parent);
    CreatesNothing* standIn = RefuseToCreate(*BridgeOf(base, Find(base, c.parent))->m_base, c.add);
    EXPECT_TRUE(Merge(difference, c.child, TRUE, FALSE, FALSE));
    EXPECT_EQ(FailureReports(), 0);
    EXPECT_EQ(standIn->m_refusals, 1);
    EXPECT_EQ(State(c.child), ReferenceOnly);
    EXPECT_EQ(SubtreeLines(base, c.parent), before);  // no base item for an element that does not exist
    EXPECT_EQ(BridgeOf(difference, Find(difference, c.child))->m_base, nullptr);
}

const std::string kOnlyOpen =
    "(object StateMachine \"Door machine\" uid \"SM1\" (object StateDiagram \"Door states\" uid \"SD1\")"
    " (object State \"Open\" uid \"S2\"))";

const RefusedCase kRefused[] = {
    {"Machine", "", "Logical View > P > Door", 12598, "Logical View > P > Door > Door states"},
    {"State", kOnlyOpen, "Logical View > P > Door > Door states", 217, "Logical View > P > Door > Door states > Closed"},
    {"SubState", Machine(""), "Logical View > P > Door > Door states > Closed", 428,
     "Logical View > P > Door > Door states > Closed > Locked"},
    {"Transition", Machine(""), "Logical View > P > Door > Door states > Closed", 426,
     "Logical View > P > Door > Door states > Closed > push"},
};

INSTANTIATE_TEST_SUITE_P(StateMachines, RefusedStates, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// ---- Use cases -----------------------------------------------------------------------------

// A use case cannot be given a machine: one that has none keeps none; one whose machine has no
// states (and shows none) has it filled.
TEST_F(ClassModels, AUseCaseGetsNoMachineButFillsItsOwn)
{
    auto model = [](const std::string& enter, const std::string& leave) {
        return classtest::Model("    (object Class_Category \"P\" uid \"P1\"\n      (object UseCase \"Enter\" uid \"U1\" " +
                                enter + ")\n      (object UseCase \"Leave\" uid \"U2\" " + leave + "))");
    };
    const std::string empty =
        "(object StateMachine \"Leave machine\" uid \"SM2\" (object StateDiagram \"Leave states\" uid \"SD2\"))";
    const std::string filled = "(object StateMachine \"Leave machine\" uid \"SM2\" (object StateDiagram \"Leave states\" "
                               "uid \"SD2\" (object View element \"S5\" position1 7 position2 8 extent1 9 extent2 10))"
                               " (object State \"Going\" uid \"S5\"))";
    Load(model("", empty), model(Machine(""), filled));
    ASSERT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(FailureReports(), 0);
    EXPECT_EQ(LogicalLines(), (std::vector<std::string>{"1 5 P", "2 5 Enter", "3 4 Door states", "4 4 Closed",
                                                     "4 4 Open", "2 1 Leave", "3 1 Leave states", "4 1 Going"}));
    EXPECT_EQ(Geometry(base, Find(base, "Logical View > P > Leave > Leave states > Going")), "7 8 9 10");
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{"0 5 Difference found", "1 5 Logical View",
                                                               "2 5 P", "3 5 Enter", "4 4 Door states",
                                                               "5 4 Closed", "5 4 Open"}));
}

}  // namespace
