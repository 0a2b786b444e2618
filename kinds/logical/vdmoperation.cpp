#include "kinds/logical/vdmoperation.h"

#include "core/vdmelement.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/logical/vdmparameter.h"
#include "vemo/vemo_class.h"

VdmOperation::VdmOperation(LPDISPATCH operation) : VdmAutoWrapper(operation, KindOperation) {}

VdmOperation::~VdmOperation() = default;

// Not entered into the item map: reading an operation pumps no message.
BOOL VdmOperation::InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data)
{
    return VdmGuarded([&]() -> BOOL {
        HTREEITEM item = NULL;
        LPDISPATCH parameters = NULL;
        {
            VdmLent<IVemoOperation> operation(*this);
            data->m_kind = m_kind;
            data->m_key = operation->GetUniqueID();
            item = InsertElementItem(tree, parent, data, operation->GetName());
            parameters = operation->GetParameters();
        }
        return InsertPositionedChildren<VdmParameter>(tree, item, parameters);
    });
}

BOOL VdmOperation::GetProperties(VdmRows& rows, BOOL withToolProperties)
{
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoOperation> operation(*this);
        rows.RemoveAll();  // the rows replace whatever the array held
        AddRow(rows, IDS_PROP_NAME, operation->GetName());
        AddRow(rows, IDS_PROP_RETURN_TYPE, operation->GetReturnType());
        AddEnumRow(rows, IDS_PROP_EXPORT_CONTROL, operation->GetExportControl());
        AddEnumRow(rows, IDS_PROP_CONCURRENCY, operation->GetConcurrency());
        AddRow(rows, IDS_PROP_PRECONDITIONS, operation->GetPreconditions());
        AddRow(rows, IDS_PROP_POSTCONDITIONS, operation->GetPostconditions());
        AddRow(rows, IDS_PROP_SEMANTICS, operation->GetSemantics());
        AddRow(rows, IDS_PROP_PROTOCOL, operation->GetProtocol());
        AddRow(rows, IDS_PROP_QUALIFICATIONS, operation->GetQualifications());
        AddRow(rows, IDS_PROP_EXCEPTIONS, operation->GetExceptions());
        AddRow(rows, IDS_PROP_SIZE, operation->GetSize());
        AddRow(rows, IDS_PROP_TIME, operation->GetTime());
        AddRow(rows, IDS_PROP_UNIQUE_ID, operation->GetUniqueID());
        AppendStandardTail(*operation, rows, withToolProperties);
        return TRUE;
    });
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
    return VdmGuarded([&]() -> BOOL {
        VdmLent<IVemoOperation> base(*this);
        VdmLent<IVemoOperation> other(*reference);
        if (!(base->GetReturnType() == other->GetReturnType())) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoOperation::GetExportControl)) return FALSE;
        if (!AreEnumValuesEqual(*base, *other, &IVemoOperation::GetConcurrency)) return FALSE;
        if (!(base->GetPreconditions() == other->GetPreconditions())) return FALSE;
        if (!(base->GetPostconditions() == other->GetPostconditions())) return FALSE;
        if (!(base->GetSemantics() == other->GetSemantics())) return FALSE;
        if (!(base->GetProtocol() == other->GetProtocol())) return FALSE;
        if (!(base->GetQualifications() == other->GetQualifications())) return FALSE;
        if (!(base->GetExceptions() == other->GetExceptions())) return FALSE;
        if (!(base->GetSize() == other->GetSize())) return FALSE;
        if (!(base->GetTime() == other->GetTime())) return FALSE;
        if (!(base->GetName() == other->GetName())) return FALSE;
        if (!(base->GetStereotype() == other->GetStereotype())) return FALSE;
        if (!(base->GetDocumentation() == other->GetDocumentation())) return FALSE;
        if (compareToolProperties && !AreToolPropertiesEqual(*base, *other)) return FALSE;
        return AreExternalDocumentsEqual(base->GetExternalDocuments(), other->GetExternalDocuments());
    });
}

// The parameters are merged as items of their own; the pair is compared again afterwards.
BOOL VdmOperation::MergeFrom(VdmAutoWrapper* reference)
{
    VdmGuarded([&]() {
        VdmLent<IVemoOperation> base(*this);
        VdmLent<IVemoOperation> other(VdmKindCast<VdmOperation>(*reference));
        base->SetName(other->GetName());
        CopyUniqueId(*base, *other);
        base->SetReturnType(other->GetReturnType());
        CopyEnumValue(*base, *other, &IVemoOperation::GetExportControl);
        CopyEnumValue(*base, *other, &IVemoOperation::GetConcurrency);
        base->SetPreconditions(other->GetPreconditions());
        base->SetPostconditions(other->GetPostconditions());
        base->SetSemantics(other->GetSemantics());
        base->SetProtocol(other->GetProtocol());
        base->SetQualifications(other->GetQualifications());
        base->SetExceptions(other->GetExceptions());
        base->SetSize(other->GetSize());
        base->SetTime(other->GetTime());
        base->SetStereotype(other->GetStereotype());
        base->SetDocumentation(other->GetDocumentation());
        CopyToolProperties(*base, *other);
        ReplaceExternalDocuments(*base, *other);
    });
    return FALSE;
}

// An operation creates only parameters, each at the reference parameter's position.
const VdmChildCreator<IVemoOperation> kOperationChildren[] = {
    {KindParameter,
     [](IVemoOperation& base, VdmAutoWrapper& reference) {
         const int position = VdmKindCast<VdmParameter>(reference).m_position;
         VdmLent<IVemoParameter> child(reference);
         return WrapCreated<VdmParameter>(
             base.AddParameter(child->GetName(), child->GetType(), child->GetInitValue(), static_cast<short>(position)),
             position);
     }},
};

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
