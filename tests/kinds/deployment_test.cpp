// The deployment view read, compared and merged through the substitute tool: the nodes, their
// processes, the connections between them (one item per connection, whatever order each model
// keeps its nodes in) and where a merge places the nodes on the base diagram.
#include "tests/common/param_name.h"
#include "tests/kinds/class_fixture.h"

#include "core/vdmsession.h"
#include "kinds/dynamic/vdmdeploymentdiagram.h"
#include "kinds/dynamic/vdmnodes.h"
#include "vemo/vemo_component.h"
#include "vemo/vemo_diagram.h"

namespace {

using classtest::ClassModels;
using classtest::FailureReports;
using classtest::Model;

// A model whose deployment view holds nodes, after a diagram whose contents are views.
std::string Deployment(const std::string& views, const std::string& nodes, const char* name = "Deployment View")
{
    // The views go inside the diagram object and the nodes follow it, both spliced in as raw text.
    // The diagram has the uid "DD" on either side, so two diagrams with different names still
    // pair.
    return Model("", std::string("  (object DeploymentDiagram \"") + name + "\" uid \"DD\"" + views + ")\n" + nodes);
}

// Adds the deployment view to the class fixture: loads two models, reads the difference tree as
// lines and looks straight into the base model for node positions.
class Deployments : public ClassModels {
protected:
    void SetUp() override
    {
        ClassModels::SetUp();
        m_previousTool = VdmTheSession().m_referenceTool;
        // The session is shared by the whole process, so its reference tool is swapped for the
        // fixture's own during a test and the former pointer is kept for TearDown.
        VdmTheSession().m_referenceTool = &referenceTool;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the session lets go of the fixture's tool before
        // the base class tears down.
        VdmTheSession().m_referenceTool = m_previousTool;
        ClassModels::TearDown();
    }

    // Each line reads "DEPTH STATE TEXT". In the expected lists, state 1 is an identical pair, 2
    // an item only the base has, 4 one only the reference has; "2 8 run" is a pair whose own data
    // differs.
    std::vector<std::string> DeploymentLines() { return SubtreeLines(difference, "Deployment View"); }

    // The first connection item under the deployment diagram (its text holds the path's mark).
    static HTREEITEM Connection(const CTreeCtrl& tree)
    {
        // Only direct children of the diagram are walked. A connection has no name of its own, so
        // it is known by its exact text, two spaces included; where there are several, the first
        // one counts.
        HTREEITEM child = tree.GetChildItem(Find(tree, "Deployment View"));
        while (child && std::string(tree.GetItemText(child)) != "<Not  Available>") child = tree.GetNextSiblingItem(child);
        // This does not stop the test: after a failure the caller still gets NULL.
        EXPECT_TRUE(child) << "no connection";
        return child;
    }
    std::vector<std::string> ConnectionRows(CTreeCtrl& tree)
    {
        VdmRows rows;
        // The tree of a single model keeps its wrapper in m_base, the reference tree as well, so
        // this works for either side.
        EXPECT_TRUE(BridgeOf(tree, Connection(tree))->m_base->GetProperties(rows, TRUE));
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            out.push_back(std::string(rows[i].m_name) + "|" + std::string(rows[i].m_value));
        return out;
    }

    // Where the base model's diagram shows its nodes: "NAME POSITION1 POSITION2" in the order shown.
    std::vector<std::string> BaseViews()
    {
        IVemoApplication tool;
        // FALSE turns off the automatic release: the interface still belongs to baseTool, and this
        // local driver must not release it at the end of the function.
        tool.AttachDispatch(baseTool.m_lpDispatch, FALSE);
        IVemoModel model(tool.GetActiveModel());
        IVemoDeploymentDiagram diagram(model.GetDeploymentDiagram());
        std::vector<std::string> out;
        // Processors come before devices whatever their order in the model text. The lists are the
        // diagram's, not the model's: a node without a view on the diagram does not appear.
        for (LPDISPATCH list : {diagram.GetProcessors(), diagram.GetDevices()}) {
            IVemoItemCollection nodes(list);
            // The tool's collections count from 1, so the last index equals the count.
            for (int i = 1; i <= nodes.GetCount(); ++i) {
                IVemoItem node(nodes.GetItem(i));
                IVemoItemView view(diagram.GetViewOf(node));
                out.push_back(std::string(node.GetName()) + " " + std::to_string(view.GetPosition1()) + " " +
                              std::to_string(view.GetPosition2()));
            }
        }
        return out;
    }

    COleDispatchDriver* m_previousTool = nullptr;
};

// Each processor names the other, which is one connection seen from both ends; it must come out as
// a single item, not two.
const char* kTwoProcessors = R"(
  (object Processor "P1" uid "P1" connection "P2")
  (object Processor "P2" uid "P2" connection "P1")
)";

TEST_F(Deployments, AConnectionIsOneItemWhateverOrderTheModelsKeepTheirNodesIn)
{
    const char* swapped = R"(
  (object Processor "P2" uid "P2" connection "P1")
  (object Processor "P1" uid "P1" connection "P2")
)";
    Load(Deployment("", kTwoProcessors), Deployment("", swapped));
    // The reference lists P2 first, and its connection from P2's side; both pair all the same.
    EXPECT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P1", "1 1 P2", "1 1 <Not  Available>"}));
    // The rows name P1 first although this model lists P2 first, so the order of the ends does not
    // come from the file.
    EXPECT_EQ(ConnectionRows(reference), (std::vector<std::string>{"Name|<Not  Available>", "Processor|P1", "Processor|P2"}));
}

TEST_F(Deployments, AProcessorDeviceConnectionIsReadFromTheProcessor)
{
    const char* nodes = R"(
  (object Processor "P" uid "P1" connection "D1")
  (object Device "D" uid "D1" connection "P1" characteristics "disk")
)";
    Load(Deployment("", nodes), Deployment("", nodes));
    EXPECT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P", "1 1 D", "1 1 <Not  Available>"}));
    // A mixed connection has its own kind, with the processor as first end and the device as
    // second, although the device's text names the processor too.
    EXPECT_EQ(BridgeOf(base, Connection(base))->m_kind, KindDeviceProcessorConnection);
    EXPECT_EQ(ConnectionRows(base), (std::vector<std::string>{"Name|<Not  Available>", "Processor|P", "Device|D"}));
    EXPECT_EQ(Rows(base, "Deployment View > D"),
              (std::vector<std::string>{"0|Name|D", "0|Characteristics|disk", "0|UniqueID|D1", "0|Stereotype|",
                                        "3|ExternalDocument|", "4|ExternalDocument|"}));
}

// Ids joined without a mark between them could give one key for two pairs ("ab"+"c", "a"+"bc").
struct KeyCase {
    const char* name;
    const char* a1;
    const char* a2;
    const char* b1;
    const char* b2;
    int kind;
    bool same;
};

// GoogleTest prints a parameter through this overload, so a case shows up by its name instead of
// as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ConnectionKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConnectionKey, IsTheSameExactlyForTheSamePair)
{
    const KeyCase& c = GetParam();
    // Comparing the equality with the flag checks both directions: equal pairs must share a key,
    // and different pairs must not.
    EXPECT_EQ(VdmConnection::Key(c.a1, c.a2, c.kind) == VdmConnection::Key(c.b1, c.b2, c.kind), c.same);
}

// Ends of the same kind may swap places, but in a mixed connection the first id is the processor's
// and the second the device's, so swapping them means another connection. In the empty id case, ""
// + "ab" and "a" + "b" would both read "ab" if simply joined.
const KeyCase kKeyCases[] = {
    {"ProcessorsInEitherOrder", "P1", "P2", "P2", "P1", KindProcessorProcessorConnection, true},
    {"DevicesInEitherOrder", "D1", "D2", "D2", "D1", KindDeviceDeviceConnection, true},
    {"ProcessorAndDeviceKeepTheirPlaces", "X1", "X2", "X2", "X1", KindDeviceProcessorConnection, false},
    {"SplitElsewhere", "ab", "c", "a", "bc", KindProcessorProcessorConnection, false},
    {"SplitElsewhereAcrossKinds", "ab", "c", "a", "bc", KindDeviceProcessorConnection, false},
    {"AnEmptyId", "", "ab", "a", "b", KindDeviceDeviceConnection, false},
};
INSTANTIATE_TEST_SUITE_P(Pairs, ConnectionKey, ::testing::ValuesIn(kKeyCases), PrintedParamName());

TEST_F(Deployments, AReferenceOnlyConnectionTheToolRefusesStaysReferenceOnly)
{
    // The reference file holds P1-P2 twice and a connection of P1 with itself; the base holds one.
    const char* referenceNodes = R"(
  (object Processor "P1" uid "P1" connection "P2" connection "P2" connection "P1")
  (object Processor "P2" uid "P2" connection "P1" connection "P1")
)";
    Load(Deployment("", kTwoProcessors), Deployment("", referenceNodes));
    // Of the three reference connections only one finds a partner: the second P1-P2 and the P1-P1
    // loop stay reference-only.
    ASSERT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P1", "1 1 P2", "1 1 <Not  Available>",
                                                           "1 4 <Not  Available>", "1 4 <Not  Available>"}));
    VdmTreeComparer comparer(doc);
    // A refused child does not make the merge fail: it returns TRUE, and the lines below are the
    // same as before.
    EXPECT_TRUE(comparer.AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P1", "1 1 P2", "1 1 <Not  Available>",
                                                           "1 4 <Not  Available>", "1 4 <Not  Available>"}));
    EXPECT_EQ(FailureReports(), 0);
    // The second P1-P2 bears the key of the base's one, which is no unique id: it is the tool
    // that refuses it, and the user is not told of ids held elsewhere.
    EXPECT_EQ(std::string(comparer.LeftReport()), "");
    // Since both creations were refused, the base must not count as changed.
    EXPECT_FALSE(comparer.ChangedBase());
}

TEST_F(Deployments, AConnectionToADeviceOnlyTheReferenceHasMergesTheDeviceFirst)
{
    const char* baseNodes = R"(
  (object Processor "P" uid "P1")
)";
    const char* referenceNodes = R"(
  (object Processor "P" uid "P1" connection "D1")
  (object Device "D" uid "D1" connection "P1")
)";
    Load(Deployment("", baseNodes), Deployment(R"( (object View element "D1" position1 30 position2 40))", referenceNodes));
    ASSERT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P", "1 4 D", "1 4 <Not  Available>"}));
    // Only the connection is selected; the device at its end is not. The merge has to bring D over
    // by itself, since the base has nothing to connect P to.
    difference.SelectItem(Connection(difference));
    EXPECT_TRUE(VdmTreeComparer(doc).SelectiveMerge(difference, TRUE, TRUE, FALSE));
    EXPECT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P", "1 1 D", "1 1 <Not  Available>"}));
    // D arrives with the reference's position. P exists in the base model too but has no view, so
    // it is not listed.
    EXPECT_EQ(BaseViews(), (std::vector<std::string>{"D 30 40"}));
    // An empty list means that the saved base, read anew, shows no difference from the reference.
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{}));
}

TEST_F(Deployments, AConnectionWhoseEndCannotBeMadeInTheBaseCreatesNothing)
{
    // The base holds the reference device's id on a processor: the device cannot be made, and
    // the connection to it is not made either.
    const char* baseNodes = R"(
  (object Processor "P" uid "P1")
  (object Processor "Q" uid "D1")
)";
    const char* referenceNodes = R"(
  (object Processor "P" uid "P1" connection "D1")
  (object Device "D" uid "D1" connection "P1")
)";
    Load(Deployment("", baseNodes), Deployment("", referenceNodes));
    EXPECT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    // Q and D share the id D1 but are of different kinds, so they do not pair: Q stays base-only
    // and D reference-only. The connection stays reference-only with D.
    EXPECT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P", "1 2 Q", "1 4 D", "1 4 <Not  Available>"}));
    EXPECT_EQ(FailureReports(), 0);
}

TEST_F(Deployments, AMergedNodeTakesTheReferencePlaceOrNoneWhenTheReferenceShowsItNowhere)
{
    const char* referenceNodes = R"(
  (object Processor "Shown" uid "P1")
  (object Processor "Hidden" uid "P2")
  (object Device "Disk" uid "D1")
)";
    Load(Deployment("", ""),
         Deployment(R"( (object View element "P1" position1 100 position2 200) (object View element "D1" position1 5 position2 6))",
                    referenceNodes));
    EXPECT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    // Hidden is merged into the model as well, but the reference has no view of it, so the base
    // diagram gets none either.
    EXPECT_EQ(BaseViews(), (std::vector<std::string>{"Shown 100 200", "Disk 5 6"}));
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{}));
}

TEST_F(Deployments, AMergedDiagramShowsTheReferenceNodesAtTheReferencePlaces)
{
    const char* nodes = R"(
  (object Processor "P" uid "P1")
  (object Processor "Q" uid "P2")
  (object Device "D" uid "D1")
)";
    // Both models hold the same three nodes and differ in the diagram alone: the base shows P and
    // D, the reference Q and D, with D at another place.
    Load(Deployment(R"( (object View element "P1" position1 1 position2 2) (object View element "D1" position1 3 position2 4))",
                    nodes, "Old"),
         Deployment(R"( (object View element "P2" position1 7 position2 8) (object View element "D1" position1 9 position2 10))",
                    nodes, "New"));
    // The diagram is the last child of the root. It is found by position because its name differs
    // between the sides.
    HTREEITEM diagram = difference.GetChildItem(difference.GetRootItem());
    while (difference.GetNextSiblingItem(diagram)) diagram = difference.GetNextSiblingItem(diagram);
    ASSERT_EQ(StateOf(difference, diagram), Different);
    difference.SelectItem(diagram);
    EXPECT_TRUE(VdmTreeComparer(doc).SelectiveMerge(difference, FALSE, TRUE, FALSE));
    EXPECT_EQ(StateOf(difference, diagram), Identical);
    // The reference's views replace the base's: P at 1 2 is gone, Q is added at 7 8, and D moves
    // from 3 4 to 9 10.
    EXPECT_EQ(BaseViews(), (std::vector<std::string>{"Q 7 8", "D 9 10"}));
}

TEST_F(Deployments, AProcessMergedKeepsItsProcessorAndAProcessorItsProcesses)
{
    const char* baseNodes = R"(
  (object Processor "P" uid "P1" scheduling 1 (object Process "run" uid "R1" priority "1"))
)";
    const char* referenceNodes = R"(
  (object Processor "P" uid "P1" scheduling 2 characteristics "x"
    (object Process "run" uid "R1" priority "5") (object Process "new" uid "R2" priority "9"))
)";
    Load(Deployment("", baseNodes), Deployment("", referenceNodes));
    // P differs in scheduling and characteristics, "run" in its priority (1 against 5), and "new"
    // exists only in the reference.
    ASSERT_EQ(DeploymentLines(), (std::vector<std::string>{"1 12 P", "2 8 run", "2 4 new"}));
    EXPECT_EQ(Rows(reference, "Deployment View > P > new"),
              (std::vector<std::string>{"0|Name|new", "0|Priority|9", "0|MyProcessor|P", "0|UniqueID|R2",
                                        "0|Stereotype|", "3|ExternalDocument|", "4|ExternalDocument|"}));
    EXPECT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P", "2 1 run", "2 1 new"}));
    // Scheduling 2 reads as "Cyclic" in the rows. The processes are no rows of their processor;
    // they are items below it.
    EXPECT_EQ(Rows(base, "Deployment View > P"),
              (std::vector<std::string>{"0|Name|P", "0|Characteristics|x", "0|Scheduling|Cyclic", "0|UniqueID|P1",
                                        "0|Stereotype|", "3|ExternalDocument|", "4|ExternalDocument|"}));
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{}));
}

TEST_F(Deployments, AProcessOnAnotherProcessorComparesDifferentAndKeepsItsProcessor)
{
    const char* nodes = R"(
  (object Processor "P" uid "P1" (object Process "run" uid "R1"))
  (object Processor "Q" uid "P2" (object Process "run" uid "R2"))
)";
    // Both sides load the same text, so the differing pair is made by hand below: "run" on P from
    // the base against "run" on Q from the reference.
    Load(Deployment("", nodes), Deployment("", nodes));
    VdmAutoWrapper* onP = BridgeOf(base, Find(base, "Deployment View > P > run"))->m_base;
    VdmAutoWrapper* onQ = BridgeOf(reference, Find(reference, "Deployment View > Q > run"))->m_base;
    EXPECT_FALSE(onP->IsIdentical(onQ, FALSE));
    // The merge succeeds, yet the owning processor is not copied, so the two processes go on
    // comparing different afterwards.
    EXPECT_TRUE(onP->MergeFrom(onQ));
    VdmRows rows;
    ASSERT_TRUE(onP->GetProperties(rows, FALSE));
    EXPECT_EQ(std::string(rows[2].m_value), "P");  // "MyProcessor": it still runs on P
    EXPECT_FALSE(onP->IsIdentical(onQ, FALSE));
}

TEST_F(Deployments, TheDiagramsNotesComeLastAndAreMerged)
{
    Load(Deployment("", kTwoProcessors),
         Deployment(R"( (object Note "Rack 4" text "Rack 4" type 1 position1 10 position2 20))", kTwoProcessors));
    // The note follows the nodes and the connection, although in the text it stands inside the
    // diagram, ahead of them.
    ASSERT_EQ(DeploymentLines(), (std::vector<std::string>{"1 1 P1", "1 1 P2", "1 1 <Not  Available>", "1 4 Rack 4"}));
    EXPECT_TRUE(VdmTreeComparer(doc).AutomaticMerge(TRUE, TRUE));
    EXPECT_EQ(SaveAndCompareAgain(), (std::vector<std::string>{}));
}

}  // namespace
