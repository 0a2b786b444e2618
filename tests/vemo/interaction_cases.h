// Every member of the object-instance, message and link drivers, as the tool receives it.
#pragma once

#include "tests/vemo/driver_table.h"
#include "vemo/vemo_interaction.h"

namespace vemotest {

inline std::vector<Case> InteractionCases()
{
    std::vector<Case> cases = {
        CASE(IVemoObjectInstance, GetClassName(), 412, GET, "", VT_BSTR),
        CASE(IVemoObjectInstance, SetClassName(S1), 412, PUT, "s:n1", VT_EMPTY),
        CASE(IVemoObjectInstance, GetMultipleInstances(), 413, GET, "", VT_BOOL),
        CASE(IVemoObjectInstance, SetMultipleInstances(TRUE), 413, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoObjectInstance, IsClass(), 414, METHOD, "", VT_BOOL),
        CASE(IVemoObjectInstance, GetClass(), 415, METHOD, "", VT_DISPATCH),
        CASE(IVemoObjectInstance, GetLinks(), 416, GET, "", VT_DISPATCH),
        CASE(IVemoObjectInstance, AddLink(S1, O1), 417, METHOD, "s:n1 o:arg", VT_DISPATCH),
        CASE(IVemoObjectInstance, GetPersistence(), 12651, GET, "", VT_I2),
        // Codes outside the tool's list pass unchanged.
        CASE(IVemoObjectInstance, SetPersistence(9), 12651, PUT, "i:9", VT_EMPTY),

        CASE(IVemoMessage, GetSenderObject(), 412, METHOD, "", VT_DISPATCH),
        CASE(IVemoMessage, GetReceiverObject(), 413, METHOD, "", VT_DISPATCH),
        CASE(IVemoMessage, IsMessageToSelf(), 414, METHOD, "", VT_BOOL),
        CASE(IVemoMessage, IsOperation(), 415, METHOD, "", VT_BOOL),
        CASE(IVemoMessage, GetOperation(), 416, METHOD, "", VT_DISPATCH),
        CASE(IVemoMessage, GetLink(), 417, METHOD, "", VT_DISPATCH),
        CASE(IVemoMessage, GetSynchronization(), 12652, GET, "", VT_I2),
        CASE(IVemoMessage, SetSynchronization(-3), 12652, PUT, "i:-3", VT_EMPTY),
        CASE(IVemoMessage, GetFrequency(), 12653, GET, "", VT_I2),
        CASE(IVemoMessage, SetFrequency(1), 12653, PUT, "i:1", VT_EMPTY),

        CASE(IVemoLink, GetSupplier(), 412, GET, "", VT_DISPATCH),
        CASE(IVemoLink, GetClient(), 413, GET, "", VT_DISPATCH),
        CASE(IVemoLink, GetSupplierShared(), 414, GET, "", VT_BOOL),
        CASE(IVemoLink, SetSupplierShared(TRUE), 414, PUT, "b:-1", VT_EMPTY),
        CASE(IVemoLink, GetClientVisibility(), 415, GET, "", VT_DISPATCH),
        CASE(IVemoLink, GetSupplierVisibility(), 417, GET, "", VT_DISPATCH),
        CASE(IVemoLink, GetClientShared(), 418, GET, "", VT_BOOL),
        CASE(IVemoLink, SetClientShared(TRUE), 418, PUT, "b:-1", VT_EMPTY),
    };
    SHARED(IVemoObjectInstance, kAllShared);
    SHARED(IVemoMessage, kAllShared);
    // A link's documentation, stereotype, external documents and property sets are only read.
    SHARED(IVemoLink, kGetName | kSetName | kGetUniqueID | kGetDocumentation | kGetStereotype |
                          kGetExternalDocuments | kReadPropertyValue | kGetPropertySet | kGetPropertySetNames |
                          kOpenSpecification);
    return cases;
}

} // namespace vemotest
