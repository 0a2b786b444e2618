// Every member of the subsystem, module, visibility, processor, device and process drivers, as
// the tool receives it.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_component.h"
#include "vemo/vemo_model.h"

namespace vemotest {

inline std::vector<Case> ComponentCases()
{
    std::vector<Case> cases = {
        CASE(IVemoSubsystem, GetModules(), 412, GET, "", VT_DISPATCH),
        CASE(IVemoSubsystem, GetSubsystems(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoSubsystem, GetParentSubsystem(), 414, GET, "", VT_DISPATCH),
        CASE(IVemoSubsystem, GetModuleDiagrams(), 415, GET, "", VT_DISPATCH),
        CASE(IVemoSubsystem, AddModule(S1), 416, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoSubsystem, AddModuleDiagram(S1), 418, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoSubsystem, AddSubsystem(S1), 419, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoSubsystem, GetAllSubsystems(), 424, METHOD, "", VT_DISPATCH),
        CASE(IVemoSubsystem, GetAssignedClasses(), 426, METHOD, "", VT_DISPATCH),
        CASE(IVemoSubsystem, GetVisibleSubsystems(), 427, METHOD, "", VT_DISPATCH),
        CASE(IVemoSubsystem, Query429(), 429, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, IsRootPackage(), 621, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, IsControlled(), 12433, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, MakeControlledUnit(S1), 12434, METHOD, "s:n1", VT_BOOL),
        CASE(IVemoSubsystem, IsLoaded(), 12435, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, ReloadUnit(), 12436, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, IsModifiable(), 12438, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, GetFileName(), 12441, METHOD, "", VT_BSTR),
        CASE(IVemoSubsystem, SaveUnit(), 12442, METHOD, "", VT_BOOL),
        CASE(IVemoSubsystem, SaveUnitAs(S1), 12443, METHOD, "s:n1", VT_BOOL),

        CASE(IVemoModule, GetPath(), 412, GET, "", VT_BSTR),
        CASE(IVemoModule, SetPath(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoModule, GetParentSubsystem(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoModule, GetDeclarations(), 416, GET, "", VT_BSTR),
        CASE(IVemoModule, SetDeclarations(S1), 416, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoModule, GetAssignedClasses(), 418, METHOD, "", VT_DISPATCH),
        CASE(IVemoModule, AddVisibilityToModule(O1), 419, METHOD, "o:arg", VT_DISPATCH),
        CASE(IVemoModule, GetVisibilityRelationsTo(O1), 423, METHOD, "o:arg", VT_DISPATCH),
        CASE(IVemoModule, AddVisibilityToSubsystem(O1), 428, METHOD, "o:arg", VT_DISPATCH),
        CASE(IVemoModule, GetAssignedLanguage(), 12566, GET, "", VT_BSTR),
        CASE(IVemoModule, SetAssignedLanguage(S1), 12566, PUT, "s:n1", VT_EMPTY),

        CASE(IVemoModuleVisibilityRelationship, GetSupplierName(), 412, GET, "", VT_BSTR),
        CASE(IVemoModuleVisibilityRelationship, SetSupplierName(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoModuleVisibilityRelationship, GetSupplierModule(), 615, GET, "", VT_DISPATCH),
        CASE(IVemoModuleVisibilityRelationship, GetSupplierSubsystem(), 618, GET, "", VT_DISPATCH),

        CASE(IVemoProcessor, GetProcesses(), 412, GET, "", VT_DISPATCH),
        CASE(IVemoProcessor, GetCharacteristics(), 413, GET, "", VT_BSTR),
        CASE(IVemoProcessor, SetCharacteristics(S1), 413, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoProcessor, GetScheduling(), 414, GET, "", VT_DISPATCH),
        CASE(IVemoProcessor, GetConnectedDevices(), 415, METHOD, "", VT_DISPATCH),
        CASE(IVemoProcessor, GetConnectedProcessors(), 416, METHOD, "", VT_DISPATCH),
        CASE(IVemoProcessor, AddProcess(S1), 417, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoProcessor, AddProcessorConnection(O1), 419, METHOD, "o:arg", VT_BOOL),
        CASE(IVemoProcessor, AddDeviceConnection(O1), 421, METHOD, "o:arg", VT_BOOL),

        CASE(IVemoDevice, GetCharacteristics(), 412, GET, "", VT_BSTR),
        CASE(IVemoDevice, SetCharacteristics(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoDevice, GetConnectedDevices(), 414, METHOD, "", VT_DISPATCH),
        CASE(IVemoDevice, AddDeviceConnection(O1), 417, METHOD, "o:arg", VT_BOOL),

        CASE(IVemoProcess, GetMyProcessor(), 412, GET, "", VT_DISPATCH),
        CASE(IVemoProcess, GetPriority(), 413, GET, "", VT_BSTR),
        CASE(IVemoProcess, SetPriority(S1), 413, PUT, "s:n1", VT_EMPTY),
    };
    SHARED(IVemoSubsystem, kAllShared);
    SHARED(IVemoModule, kAllShared);
    SHARED(IVemoModuleVisibilityRelationship, kAllShared);
    SHARED(IVemoProcessor, kAllShared);
    SHARED(IVemoDevice, kAllShared);
    SHARED(IVemoProcess, kAllShared);
    return cases;
}

// A subsystem asks whether its unit is loaded by a member of its own (12435); a package only by
// the callers' direct call (438), so its driver has no such member.
template <class D>
concept HasIsLoaded = requires(D d) { d.IsLoaded(); };
static_assert(HasIsLoaded<IVemoSubsystem> && !HasIsLoaded<IVemoCategory>);

} // namespace vemotest
