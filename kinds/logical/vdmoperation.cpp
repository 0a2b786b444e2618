#include "kinds/logical/vdmoperation.h"

#include "core/vdmfields.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmparameter.h"
#include "vemo/vemo_class.h"

namespace {

// Between the name and the unique id in the rows, first in the comparison, after the unique id
// in the copy.
const VdmField<IVemoOperation> kOperationFields[] = {
    TextField(IDS_PROP_RETURN_TYPE, &IVemoOperation::GetReturnType, &IVemoOperation::SetReturnType),
    EnumField(IDS_PROP_EXPORT_CONTROL, &IVemoOperation::GetExportControl),
    EnumField(IDS_PROP_CONCURRENCY, &IVemoOperation::GetConcurrency),
    TextField(IDS_PROP_PRECONDITIONS, &IVemoOperation::GetPreconditions, &IVemoOperation::SetPreconditions),
    TextField(IDS_PROP_POSTCONDITIONS, &IVemoOperation::GetPostconditions, &IVemoOperation::SetPostconditions),
    TextField(IDS_PROP_SEMANTICS, &IVemoOperation::GetSemantics, &IVemoOperation::SetSemantics),
    TextField(IDS_PROP_PROTOCOL, &IVemoOperation::GetProtocol, &IVemoOperation::SetProtocol),
    TextField(IDS_PROP_QUALIFICATIONS, &IVemoOperation::GetQualifications, &IVemoOperation::SetQualifications),
    TextField(IDS_PROP_EXCEPTIONS, &IVemoOperation::GetExceptions, &IVemoOperation::SetExceptions),
    TextField(IDS_PROP_SIZE, &IVemoOperation::GetSize, &IVemoOperation::SetSize),
    TextField(IDS_PROP_TIME, &IVemoOperation::GetTime, &IVemoOperation::SetTime),
};


// An operation holds only parameters; a merge creates each at the reference parameter's place.
const VdmChildRow<IVemoOperation> kOperationChildren[] = {
    {KindParameter, &IVemoOperation::GetParameters, &InsertPositionedChildren<VdmParameter>,
     [](IVemoOperation& base, VdmAutoWrapper& reference) {
         const int position = VdmKindCast<VdmParameter>(reference).m_position;
         VdmLent<IVemoParameter> child(reference);
         return WrapCreated<VdmParameter>(
             base.AddParameter(child->GetName(), child->GetType(), child->GetInitValue(), static_cast<short>(position)),
             position);
     }},
};

}  // namespace

VdmOperation::VdmOperation(LPDISPATCH operation) : VdmAutoWrapper(operation, KindOperation) {}

VdmOperation::~VdmOperation() = default;

// Not entered into the item map: reading an operation pumps no message.
BOOL VdmOperation::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        {
            VdmLent<IVemoOperation> operation(*this);
            data->m_kind = m_kind;
            data->m_key = operation->GetUniqueID();
            item = InsertElementItem(tree, parent, data, operation->GetName());
        }
        return InsertChildrenOf(*this, kOperationChildren, tree, item);
    });
}

BOOL VdmOperation::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    rows.RemoveAll();  // the rows replace whatever the array held
    return GetFieldRows(*this, kOperationFields, rows, withToolProperties);
}

BOOL VdmOperation::GetDocumentation(CString& text)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoOperation> operation(*this);
        text = operation->GetDocumentation();
        return TRUE;
    });
}

// The parameters are items of their own and are not compared here.
BOOL VdmOperation::IsIdentical(VdmAutoWrapper* reference, BOOL compareToolProperties)
{
    return AreFieldElementsIdentical(*this, *reference, kOperationFields, compareToolProperties);
}

// The parameters are merged as items of their own; the pair is compared again afterwards.
BOOL VdmOperation::MergeFrom(VdmAutoWrapper* reference)
{
    CopyFieldElement<VdmOperation>(*this, *reference, kOperationFields);
    return FALSE;
}

BOOL VdmOperation::AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild)
{
    return AddChildOfKind(*this, kOperationChildren, created, referenceChild);
}

BOOL VdmOperation::OpenSpecification(BOOL doIt)
{
    if (!doIt) return TRUE;
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoOperation> operation(*this);
        operation->OpenSpecification();
        return TRUE;
    });
}
