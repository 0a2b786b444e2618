// Building blocks of the tool's dispatch drivers.
//
// Every member of a driver is exactly one call of the tool object's IDispatch with a fixed
// dispatch id, fixed flags and fixed types. The macros below write those members from one
// line each, so that a class reads like the list of the tool members it calls:
//
//   VEMO_GET(kind, Name, id)             property get     -> GetProperty(id, vt, &result)
//   VEMO_PUT(kind, Name, id)             property put     -> SetProperty(id, vt, value)
//                                        (an object is put by reference: DISPATCH_PROPERTYPUTREF)
//   VEMO_METHOD0(kind, Name, id)         method, no args  -> InvokeWithoutArgs(id, DISPATCH_METHOD, vt, &result)
//   VEMO_METHOD(kind, Name, id, (decl), VTS_..., args...)
//                                        method with args -> InvokeHelper(..., parms, args...)
//
// kind is the tool type: STR (CString result, LPCTSTR argument), BOOL, SHORT, OBJ (LPDISPATCH)
// or VOID (no result). A string member starts from an empty CString, a boolean from FALSE,
// a short from 0 and an object from NULL, which is also what a driver without an interface
// returns, without any call. An object result carries one reference that the caller owns
// (usually by wrapping it in a driver); an object argument is passed without an added
// reference and stays the caller's.
#pragma once

#include <type_traits>

#include "platform/afx/cstring.h"
#include "platform/ole/dispdriver.h"

// Identifiers invoked without a driver member, with DISPATCH_METHOD (the
// functions VemoSetUniqueID, VemoGetModelFileName and VemoIsLoaded make these calls):
//   VEMO_DISPID_SETUNIQUEID     on any element driver, VTS_BSTR unique id, VT_BOOL result (ignored)
//   VEMO_DISPID_GETMODELFILENAME on IVemoModel, no arguments, VT_BSTR result (empty: never saved)
//   VEMO_DISPID_ISLOADED        on IVemoCategory, no arguments, VT_BOOL result
constexpr DISPID VEMO_DISPID_SETUNIQUEID = 101;
constexpr DISPID VEMO_DISPID_GETMODELFILENAME = 423;
constexpr DISPID VEMO_DISPID_ISLOADED = 438;

// Gives an element of any class the unique id passed; callers ignore the tool's answer. Like a
// member, it makes no call when the driver has no interface.
inline BOOL VemoSetUniqueID(COleDispatchDriver& element, LPCTSTR uniqueID)
{
    static const BYTE parms[] = VTS_BSTR;
    BOOL answer = FALSE;
    element.InvokeHelper(VEMO_DISPID_SETUNIQUEID, DISPATCH_METHOD, VT_BOOL, &answer, parms, uniqueID);
    return answer;
}

// Result type, variant type, initial value and argument type of each kind.
#define VEMO_T_STR CString
#define VEMO_T_BOOL BOOL
#define VEMO_T_SHORT short
#define VEMO_T_OBJ LPDISPATCH
#define VEMO_VT_STR VT_BSTR
#define VEMO_VT_BOOL VT_BOOL
#define VEMO_VT_SHORT VT_I2
#define VEMO_VT_OBJ VT_DISPATCH
#define VEMO_INIT_STR
#define VEMO_INIT_BOOL = FALSE
#define VEMO_INIT_SHORT = 0
#define VEMO_INIT_OBJ = NULL
#define VEMO_ARG_STR LPCTSTR
#define VEMO_ARG_BOOL BOOL
#define VEMO_ARG_SHORT short
#define VEMO_ARG_OBJ LPDISPATCH
// An object result must be released even when it is not used, so it may not be dropped.
#define VEMO_KEEP_STR
#define VEMO_KEEP_BOOL
#define VEMO_KEEP_SHORT
#define VEMO_KEEP_OBJ [[nodiscard]]

// The constructors of every driver: with no interface, and from an interface pointer, which
// the driver takes over with auto-release. Copies of the same class add a reference of their
// own (the framework's copy). Assignment keeps the framework's meaning: from a driver it adds
// a reference to the new pointer, from a bare pointer it takes that pointer over. Building a
// driver from a driver of another class is refused: it would go through the bare pointer and
// take over a reference that the other driver still owns.
//
// The tool hands out the same object for the same element on every call, so a driver may be
// assigned the pointer it already holds, with the new reference the result carries. The
// framework would keep both references; the driver keeps one and releases the other.
#define VEMO_DRIVER(Class)                                                                        \
    Class() = default;                                                                            \
    Class(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}                                  \
    Class(const COleDispatchDriver&) = delete;                                                    \
    using COleDispatchDriver::operator=;                                                          \
    Class& operator=(LPDISPATCH dispatch)                                                         \
    {                                                                                             \
        VemoTakeOver(*this, dispatch);                                                            \
        return *this;                                                                             \
    }

inline void VemoTakeOver(COleDispatchDriver& driver, LPDISPATCH dispatch)
{
    if (dispatch && dispatch == driver.m_lpDispatch && driver.m_bAutoRelease) dispatch->Release();
    else driver = dispatch;
    driver.m_bAutoRelease = TRUE;
}

#define VEMO_GET(kind, Name, id)                                                                  \
    VEMO_KEEP_##kind VEMO_T_##kind Name()                                                         \
    {                                                                                             \
        VEMO_T_##kind result VEMO_INIT_##kind;                                                    \
        GetProperty(id, VEMO_VT_##kind, &result);                                                 \
        return result;                                                                            \
    }

#define VEMO_PUT(kind, Name, id)                                                                  \
    void Name(VEMO_ARG_##kind value) { SetProperty(id, VEMO_VT_##kind, value); }

#define VEMO_METHOD0(kind, Name, id) VEMO_METHOD0_##kind(kind, Name, id)
#define VEMO_METHOD0_VOID(kind, Name, id)                                                         \
    void Name() { InvokeWithoutArgs(id, DISPATCH_METHOD, VT_EMPTY, NULL); }
#define VEMO_METHOD0_RESULT(kind, Name, id)                                                       \
    VEMO_KEEP_##kind VEMO_T_##kind Name()                                                         \
    {                                                                                             \
        VEMO_T_##kind result VEMO_INIT_##kind;                                                    \
        InvokeWithoutArgs(id, DISPATCH_METHOD, VEMO_VT_##kind, &result);                          \
        return result;                                                                            \
    }
#define VEMO_METHOD0_STR VEMO_METHOD0_RESULT
#define VEMO_METHOD0_BOOL VEMO_METHOD0_RESULT
#define VEMO_METHOD0_SHORT VEMO_METHOD0_RESULT
#define VEMO_METHOD0_OBJ VEMO_METHOD0_RESULT

#define VEMO_METHOD(kind, Name, id, decl, types, ...) VEMO_METHOD_##kind(kind, Name, id, decl, types, __VA_ARGS__)
#define VEMO_METHOD_VOID(kind, Name, id, decl, types, ...)                                        \
    void Name decl                                                                                \
    {                                                                                             \
        static const BYTE parms[] = types;                                                        \
        InvokeHelper(id, DISPATCH_METHOD, VT_EMPTY, NULL, parms, __VA_ARGS__);                    \
    }
#define VEMO_METHOD_RESULT(kind, Name, id, decl, types, ...)                                      \
    VEMO_KEEP_##kind VEMO_T_##kind Name decl                                                      \
    {                                                                                             \
        static const BYTE parms[] = types;                                                        \
        VEMO_T_##kind result VEMO_INIT_##kind;                                                    \
        InvokeHelper(id, DISPATCH_METHOD, VEMO_VT_##kind, &result, parms, __VA_ARGS__);           \
        return result;                                                                            \
    }
#define VEMO_METHOD_STR VEMO_METHOD_RESULT
#define VEMO_METHOD_BOOL VEMO_METHOD_RESULT
#define VEMO_METHOD_SHORT VEMO_METHOD_RESULT
#define VEMO_METHOD_OBJ VEMO_METHOD_RESULT

// Members that the element interfaces share, with the same ids everywhere.
#define VEMO_GETNAME VEMO_GET(STR, GetName, 100)
#define VEMO_SETNAME VEMO_PUT(STR, SetName, 100)
#define VEMO_GETUNIQUEID VEMO_METHOD0(STR, GetUniqueID, 102)
#define VEMO_WRITEPROPERTYVALUE                                                                   \
    VEMO_METHOD(BOOL, WritePropertyValue, 110, (LPCTSTR setName, LPCTSTR propertyName, LPCTSTR value), \
                VTS_BSTR VTS_BSTR VTS_BSTR, setName, propertyName, value)
#define VEMO_READPROPERTYVALUE                                                                    \
    VEMO_METHOD(STR, ReadPropertyValue, 119, (LPCTSTR setName, LPCTSTR propertyName), VTS_BSTR VTS_BSTR, \
                setName, propertyName)
#define VEMO_GETPROPERTYSET /* IVemoPropertyCollection */                                         \
    VEMO_METHOD(OBJ, GetPropertySet, 123, (LPCTSTR setName), VTS_BSTR, setName)
#define VEMO_GETPROPERTYSETNAMES VEMO_METHOD0(OBJ, GetPropertySetNames, 130) /* IVemoStringCollection */
#define VEMO_GETDOCUMENTATION VEMO_GET(STR, GetDocumentation, 203)
#define VEMO_SETDOCUMENTATION VEMO_PUT(STR, SetDocumentation, 203)
#define VEMO_GETSTEREOTYPE VEMO_GET(STR, GetStereotype, 212)
#define VEMO_SETSTEREOTYPE VEMO_PUT(STR, SetStereotype, 212)
#define VEMO_GETEXTERNALDOCUMENTS VEMO_GET(OBJ, GetExternalDocuments, 213) /* of IVemoExternalDocument */
// kind: 1 a file path, 2 a link.
#define VEMO_ADDEXTERNALDOCUMENT                                                                  \
    VEMO_METHOD(OBJ, AddExternalDocument, 214, (LPCTSTR text, short kind), VTS_BSTR VTS_I2, text, kind)
#define VEMO_DELETEEXTERNALDOCUMENT                                                               \
    VEMO_METHOD(BOOL, DeleteExternalDocument, 215, (LPDISPATCH document), VTS_DISPATCH, document)
#define VEMO_OPENSPECIFICATION VEMO_METHOD0(BOOL, OpenSpecification, 216)

// Name and unique id.
#define VEMO_NAME_ID_MEMBERS                                                                      \
    VEMO_GETNAME                                                                                  \
    VEMO_SETNAME                                                                                  \
    VEMO_GETUNIQUEID

// The element's named property sets.
#define VEMO_PROPERTY_SET_MEMBERS                                                                 \
    VEMO_WRITEPROPERTYVALUE                                                                       \
    VEMO_READPROPERTYVALUE                                                                        \
    VEMO_GETPROPERTYSET                                                                           \
    VEMO_GETPROPERTYSETNAMES

// Stereotype and external documents.
#define VEMO_STEREOTYPE_DOCUMENT_MEMBERS                                                          \
    VEMO_GETSTEREOTYPE                                                                            \
    VEMO_SETSTEREOTYPE                                                                            \
    VEMO_GETEXTERNALDOCUMENTS                                                                     \
    VEMO_ADDEXTERNALDOCUMENT                                                                      \
    VEMO_DELETEEXTERNALDOCUMENT

// The whole shared set of an element interface.
#define VEMO_ELEMENT_MEMBERS                                                                      \
    VEMO_NAME_ID_MEMBERS                                                                          \
    VEMO_PROPERTY_SET_MEMBERS                                                                     \
    VEMO_GETDOCUMENTATION                                                                         \
    VEMO_SETDOCUMENTATION                                                                         \
    VEMO_STEREOTYPE_DOCUMENT_MEMBERS                                                              \
    VEMO_OPENSPECIFICATION

// A driver adds no data and no virtual operations to the framework's driver.
#define VEMO_CHECK_LAYOUT(Class)                                                                  \
    static_assert(sizeof(Class) == sizeof(COleDispatchDriver), #Class " adds data to its driver"); \
    static_assert(!std::is_polymorphic_v<Class>, #Class " has virtual operations")
