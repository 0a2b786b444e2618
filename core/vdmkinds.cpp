/*
 * Finds the caption, tree image and set flags of a kind by using its code as the index into a
 * constant table. Compile-time checks on the number and order of the rows keep that index right,
 * so a lookup needs no search. Codes outside the table share one fallback row, and the header's
 * inline queries read their answers through this lookup.
 */
#include "core/vdmkinds.h"

#include "res/resource.h"

namespace {

constexpr unsigned kMapped = KindInItemMap;
constexpr unsigned kMappedRead = KindInItemMap | KindReadProgress;

// One row per code 0-38, in order of the codes.
constexpr VdmKindRow kKinds[] = {
    {KindModel, IDS_KIND_MODEL, ImageModelRoot, 0},
    {KindAttribute, IDS_KIND_ATTRIBUTE, 14, 0},
    {KindOperation, IDS_KIND_OPERATION, 18, KindAlwaysDeep},
    {KindHas, IDS_KIND_HAS, 14, 0},
    {KindInherit, IDS_KIND_INHERIT, 32, 0},
    {KindUses, IDS_KIND_USES, 31, 0},
    {KindCategory, IDS_KIND_CATEGORY, 0, kMappedRead},
    {KindClassDiagram, IDS_KIND_CLASS_DIAGRAM, 2, kMapped | KindFillPrerequisites},
    {KindUseCaseDiagram, IDS_KIND_USE_CASE_DIAGRAM, 10, kMapped | KindFillPrerequisites},
    {KindSequenceDiagram, IDS_KIND_SEQUENCE_DIAGRAM, 6, kMapped},
    {KindCollaborationDiagram, IDS_KIND_COLLABORATION_DIAGRAM, 7, kMapped},
    {KindClass, IDS_KIND_CLASS, 1, kMappedRead},
    {KindUseCase, IDS_KIND_USE_CASE, 26, kMappedRead},
    {KindAssociation, IDS_KIND_ASSOCIATION, 29, kMapped | KindAlwaysDeep},
    {KindSubsystem, IDS_KIND_SUBSYSTEM, 0, kMappedRead},
    {KindModuleDiagram, IDS_KIND_MODULE_DIAGRAM, 5, KindFillPrerequisites},
    {KindModule, IDS_KIND_MODULE, 3, kMappedRead},
    {17, IDS_KIND_MODULE_VISIBILITY, -1, 0},  // a caption that no kind uses
    {KindDeploymentDiagram, IDS_KIND_DEPLOYMENT_DIAGRAM, 22, 0},
    {KindProcessor, IDS_KIND_PROCESSOR, 22, kMappedRead},
    {KindDevice, IDS_KIND_DEVICE, 24, kMappedRead},
    {KindMessage, IDS_KIND_MESSAGE, 27, kMapped},
    {KindObject, IDS_KIND_OBJECT, 34, kMapped},
    {KindRole, IDS_KIND_ROLE, 33, 0},
    {KindProcess, IDS_KIND_ROLE, 23, 0},  // a process shows the role caption
    {KindDeviceDeviceConnection, IDS_KIND_DEVICE_DEVICE_CONNECTION, 36, KindKeyedByEnds},
    {KindProcessorProcessorConnection, IDS_KIND_PROCESSOR_PROCESSOR_CONNECTION, 37, KindKeyedByEnds},
    {KindDeviceProcessorConnection, IDS_KIND_DEVICE_PROCESSOR_CONNECTION, 38, KindKeyedByEnds},
    {KindSubsystemVisibility, IDS_KIND_SUBSYSTEM_VISIBILITY, 39, 0},
    {KindModuleVisibility, IDS_KIND_MODULE_VISIBILITY, 40, 0},
    {KindParameter, IDS_KIND_PARAMETER, 42, 0},
    {KindStateDiagram, IDS_KIND_STATE_DIAGRAM, 9, 0},
    {KindState, IDS_KIND_STATE, 45, kMapped},
    {KindTransition, IDS_KIND_TRANSITION, 43, KindAlwaysDeep},
    {KindEvent, IDS_KIND_EVENT, 46, 0},
    {KindOperationEffect, IDS_KIND_OPERATION_EFFECT, 44, 0},
    {KindSignalEffect, IDS_KIND_SIGNAL_EFFECT, 47, 0},
    {KindNote, IDS_KIND_NOTE, 41, 0},
    {KindLink, IDS_KIND_LINK, 50, kMapped},
};
static_assert(sizeof(kKinds) / sizeof(kKinds[0]) == VdmLastKind + 1, "one row per kind code");

// Relies on the count check above, since with too few rows the index would run past the table. If
// the rows of codes 5 and 6 were swapped, i = 5 would find kind 6, the result would be false and
// the build would stop.
constexpr bool RowsInCodeOrder()
{
    for (int i = 0; i <= VdmLastKind; ++i)
        if (kKinds[i].kind != i) return false;
    return true;
}
static_assert(RowsInCodeOrder(), "the rows stand in the order of the codes");

// Having no flags, it makes the set queries answer no, except IsUniqueIdKeyedKind, which tests for
// an absent flag and so answers yes.
constexpr VdmKindRow kUnknown = {KindNone, IDS_KIND_UNKNOWN, -1, 0};

}  // namespace

const VdmKindRow& VdmKindOf(int kind)
{
    // KindNone (43) lies above VdmLastKind (38) and gets the fallback, while 17 is in range and
    // gets its caption row.
    return kind >= VdmFirstKind && kind <= VdmLastKind ? kKinds[kind] : kUnknown;
}
