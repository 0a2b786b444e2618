// Every driver member called on a tool object of its interface: the tool must know the member
// by its id and flags, take its arguments and answer with a result the driver can convert. The
// cases are those of the call tables; the tool's answer may be a refusal of the arguments (an
// index out of range, an object of the wrong kind), which still shows that the member exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

#include "platform/tool/vemotool.h"
#include "tests/vemo/class_cases.h"
#include "tests/vemo/component_cases.h"
#include "tests/vemo/diagram_cases.h"
#include "tests/vemo/interaction_cases.h"
#include "tests/vemo/model_cases.h"
#include "tests/vemo/relation_cases.h"
#include "tests/vemo/statemachine_cases.h"
#include "vemo/vemo.h"

namespace fs = std::filesystem;
using namespace vemotest;

namespace {

void IgnoreToolMessage(const char*, UINT) {}

// A tool instance holding one object of every interface the drivers reach, by class name.
class World {
public:
    World()
    {
        EXPECT_TRUE(m_app.CreateDispatch("Vemo.Application"));
        Keep("IVemoApplication", m_app);
        IVemoModel model(m_app.GetActiveModel());
        Keep("IVemoModel", model);

        IVemoCategory package(IVemoCategory(model.GetRootCategory()).AddCategory("P"));
        Keep("IVemoCategory", package);
        IVemoClass cls(package.AddClass("C"));
        IVemoClass supplier(package.AddClass("S"));
        Keep("IVemoClass", cls);
        Keep("IVemoItem", supplier);
        Keep("IVemoItemCollection", package.GetClasses());
        Keep("IVemoAttribute", cls.AddAttribute("a", "int", "0"));
        IVemoOperation operation(cls.AddOperation("o", "void"));
        Keep("IVemoOperation", operation);
        Keep("IVemoParameter", operation.AddParameter("p", "int", "", 1));
        Keep("IVemoHasRelationship", cls.AddHasRelationship("S", "S"));
        Keep("IVemoUsesRelation", cls.AddUsesRelation("S", "S"));
        Keep("IVemoInheritRelation", cls.AddInheritRelation("i", "S"));
        IVemoAssociation association(cls.AddAssociation("r", "S"));
        Keep("IVemoAssociation", association);
        Keep("IVemoRole", association.GetRole1());
        Keep("IVemoUseCase", package.AddUseCase("U"));

        package.WritePropertyValue("set", "name", "value");
        Keep("IVemoStringCollection", package.GetPropertySetNames());
        IVemoPropertyCollection properties(package.GetPropertySet("set"));
        Keep("IVemoPropertyCollection", properties);
        Keep("IVemoProperty", properties.GetItem(1));
        Keep("IVemoEnumValue", cls.GetExportControl());
        Keep("IVemoExternalDocument", package.AddExternalDocument("doc.txt", 1));

        IVemoClassDiagram classDiagram(package.AddClassDiagram("cd"));
        Keep("IVemoClassDiagram", classDiagram);
        classDiagram.AddClass(cls);
        Keep("IVemoItemView", classDiagram.GetViewOf(cls));
        Keep("IVemoNoteView", classDiagram.AddNoteView("note", 1));

        IVemoScenarioDiagram scenario(package.AddScenarioDiagram("sd", 1));
        Keep("IVemoScenarioDiagram", scenario);
        IVemoObjectInstance client(scenario.AddObject("o1", "C"));
        IVemoObjectInstance server(scenario.AddObject("o2", "S"));
        Keep("IVemoObjectInstance", client);
        Keep("IVemoLink", client.AddLink("l", server));
        Keep("IVemoMessage", scenario.AddMessage("m", client, server, 1));

        cls.CreateStateMachine();
        IVemoStateMachine machine(cls.GetStateMachine());
        Keep("IVemoStateMachine", machine);
        IVemoState source(machine.AddState("s1"));
        IVemoState target(machine.AddState("s2"));
        Keep("IVemoState", source);
        IVemoTransition transition(source.AddTransition("e", target));
        Keep("IVemoTransition", transition);
        Keep("IVemoAction", transition.GetAction());
        Keep("IVemoEvent", transition.GetEvent());
        IVemoStateDiagram stateDiagram(machine.GetStateDiagram());
        Keep("IVemoStateDiagram", stateDiagram);
        Keep("IVemoStateView", stateDiagram.AddStateViewOf(source));

        IVemoSubsystem root(model.GetRootSubsystem());
        IVemoSubsystem subsystem(root.AddSubsystem("sub"));
        Keep("IVemoSubsystem", subsystem);
        IVemoModule module(subsystem.AddModule("mod"));
        Keep("IVemoModule", module);
        Keep("IVemoModuleVisibilityRelationship", module.AddVisibilityToSubsystem(root));
        cls.AddAssignedModule(module);
        Keep("IVemoModuleCollection", cls.GetAssignedModules());
        IVemoModuleDiagram moduleDiagram(subsystem.AddModuleDiagram("md"));
        Keep("IVemoModuleDiagram", moduleDiagram);
        IVemoItemView(moduleDiagram.AddModule(module));
        IVemoItemView(moduleDiagram.AddSubsystem(subsystem));
        Keep("IVemoModuleView", IVemoItemCollection(moduleDiagram.GetModuleViews()).GetItem(1));
        Keep("IVemoSubsystemView", IVemoItemCollection(moduleDiagram.GetSubsystemViews()).GetItem(1));

        IVemoProcessor processor(model.AddProcessor("cpu"));
        Keep("IVemoProcessor", processor);
        Keep("IVemoProcess", processor.AddProcess("proc"));
        Keep("IVemoDevice", model.AddDevice("dev"));
        Keep("IVemoDeploymentDiagram", model.GetDeploymentDiagram());
    }
    ~World()
    {
        m_objects.clear();
        try {
            m_app.QuitTool();
        } catch (COleException* e) { // the case was QuitTool itself
            e->Delete();
        }
    }

    LPDISPATCH Of(const std::string& cls) const
    {
        auto it = m_objects.find(cls);
        return it == m_objects.end() ? nullptr : static_cast<LPDISPATCH>(it->second);
    }

private:
    void Keep(const char* cls, const COleDispatchDriver& driver) { m_objects[cls] = driver; }
    void Keep(const char* cls, LPDISPATCH result)
    {
        EXPECT_NE(result, nullptr) << cls;
        m_objects[cls] = result; // takes the result's reference over
    }

    IVemoApplication m_app;
    std::map<std::string, IVemoItem> m_objects;
};

// What the call gave, when it shows that the driver and the tool disagree; empty otherwise.
std::string Disagreement(const Case& c, LPDISPATCH object)
{
    try {
        c.call(object);
    } catch (COleDispatchException* e) {
        // The tool knew the member and refused what it was given; only a refused type is a
        // disagreement.
        std::string what = e->m_strDescription.str();
        e->Delete();
        return what.find("must be") != std::string::npos ? what : "";
    } catch (COleException* e) {
        char status[16];
        std::snprintf(status, sizeof status, "0x%08X", static_cast<unsigned>(e->m_sc));
        e->Delete();
        return std::string("status ") + status;
    }
    return "";
}

} // namespace

TEST(ToolTables, EveryDriverMemberIsKnownToTheTool)
{
    ASSERT_TRUE(AfxOleInit());
    VemoToolRegisterServer();
    VemoToolResetHooks();
    VemoToolReporter reporter = VemoToolSetReporter(IgnoreToolMessage);
    const long live = VemoToolLiveObjects();

    // Some members write files under the names the cases pass; they go to a scratch folder.
    const fs::path home = fs::current_path();
    const fs::path scratch = fs::temp_directory_path() / ("parvex-tables-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    fs::current_path(scratch);

    std::vector<Case> cases;
    for (auto table : {ModelCases, DirectCases, ClassCases, RelationCases, DiagramCases, InteractionCases,
                       StateMachineCases, ComponentCases}) {
        std::vector<Case> more = table();
        cases.insert(cases.end(), more.begin(), more.end());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        World world; // each member on a world of its own, so that no case changes another's
        LPDISPATCH object = world.Of(c.member.substr(0, c.member.find("::")));
        ASSERT_NE(object, nullptr) << "no tool object for this interface";
        EXPECT_EQ(Disagreement(c, object), "");
    }

    fs::current_path(home);
    fs::remove_all(scratch);
    VemoToolSetReporter(reporter);
    EXPECT_EQ(VemoToolLiveObjects(), live);
}
