// Element kinds: the code of every kind of model element Parvex shows, and its caption.
#pragma once

#include "platform/win/wintypes.h"

enum VdmElementKind : int {
    KindModel = 0,
    KindAttribute = 1,
    KindOperation = 2,
    KindHas = 3,
    KindInherit = 4,
    KindUses = 5,
    KindCategory = 6,
    KindClassDiagram = 7,
    KindUseCaseDiagram = 8,
    KindSequenceDiagram = 9,
    KindCollaborationDiagram = 10,
    KindClass = 11,
    KindUseCase = 12,
    KindAssociation = 13,
    KindSubsystem = 14,
    KindModuleDiagram = 15,
    KindModule = 16,
    // 17 has a caption ("Module Visibility") but no kind sets it.
    KindDeploymentDiagram = 18,
    KindProcessor = 19,
    KindDevice = 20,
    KindMessage = 21,
    KindObject = 22,
    KindRole = 23,
    KindProcess = 24,
    KindDeviceDeviceConnection = 25,
    KindProcessorProcessorConnection = 26,
    KindDeviceProcessorConnection = 27,
    KindSubsystemVisibility = 28,
    KindModuleVisibility = 29,
    KindParameter = 30,
    KindStateDiagram = 31,
    KindState = 32,
    KindTransition = 33,
    KindEvent = 34,
    KindOperationEffect = 35,
    KindSignalEffect = 36,
    KindNote = 37,
    KindLink = 38,
    KindNone = 43,  // not yet set; sorts last
};

constexpr int VdmFirstKind = KindModel;
constexpr int VdmLastKind = KindLink;

// The string-table id of the kind's caption; "Unknown" for any code without one.
UINT GetElementKindCaptionId(int kind);

// Kinds whose new base items a merge enters into the item map.
bool IsMapRegisteredKind(int kind);
// Kinds whose registration while reading advances the reading progress bar.
bool IsReadProgressKind(int kind);
// Kinds whose selective merge always takes the whole subtree.
bool IsAlwaysDeepMergeKind(int kind);
// Kinds whose prerequisites are merged first when a differing element is filled.
bool IsFillPrerequisiteKind(int kind);

// Item images of the two roots, after the kinds' pictures in the item image list.
constexpr int ImageModelRoot = 53;
constexpr int ImageDifferenceRoot = 54;
