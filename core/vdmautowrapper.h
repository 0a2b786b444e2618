// The base of every element kind: the element's dispatch interface, the number of tree-item data
// objects that hold the wrapper, and the twelve operations through which the core reads,
// compares, merges and saves elements.
#pragma once

#include <typeinfo>

#include "core/vdmholder.h"
#include "core/vdmkinds.h"
#include "core/vdmpool.h"
#include "platform/afx/treectrl.h"
#include "core/vdmtreeitem.h"
#include "platform/ole/oleauto.h"

class VdmBridge;

class VdmAutoWrapper {
public:
    // Takes over the creator's reference to the interface (which may be NULL). kind: the code
    // of the element's kind; a class that serves several codes sets m_kind when it reads the
    // element.
    explicit VdmAutoWrapper(LPDISPATCH dispatch, int kind = KindNone);
    VdmAutoWrapper(const VdmAutoWrapper&) = delete;
    VdmAutoWrapper& operator=(const VdmAutoWrapper&) = delete;

    // Slot 0: releases the interface.
    virtual ~VdmAutoWrapper();
    // A model has a wrapper for every element, and they all go when the comparison ends: pooled
    // by size, so that their end frees no allocation of each.
    static void* operator new(size_t size) { return VdmSizedPool::ForObject(size); }
    static void operator delete(void* wrapper, size_t size) { VdmSizedPool::ForObjectDelete(wrapper, size); }
    // Slot 1: inserts the element's item as the last child of parent, with data as its item data,
    // and then its children. FALSE: the reading was cancelled.
    virtual BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) = 0;
    // Slot 2: appends the element's property rows. FALSE: no rows.
    virtual BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) = 0;
    // Slot 3: the element's documentation; the base leaves the text untouched and answers TRUE.
    virtual BOOL GetDocumentation(CString& text);
    // Slot 4: the element's own data (not its children) equal the reference's.
    virtual BOOL IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties) = 0;
    // Slot 5: copies the reference's data into this base element. FALSE: compare the pair again.
    virtual BOOL MergeFrom(VdmAutoWrapper* reference) = 0;
    // Slot 6: creates the base counterpart of referenceChild under this element; the base class
    // creates nothing and leaves *created untouched.
    virtual BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild);
    // Slot 7: lists what the base must hold before this element is created or filled.
    virtual BOOL CollectPrerequisites(VdmTreeItemList& missing);
    // Slot 8: with doIt FALSE, whether the tool's specification dialog is available; with doIt
    // TRUE, whether it was opened. The base class offers none.
    virtual BOOL OpenSpecification(BOOL doIt);
    // Slots 9 and 10: only controlled units save themselves.
    virtual BOOL SaveUnit();
    virtual BOOL SaveUnitAs(LPCTSTR path);
    // Slot 11: TRUE when the base holds the element of that kind and unique id; else the
    // reference's item (or a NULL item when the reference has none either) is appended to missing.
    virtual BOOL RequireInBase(VdmTreeItemList& missing, int kind, const CString& uniqueId);

    // Whether the kind's InsertTreeItem always gives its item a key of its own; the items of the
    // others keep the default key. A keyed kind says so (kOwnKey = true) and its data is made
    // without a copy of the default key, which would only be overwritten.
    static constexpr bool kOwnKey = false;

    LPDISPATCH m_dispatch;
    int m_refCount;
    int m_kind;
};

// The wrapper as the kind class the caller knows it to be (the reference of a pair is of the
// base's class, a reference child of the class its kind code names). Anything else is a fault,
// which the operation's guarded block ends as any other failure.
template <class Kind>
Kind& VdmKindCast(VdmAutoWrapper& wrapper)
{
    if (Kind* element = dynamic_cast<Kind*>(&wrapper)) return *element;
    throw std::bad_cast();
}

// Lends a wrapper's interface to a dispatch driver on the stack for the time of one operation
// and gives it back at the end, also when the operation ends by an exception:
//     VdmLent<IVemoClass> cls(*this);
//     CString name = cls->GetName();
template <class Driver>
class VdmLent {
public:
    // The driver is made on the interface directly, as AttachDispatch on an empty one would
    // leave it, for a lend comes with nearly every call the program makes.
    explicit VdmLent(VdmAutoWrapper& wrapper) : m_wrapper(wrapper), m_driver(wrapper.m_dispatch) {}
    ~VdmLent() { m_wrapper.m_dispatch = m_driver.DetachDispatch(); }
    VdmLent(const VdmLent&) = delete;
    VdmLent& operator=(const VdmLent&) = delete;

    Driver* operator->() { return &m_driver; }
    Driver& operator*() { return m_driver; }

private:
    VdmAutoWrapper& m_wrapper;
    Driver m_driver;
};
