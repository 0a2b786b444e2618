// Every member of the class, attribute, operation and parameter drivers, as the tool receives it.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_class.h"

namespace vemotest {

inline std::vector<Case> ClassCases()
{
    std::vector<Case> cases = {
        CASE(IVemoClass, GetAbstract(), 412, GET, "", VT_BOOL),
        CASE(IVemoClass, SetAbstract(TRUE), 412, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoClass, GetCardinality(), 413, GET, "", VT_BSTR),
        CASE(IVemoClass, SetCardinality(S1), 413, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoClass, GetPersistence(), 414, GET, "", VT_BOOL),
        CASE(IVemoClass, SetPersistence(FALSE), 414, PUT, "b:0", VT_EMPTY),
        CASE(IVemoClass, GetAttributes(), 416, GET, "", VT_DISPATCH),
        CASE(IVemoClass, GetOperations(), 417, GET, "", VT_DISPATCH),
        CASE(IVemoClass, GetExportControl(), 418, GET, "", VT_DISPATCH),
        CASE(IVemoClass, GetClassKind(), 419, GET, "", VT_DISPATCH),
        CASE(IVemoClass, GetConcurrency(), 420, GET, "", VT_DISPATCH),
        CASE(IVemoClass, GetFundamentalType(), 421, GET, "", VT_BOOL),
        CASE(IVemoClass, SetFundamentalType(TRUE), 421, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoClass, GetHasRelationships(), 422, METHOD, "", VT_DISPATCH),
        CASE(IVemoClass, GetInheritRelations(), 423, METHOD, "", VT_DISPATCH),
        CASE(IVemoClass, GetAssociations(), 425, METHOD, "", VT_DISPATCH),
        CASE(IVemoClass, GetUsesRelations(), 426, METHOD, "", VT_DISPATCH),
        CASE(IVemoClass, AddOperation(S1, S2), 427, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoClass, AddAttribute(S1, S2, S3), 428, METHOD, "s:n1 s:n2 s:n3", VT_DISPATCH),
        CASE(IVemoClass, AddAttribute(S1, S2, ""), 428, METHOD, "s:n1 s:n2 s:", VT_DISPATCH),
        CASE(IVemoClass, AddAssociation(S1, S2), 429, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoClass, AddHasRelationship(S1, S2), 430, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoClass, AddUsesRelation(S1, S2), 431, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoClass, AddInheritRelation(S1, S2), 437, METHOD, "s:n1 s:n2", VT_DISPATCH),
        CASE(IVemoClass, IsLinkClass(), 439, METHOD, "", VT_BOOL),
        CASE(IVemoClass, GetNestedClasses(), 446, METHOD, "", VT_DISPATCH),
        CASE(IVemoClass, AddNestedClass(S1), 447, METHOD, "s:n1", VT_DISPATCH),
        CASE(IVemoClass, GetSpace(), 449, GET, "", VT_BSTR),
        CASE(IVemoClass, SetSpace(S1), 449, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoClass, GetStateMachine(), 463, GET, "", VT_DISPATCH),
        CASE(IVemoClass, GetAssignedModules(), 12491, METHOD, "", VT_DISPATCH),
        CASE(IVemoClass, AddAssignedModule(O1), 12522, METHOD, "o:arg", VT_EMPTY),
        CASE(IVemoClass, RemoveAssignedModule(O1), 12526, METHOD, "o:arg", VT_EMPTY),
        CASE(IVemoClass, CreateStateMachine(), 12598, METHOD, "", VT_EMPTY),
        CASE(IVemoClass, GetClassParameters(), 12666, GET, "", VT_DISPATCH),
        CASE(IVemoClass, AddClassParameter(S1, S2, S3, 3), 12667, METHOD, "s:n1 s:n2 s:n3 i:3", VT_DISPATCH),

        CASE(IVemoAttribute, GetInitValue(), 412, GET, "", VT_BSTR),
        CASE(IVemoAttribute, SetInitValue(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoAttribute, GetType(), 413, GET, "", VT_BSTR),
        CASE(IVemoAttribute, SetType(S1), 413, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoAttribute, GetStatic(), 414, GET, "", VT_BOOL),
        CASE(IVemoAttribute, SetStatic(TRUE), 414, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoAttribute, GetExportControl(), 415, GET, "", VT_DISPATCH),
        CASE(IVemoAttribute, GetContainment(), 416, GET, "", VT_DISPATCH),
        CASE(IVemoAttribute, GetDerived(), 417, GET, "", VT_BOOL),
        CASE(IVemoAttribute, SetDerived(TRUE), 417, PUT, "b:-1", VT_EMPTY),

        CASE(IVemoOperation, GetReturnType(), 412, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetReturnType(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetParameters(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoOperation, GetExportControl(), 414, GET, "", VT_DISPATCH),
        CASE(IVemoOperation, GetConcurrency(), 415, GET, "", VT_DISPATCH),
        CASE(IVemoOperation, AddParameter(S1, S2, S3, 3), 416, METHOD, "s:n1 s:n2 s:n3 i:3", VT_DISPATCH),
        CASE(IVemoOperation, GetPreconditions(), 418, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetPreconditions(S1), 418, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetSemantics(), 419, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetSemantics(S1), 419, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetPostconditions(), 420, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetPostconditions(S1), 420, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetProtocol(), 421, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetProtocol(S1), 421, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetQualifications(), 422, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetQualifications(S1), 422, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetExceptions(), 423, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetExceptions(S1), 423, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetSize(), 424, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetSize(S1), 424, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoOperation, GetTime(), 425, GET, "", VT_BSTR),
        CASE(IVemoOperation, SetTime(S1), 425, PUT, "s:n1", VT_EMPTY),

        CASE(IVemoParameter, GetConst(), 412, GET, "", VT_BOOL),
        CASE(IVemoParameter, SetConst(TRUE), 412, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoParameter, GetType(), 413, GET, "", VT_BSTR),
        CASE(IVemoParameter, SetType(S1), 413, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoParameter, GetInitValue(), 414, GET, "", VT_BSTR),
        CASE(IVemoParameter, SetInitValue(S1), 414, PUT, "s:n1", VT_EMPTY),
    };
    SHARED(IVemoClass, kAllShared);
    SHARED(IVemoAttribute, kAllShared);
    SHARED(IVemoOperation, kAllShared);
    // A parameter's documentation and specification dialog are never used.
    SHARED(IVemoParameter, kAllShared & ~(kGetDocumentation | kSetDocumentation | kOpenSpecification));
    return cases;
}

} // namespace vemotest
