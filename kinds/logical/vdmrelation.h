// What the has, inherit and uses relations share: an item "name : supplier" keyed by the unique
// id and not entered into the item map, and a supplier that must be in the base before the
// relation is created there.
#pragma once

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "vemo/vemo_model.h"

// Inserts the relation's leaf item. Reading it pumps no message.
template <class Driver>
BOOL InsertRelationItem(VdmAutoWrapper& relation, CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<Driver> element(relation);
        data->m_kind = relation.m_kind;
        data->m_key = element->GetUniqueID();
        const CString name = element->GetName();
        HTREEITEM item = InsertElementItem(tree, parent, data, name);
        tree.SetItemText(item, name + " : " + element->GetSupplierName());
        return TRUE;
    });
}

// The supplier, of the kind given, must be in the base. A relation whose supplier the tool
// cannot name has the empty id, which no item bears: it is listed with no item.
template <class Driver>
BOOL RequireSupplierInBase(VdmAutoWrapper& relation, VdmTreeItemList& missing, int supplierKind)
{
    return VdmGuarded([&]() -> BOOL {
        CString id;
        {
            VdmLent<Driver> element(relation);
            IVemoItem supplier(element->GetSupplierItem());
            id = supplier.GetUniqueID();
        }
        return relation.RequireInBase(missing, supplierKind, id);
    });
}
