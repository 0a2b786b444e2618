#include "core/vdmkinds.h"

#include <algorithm>
#include <initializer_list>

#include "res/resource.h"

namespace {

// Caption of each code 0-38, in order of the codes.
constexpr UINT kCaptionIds[] = {
    IDS_KIND_MODEL,
    IDS_KIND_ATTRIBUTE,
    IDS_KIND_OPERATION,
    IDS_KIND_HAS,
    IDS_KIND_INHERIT,
    IDS_KIND_USES,
    IDS_KIND_CATEGORY,
    IDS_KIND_CLASS_DIAGRAM,
    IDS_KIND_USE_CASE_DIAGRAM,
    IDS_KIND_SEQUENCE_DIAGRAM,
    IDS_KIND_COLLABORATION_DIAGRAM,
    IDS_KIND_CLASS,
    IDS_KIND_USE_CASE,
    IDS_KIND_ASSOCIATION,
    IDS_KIND_SUBSYSTEM,
    IDS_KIND_MODULE_DIAGRAM,
    IDS_KIND_MODULE,
    IDS_KIND_MODULE_VISIBILITY,  // 17: no kind uses it
    IDS_KIND_DEPLOYMENT_DIAGRAM,
    IDS_KIND_PROCESSOR,
    IDS_KIND_DEVICE,
    IDS_KIND_MESSAGE,
    IDS_KIND_OBJECT,
    IDS_KIND_ROLE,
    IDS_KIND_ROLE,  // a process shows the role caption
    IDS_KIND_DEVICE_DEVICE_CONNECTION,
    IDS_KIND_PROCESSOR_PROCESSOR_CONNECTION,
    IDS_KIND_DEVICE_PROCESSOR_CONNECTION,
    IDS_KIND_SUBSYSTEM_VISIBILITY,
    IDS_KIND_MODULE_VISIBILITY,
    IDS_KIND_PARAMETER,
    IDS_KIND_STATE_DIAGRAM,
    IDS_KIND_STATE,
    IDS_KIND_TRANSITION,
    IDS_KIND_EVENT,
    IDS_KIND_OPERATION_EFFECT,
    IDS_KIND_SIGNAL_EFFECT,
    IDS_KIND_NOTE,
    IDS_KIND_LINK,
};
static_assert(sizeof(kCaptionIds) / sizeof(kCaptionIds[0]) == VdmLastKind + 1, "one caption per kind code");

bool InSet(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

UINT GetElementKindCaptionId(int kind)
{
    if (kind < VdmFirstKind || kind > VdmLastKind) return IDS_KIND_UNKNOWN;
    return kCaptionIds[kind];
}

bool IsMapRegisteredKind(int kind)
{
    return InSet(kind, {KindCategory, KindClassDiagram, KindUseCaseDiagram, KindSequenceDiagram,
                        KindCollaborationDiagram, KindClass, KindUseCase, KindAssociation, KindSubsystem,
                        KindModule, KindProcessor, KindDevice, KindMessage, KindObject, KindState, KindLink});
}

bool IsReadProgressKind(int kind)
{
    return InSet(kind, {KindCategory, KindClass, KindUseCase, KindSubsystem, KindModule, KindProcessor, KindDevice});
}

bool IsAlwaysDeepMergeKind(int kind) { return InSet(kind, {KindOperation, KindAssociation, KindTransition}); }

bool IsFillPrerequisiteKind(int kind) { return InSet(kind, {KindClassDiagram, KindUseCaseDiagram, KindModuleDiagram}); }
