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

// What the core knows of each kind, in one table (core/vdmkinds.cpp): its caption, its tree
// image and the sets it belongs to.
//
// Adding a kind:
//  1. its row in kKinds (caption, image, flags);
//  2. its class passes the code to the VdmAutoWrapper constructor (a class that serves several
//     codes sets m_kind when it reads the element), and its InsertTreeItem sets data->m_kind =
//     m_kind and inserts with InsertElementItem, which takes the image from the row; a kind in
//     the item map then calls RegisterElementItem, outside its lend; a class whose InsertTreeItem
//     always sets data->m_key says so with kOwnKey = true (core/vdmautowrapper.h);
//  3. one row in the children table of each parent that holds it (VdmChildRow,
//     core/vdmelement.h: the collection, the insertion, the merge's creator), and its own
//     children in a table of its own;
//  4. a kind in the common shape lists its fields in a VdmField table (core/vdmfields.h).
// The reading, the pairing, the merge and the item map then take it by its code; nothing else
// in the core names a kind.
enum VdmKindFlag : unsigned {
    KindInItemMap = 1u << 0,          // its items are entered into the item map, also a merge's new ones
    KindReadProgress = 1u << 1,       // its registration while reading advances the progress bar
    KindAlwaysDeep = 1u << 2,         // a selective merge always takes its whole subtree
    KindFillPrerequisites = 1u << 3,  // a differing element has its prerequisites merged first
    KindKeyedByEnds = 1u << 4,        // its matching key is made of its two ends, not a unique id
};

struct VdmKindRow {
    int kind;
    UINT captionId;
    int image;  // the tree image; a kind that varies it by element gives its usual one
    unsigned flags;
};

// The row of a kind; for a code without one the "Unknown" row (image -1, no flags).
const VdmKindRow& VdmKindOf(int kind);

// The string-table id of the kind's caption; "Unknown" for any code without one.
inline UINT GetElementKindCaptionId(int kind) { return VdmKindOf(kind).captionId; }
inline int VdmKindImage(int kind) { return VdmKindOf(kind).image; }
inline bool IsMapRegisteredKind(int kind) { return (VdmKindOf(kind).flags & KindInItemMap) != 0; }
inline bool IsReadProgressKind(int kind) { return (VdmKindOf(kind).flags & KindReadProgress) != 0; }
inline bool IsAlwaysDeepMergeKind(int kind) { return (VdmKindOf(kind).flags & KindAlwaysDeep) != 0; }
inline bool IsFillPrerequisiteKind(int kind) { return (VdmKindOf(kind).flags & KindFillPrerequisites) != 0; }
// Whether a matching key of the kind, other than the default one, is the element's unique id.
inline bool IsUniqueIdKeyedKind(int kind) { return (VdmKindOf(kind).flags & KindKeyedByEnds) == 0; }

// Item images of the two roots, after the kinds' pictures in the item image list.
constexpr int ImageModelRoot = 53;
constexpr int ImageDifferenceRoot = 54;
