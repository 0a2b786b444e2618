// Drivers of the elements of a scenario diagram: object instances, messages and links.
// Persistence, synchronization and frequency are short codes, copied and compared as numbers.
#pragma once

#include "vemo/vemo_driver.h"

// An object taking part in a scenario.
class IVemoObjectInstance : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoObjectInstance)
    VEMO_ELEMENT_MEMBERS
    VEMO_GET(STR, GetClassName, 412)
    VEMO_PUT(STR, SetClassName, 412)
    VEMO_GET(BOOL, GetMultipleInstances, 413)
    VEMO_PUT(BOOL, SetMultipleInstances, 413)
    VEMO_METHOD0(BOOL, IsClass, 414)
    VEMO_METHOD0(OBJ, GetClass, 415)                                    // IVemoItem, or none
    VEMO_GET(OBJ, GetLinks, 416)                                        // IVemoItemCollection of links
    VEMO_METHOD(OBJ, AddLink, 417, (LPCTSTR name, LPDISPATCH supplier), VTS_BSTR VTS_DISPATCH, name,
                supplier)                                               // IVemoLink
    VEMO_GET(SHORT, GetPersistence, 12651)
    VEMO_PUT(SHORT, SetPersistence, 12651)
};

// A message sent from one object to another.
class IVemoMessage : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoMessage)
    VEMO_ELEMENT_MEMBERS
    VEMO_METHOD0(OBJ, GetSenderObject, 412)                             // IVemoObjectInstance
    VEMO_METHOD0(OBJ, GetReceiverObject, 413)                           // IVemoObjectInstance
    VEMO_METHOD0(BOOL, IsMessageToSelf, 414)
    VEMO_METHOD0(BOOL, IsOperation, 415)
    VEMO_METHOD0(OBJ, GetOperation, 416)                                // IVemoItem
    VEMO_METHOD0(OBJ, GetLink, 417)                                     // IVemoItem
    VEMO_GET(SHORT, GetSynchronization, 12652)
    VEMO_PUT(SHORT, SetSynchronization, 12652)
    VEMO_GET(SHORT, GetFrequency, 12653)
    VEMO_PUT(SHORT, SetFrequency, 12653)
};

// A link between two objects. Its documentation, stereotype, external documents and property
// sets are read but never written, so it has no members that would write them.
class IVemoLink : public COleDispatchDriver {
public:
    VEMO_DRIVER(IVemoLink)
    VEMO_NAME_ID_MEMBERS
    VEMO_GETDOCUMENTATION
    VEMO_GETSTEREOTYPE
    VEMO_GETEXTERNALDOCUMENTS
    VEMO_READPROPERTYVALUE
    VEMO_GETPROPERTYSET
    VEMO_GETPROPERTYSETNAMES
    VEMO_OPENSPECIFICATION
    VEMO_GET(OBJ, GetSupplier, 412)                                     // IVemoObjectInstance
    VEMO_GET(OBJ, GetClient, 413)                                       // IVemoObjectInstance
    VEMO_GET(BOOL, GetSupplierShared, 414)
    VEMO_PUT(BOOL, SetSupplierShared, 414)
    VEMO_GET(OBJ, GetClientVisibility, 415)                             // IVemoEnumValue
    VEMO_GET(OBJ, GetSupplierVisibility, 417)                           // IVemoEnumValue
    VEMO_GET(BOOL, GetClientShared, 418)
    VEMO_PUT(BOOL, SetClientShared, 418)
};
