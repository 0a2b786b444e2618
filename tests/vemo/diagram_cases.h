// Every member of the diagram and view drivers, as the tool receives it. Geometry values are
// sent with distinct signs so that a swapped or clipped value shows.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_diagram.h"

namespace vemotest {

// The geometry members of a view, the same in all three view drivers.
template <class View>
void AddGeometry(std::vector<Case>& cases, const char* cls)
{
    const std::string prefix = std::string(cls) + "::";
    cases.push_back(VEMO_CASE_AS(prefix + "GetPosition1", View, GetPosition1(), 202, GET, "", VT_I2));
    cases.push_back(VEMO_CASE_AS(prefix + "SetPosition1", View, SetPosition1(-32768), 202, PUT, "i:-32768", VT_EMPTY));
    cases.push_back(VEMO_CASE_AS(prefix + "GetPosition2", View, GetPosition2(), 203, GET, "", VT_I2));
    cases.push_back(VEMO_CASE_AS(prefix + "SetPosition2", View, SetPosition2(32767), 203, PUT, "i:32767", VT_EMPTY));
    cases.push_back(VEMO_CASE_AS(prefix + "GetExtent1", View, GetExtent1(), 204, GET, "", VT_I2));
    cases.push_back(VEMO_CASE_AS(prefix + "SetExtent1", View, SetExtent1(-1), 204, PUT, "i:-1", VT_EMPTY));
    cases.push_back(VEMO_CASE_AS(prefix + "GetExtent2", View, GetExtent2(), 205, GET, "", VT_I2));
    cases.push_back(VEMO_CASE_AS(prefix + "SetExtent2", View, SetExtent2(0), 205, PUT, "i:0", VT_EMPTY));
}

// Notes and views of elements, common to the diagrams that have them.
#define NOTES(Class)                                                                              \
    CASE(Class, AddNoteView(S1, -4), 218, METHOD, "s:n1 i:-4", VT_DISPATCH),                      \
        CASE(Class, GetNoteViews(), 220, METHOD, "", VT_DISPATCH)
#define VIEW_OF(Class) CASE(Class, GetViewOf(O1), 207, METHOD, "o:arg", VT_DISPATCH)

inline std::vector<Case> DiagramCases()
{
    std::vector<Case> cases = {
        VIEW_OF(IVemoClassDiagram),
        NOTES(IVemoClassDiagram),
        CASE(IVemoClassDiagram, AddClass(O1), 412, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, AddCategory(O1), 413, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, GetClasses(), 416, METHOD, "", VT_DISPATCH),
        CASE(IVemoClassDiagram, GetCategories(), 417, METHOD, "", VT_DISPATCH),
        CASE(IVemoClassDiagram, AddAssociation(O1), 418, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, RemoveClass(O1), 419, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, RemoveCategory(O1), 420, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, RemoveAssociation(O1), 421, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, GetAssociations(), 422, METHOD, "", VT_DISPATCH),
        CASE(IVemoClassDiagram, AddUseCase(O1), 423, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, RemoveUseCase(O1), 424, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoClassDiagram, GetUseCases(), 425, METHOD, "", VT_DISPATCH),
        CASE(IVemoClassDiagram, IsUseCaseDiagram(), 426, METHOD, "", VT_BOOL),

        VIEW_OF(IVemoScenarioDiagram),
        NOTES(IVemoScenarioDiagram),
        CASE(IVemoScenarioDiagram, GetObjects(), 411, METHOD, "", VT_DISPATCH),
        CASE(IVemoScenarioDiagram, GetMessages(), 413, METHOD, "", VT_DISPATCH),
        CASE(IVemoScenarioDiagram, AddMessage(S1, O1, nullptr, 7), 416, METHOD, "s:n1 o:arg o:null i:7",
             VT_DISPATCH),
        CASE(IVemoScenarioDiagram, GetDiagramType(), 418, METHOD, "", VT_I2),
        CASE(IVemoScenarioDiagram, AddObjectView(O1, TRUE), 419, METHOD, "o:arg b:-1", VT_DISPATCH),
        CASE(IVemoScenarioDiagram, AddObjectView(O1, FALSE), 419, METHOD, "o:arg b:0", VT_DISPATCH),
        CASE(IVemoScenarioDiagram, AddObject(S1, S2), 422, METHOD, "s:n1 s:n2", VT_DISPATCH),

        VIEW_OF(IVemoModuleDiagram),
        NOTES(IVemoModuleDiagram),
        CASE(IVemoModuleDiagram, GetModules(), 418, METHOD, "", VT_DISPATCH),
        CASE(IVemoModuleDiagram, GetSubsystems(), 419, METHOD, "", VT_DISPATCH),
        CASE(IVemoModuleDiagram, GetModuleViews(), 422, GET, "", VT_DISPATCH),
        CASE(IVemoModuleDiagram, GetSubsystemViews(), 423, GET, "", VT_DISPATCH),
        CASE(IVemoModuleDiagram, AddModule(O1), 424, METHOD, "o:arg", VT_DISPATCH),
        CASE(IVemoModuleDiagram, RemoveModuleView(O1), 425, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoModuleDiagram, AddSubsystem(O1), 426, METHOD, "o:arg", VT_DISPATCH),
        CASE(IVemoModuleDiagram, RemoveSubsystemView(O1), 427, METHOD, "o:arg", VT_BOOL),

        VIEW_OF(IVemoDeploymentDiagram),
        NOTES(IVemoDeploymentDiagram),
        CASE(IVemoDeploymentDiagram, GetProcessors(), 411, METHOD, "", VT_DISPATCH),
        CASE(IVemoDeploymentDiagram, GetDevices(), 412, METHOD, "", VT_DISPATCH),
        CASE(IVemoDeploymentDiagram, AddProcessorView(O1, 12, -34), 413, METHOD, "o:arg i:12 i:-34", VT_DISPATCH),
        CASE(IVemoDeploymentDiagram, AddDeviceView(O1, -56, 78), 414, METHOD, "o:arg i:-56 i:78", VT_DISPATCH),
        CASE(IVemoDeploymentDiagram, RemoveProcessor(O1), 415, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoDeploymentDiagram, RemoveDevice(O1), 416, METHOD, "o:arg", VT_BOOL),

        NOTES(IVemoStateDiagram),
        CASE(IVemoStateDiagram, AddStateViewOf(O1), 421, METHOD, "o:arg", VT_DISPATCH),
        CASE(IVemoStateDiagram, RemoveStateViewOf(O1), 422, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoStateDiagram, GetStateViewOf(O1), 426, METHOD, "o:arg", VT_DISPATCH),

        CASE(IVemoNoteView, GetText(), 423, GET, "", VT_BSTR),
        CASE(IVemoNoteView, SetText(S1), 423, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoNoteView, GetNoteType(), 424, METHOD, "", VT_I2),
    };
    AddGeometry<IVemoItemView>(cases, "IVemoItemView");
    AddGeometry<IVemoNoteView>(cases, "IVemoNoteView");
    AddGeometry<IVemoStateView>(cases, "IVemoStateView");

    // A diagram has no documentation: its 203 is a flag of another meaning.
    SHARED(IVemoClassDiagram, kNameId | kPropertySets);
    SHARED(IVemoScenarioDiagram, kNameId | kPropertySets);
    SHARED(IVemoModuleDiagram, kNameId | kPropertySets);
    SHARED(IVemoDeploymentDiagram, kNameId | kGetPropertySet | kGetPropertySetNames);
    SHARED(IVemoStateDiagram, kNameId);
    // In a view, 202 to 205 are its geometry.
    SHARED(IVemoNoteView, kGetName | kGetUniqueID);
    SHARED(IVemoItemView, 0);
    SHARED(IVemoStateView, 0);
    SHARED(IVemoModuleView, 0);
    SHARED(IVemoSubsystemView, 0);
    return cases;
}

} // namespace vemotest
