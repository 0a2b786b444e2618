// One body for every driver member: a case names the member, the id, the shape, the arguments
// as the tool must receive them and the result type. CheckCase calls the member on a recording
// fake and on a driver with no interface, and checks the call, the result conversion, the
// references and the strings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "tests/vemo/fake_dispatch.h"
#include "vemo/vemo_driver.h"

namespace vemotest {

enum Shape { GET, PUT, PUTREF, METHOD };

struct Case {
    std::string member;
    DISPID id;
    Shape shape;
    std::string args; // as Describe() writes them
    VARTYPE result;   // VT_EMPTY for none
    std::string (*call)(LPDISPATCH tool);
};

// The object passed as an object argument by the cases; it stays alive for the whole run.
inline IDispatch* ArgObject()
{
    static FakeDispatch* arg = new FakeDispatch("arg");
    return arg;
}

// Sample arguments of the cases.
#define S1 "n1"
#define S2 "n2"
#define S3 "n3"
#define O1 ArgObject()

inline std::string Show(const CString& s) { return "s:" + s.str(); }
inline std::string Show(int flag) { return "b:" + std::to_string(flag); } // BOOL
inline std::string Show(short n) { return "i:" + std::to_string(n); }
inline std::string Show(LPDISPATCH p)
{
    if (!p) return "o:null";
    auto* fake = dynamic_cast<FakeDispatch*>(p);
    std::string name = fake ? fake->Name() : "tool object"; // cases also run against the tool
    p->Release(); // the receiver owns the one reference of a result
    return "o:" + name;
}
template <class F>
std::string Run(F f)
{
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        return "none";
    } else {
        return Show(f());
    }
}

// The member is called on a driver lent the tool's pointer, as element operations do.
// VEMO_CASE_EXPR takes any expression on `driver`, for the calls made without a member.
#define VEMO_CASE_EXPR(name, Class, expr, id, shape, args, vt)                                    \
    Case{name, id, shape, args, vt, [](LPDISPATCH tool) {                                         \
             Class driver;                                                                        \
             driver.AttachDispatch(tool, FALSE);                                                  \
             std::string shown = Run([&] { return expr; });                                       \
             driver.DetachDispatch();                                                             \
             return shown;                                                                        \
         }}
#define VEMO_CASE_AS(name, Class, call, id, shape, args, vt)                                      \
    VEMO_CASE_EXPR(name, Class, driver.call, id, shape, args, vt)
#define CASE(Class, call, id, shape, args, vt) VEMO_CASE_AS(#Class "::" #call, Class, call, id, shape, args, vt)

// The shared element members, each a bit; a class's cases take the ones it has.
enum SharedMember : unsigned {
    kGetName = 1u << 0,
    kSetName = 1u << 1,
    kGetUniqueID = 1u << 2,
    kWritePropertyValue = 1u << 3,
    kReadPropertyValue = 1u << 4,
    kGetPropertySet = 1u << 5,
    kGetPropertySetNames = 1u << 6,
    kGetDocumentation = 1u << 7,
    kSetDocumentation = 1u << 8,
    kGetStereotype = 1u << 9,
    kSetStereotype = 1u << 10,
    kGetExternalDocuments = 1u << 11,
    kAddExternalDocument = 1u << 12,
    kDeleteExternalDocument = 1u << 13,
    kOpenSpecification = 1u << 14,
};
constexpr unsigned kPropertySets = kWritePropertyValue | kReadPropertyValue | kGetPropertySet | kGetPropertySetNames;
constexpr unsigned kNameId = kGetName | kSetName | kGetUniqueID;
constexpr unsigned kAllShared = (1u << 15) - 1;

// Whether a driver has a member callable with these arguments.
#define VEMO_HAS(Member, args)                                                                    \
    template <class D>                                                                            \
    concept Has##Member = requires(D d) { d.Member args; };
VEMO_HAS(GetName, ())
VEMO_HAS(SetName, (""))
VEMO_HAS(GetUniqueID, ())
VEMO_HAS(SetUniqueID, (""))
VEMO_HAS(WritePropertyValue, ("", "", ""))
VEMO_HAS(ReadPropertyValue, ("", ""))
VEMO_HAS(GetPropertySet, (""))
VEMO_HAS(GetPropertySetNames, ())
VEMO_HAS(GetDocumentation, ())
VEMO_HAS(SetDocumentation, (""))
VEMO_HAS(GetStereotype, ())
VEMO_HAS(SetStereotype, (""))
VEMO_HAS(GetExternalDocuments, ())
VEMO_HAS(AddExternalDocument, ("", short(1)))
VEMO_HAS(DeleteExternalDocument, (LPDISPATCH()))
VEMO_HAS(OpenSpecification, ())

// A driver has exactly the shared members named by Which: where an id means something else
// in an interface, or a value is never written, the member must not be there to be called.
// The unique id is set by the callers' own call, never by a member.
template <class D, unsigned Which>
constexpr bool HasExactlyShared()
{
    return HasGetName<D> == ((Which & kGetName) != 0) && HasSetName<D> == ((Which & kSetName) != 0) &&
           HasGetUniqueID<D> == ((Which & kGetUniqueID) != 0) &&
           HasWritePropertyValue<D> == ((Which & kWritePropertyValue) != 0) &&
           HasReadPropertyValue<D> == ((Which & kReadPropertyValue) != 0) &&
           HasGetPropertySet<D> == ((Which & kGetPropertySet) != 0) &&
           HasGetPropertySetNames<D> == ((Which & kGetPropertySetNames) != 0) &&
           HasGetDocumentation<D> == ((Which & kGetDocumentation) != 0) &&
           HasSetDocumentation<D> == ((Which & kSetDocumentation) != 0) &&
           HasGetStereotype<D> == ((Which & kGetStereotype) != 0) &&
           HasSetStereotype<D> == ((Which & kSetStereotype) != 0) &&
           HasGetExternalDocuments<D> == ((Which & kGetExternalDocuments) != 0) &&
           HasAddExternalDocument<D> == ((Which & kAddExternalDocument) != 0) &&
           HasDeleteExternalDocument<D> == ((Which & kDeleteExternalDocument) != 0) &&
           HasOpenSpecification<D> == ((Which & kOpenSpecification) != 0) && !HasSetUniqueID<D>;
}

#define SHARED_CASE(bit, call, id, shape, args, vt)                                               \
    if constexpr ((Which & (bit)) != 0)                                                           \
        cases.push_back(VEMO_CASE_AS(std::string(cls) + "::" #call, D, call, id, shape, args, vt));

// Adds a case for each shared member the driver has, and checks that it has no others.
template <class D, unsigned Which>
void AddShared(std::vector<Case>& cases, const char* cls)
{
    static_assert(HasExactlyShared<D, Which>(), "the driver's shared members differ from its list");
    SHARED_CASE(kGetName, GetName(), 100, GET, "", VT_BSTR)
    SHARED_CASE(kSetName, SetName(S1), 100, PUT, "s:n1", VT_EMPTY)
    SHARED_CASE(kGetUniqueID, GetUniqueID(), 102, METHOD, "", VT_BSTR)
    SHARED_CASE(kWritePropertyValue, WritePropertyValue(S1, S2, S3), 110, METHOD, "s:n1 s:n2 s:n3", VT_BOOL)
    SHARED_CASE(kReadPropertyValue, ReadPropertyValue(S1, S2), 119, METHOD, "s:n1 s:n2", VT_BSTR)
    SHARED_CASE(kGetPropertySet, GetPropertySet(S1), 123, METHOD, "s:n1", VT_DISPATCH)
    SHARED_CASE(kGetPropertySetNames, GetPropertySetNames(), 130, METHOD, "", VT_DISPATCH)
    SHARED_CASE(kGetDocumentation, GetDocumentation(), 203, GET, "", VT_BSTR)
    SHARED_CASE(kSetDocumentation, SetDocumentation(S1), 203, PUT, "s:n1", VT_EMPTY)
    SHARED_CASE(kGetStereotype, GetStereotype(), 212, GET, "", VT_BSTR)
    SHARED_CASE(kSetStereotype, SetStereotype(S1), 212, PUT, "s:n1", VT_EMPTY)
    SHARED_CASE(kGetExternalDocuments, GetExternalDocuments(), 213, GET, "", VT_DISPATCH)
    SHARED_CASE(kAddExternalDocument, AddExternalDocument(S1, 2), 214, METHOD, "s:n1 i:2", VT_DISPATCH)
    SHARED_CASE(kDeleteExternalDocument, DeleteExternalDocument(O1), 215, METHOD, "o:arg", VT_BOOL)
    SHARED_CASE(kOpenSpecification, OpenSpecification(), 216, METHOD, "", VT_BOOL)
}
#define SHARED(Class, which) AddShared<Class, which>(cases, #Class)

inline WORD FlagsOf(Shape shape)
{
    switch (shape) {
    case GET: return DISPATCH_PROPERTYGET;
    case PUT: return DISPATCH_PROPERTYPUT;
    case PUTREF: return DISPATCH_PROPERTYPUTREF;
    case METHOD: return DISPATCH_METHOD;
    }
    return 0;
}

// What the scripted tool answers for each result type, and what the member must return for it.
// A boolean answer of 1 (nonzero, not -1) must read as TRUE; a string carries a byte above 127.
inline void ScriptAnswer(FakeDispatch* tool, VARTYPE result, IDispatch* child)
{
    switch (result) {
    case VT_BSTR: tool->ReturnString(u"r\u00e9"); break;
    case VT_BOOL: tool->ReturnBool(1); break;
    case VT_I2: tool->ReturnShort(-5); break;
    case VT_DISPATCH: tool->ReturnObject(child); break;
    default: break;
    }
}
inline std::string Answered(VARTYPE result)
{
    switch (result) {
    case VT_BSTR: return "s:r\xE9";
    case VT_BOOL: return "b:1";
    case VT_I2: return "i:-5";
    case VT_DISPATCH: return "o:result";
    default: return "none";
    }
}
inline std::string EmptyOf(VARTYPE result)
{
    switch (result) {
    case VT_BSTR: return "s:";
    case VT_BOOL: return "b:0";
    case VT_I2: return "i:0";
    case VT_DISPATCH: return "o:null";
    default: return "none";
    }
}

inline bool IsKnownSignature(const std::string& args);

inline void CheckCase(const Case& c)
{
    SCOPED_TRACE(c.member);
    EXPECT_TRUE(IsKnownSignature(c.args)) << c.args;
    IDispatch* arg = ArgObject();
    auto* argFake = static_cast<FakeDispatch*>(arg);
    const ULONG argRefs = argFake->Refs();
    const long live = FakeDispatch::LiveCount();
    const long strings = SysLiveStringCount();

    auto* tool = new FakeDispatch("tool");
    auto* child = new FakeDispatch("result");
    ScriptAnswer(tool, c.result, child);

    EXPECT_EQ(c.call(tool), Answered(c.result));
    ASSERT_EQ(tool->calls.size(), 1u);
    const RecordedCall& call = tool->calls[0];
    EXPECT_EQ(call.id, c.id);
    EXPECT_EQ(call.flags, FlagsOf(c.shape));
    EXPECT_TRUE(call.iidIsNull);
    EXPECT_EQ(call.locale, 0u);
    if (c.shape == PUT || c.shape == PUTREF) EXPECT_EQ(call.named, std::vector<DISPID>{DISPID_PROPERTYPUT});
    else EXPECT_TRUE(call.named.empty());
    EXPECT_EQ(Describe(call.args), c.args);
    EXPECT_EQ(call.wantsResult, c.result != VT_EMPTY);
    EXPECT_EQ(child->Refs(), 1u) << "an object result must reach the caller with exactly one reference";
    EXPECT_EQ(argFake->Refs(), argRefs) << "an object argument must stay the caller's";

    // Without an interface: the empty value, and nothing reaches the tool.
    EXPECT_EQ(c.call(nullptr), EmptyOf(c.result));
    EXPECT_EQ(tool->calls.size(), 1u);

    EXPECT_EQ(tool->Refs(), 1u) << "lending the interface to a driver must not change its count";
    tool->Release();
    child->Release();
    EXPECT_EQ(FakeDispatch::LiveCount(), live);
    EXPECT_EQ(SysLiveStringCount(), strings) << "every BSTR made for the call must be freed";
}

inline void CheckCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) CheckCase(c);
}

// The parameter-type strings that members may use; anything else marks a wrong table row.
inline bool IsKnownSignature(const std::string& args)
{
    std::string sig;
    for (size_t i = 0; i < args.size(); ++i)
        if (i == 0 || args[i - 1] == ' ') sig += args[i];
    static const char* known[] = {"",    "s",   "ss", "sss", "sssi", "si", "so", "sooi",
                                  "i",   "o",   "ob", "oii", "b",    "sb"};
    for (const char* k : known)
        if (sig == k) return true;
    return false;
}

} // namespace vemotest
