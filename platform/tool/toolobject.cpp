#include "platform/tool/toolobject.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/win/asan.h"
#include "platform/tool/vemotool.h"

namespace vemo {

namespace {

// The hooks are plain data. A call looks at them only when they may have changed since the last
// call found none set: the environment is read at the first use, and whoever takes them from
// TheHooks() may set one. So a call without hooks checks one flag.
Hooks g_hooks;
bool g_hooksRead = false;
bool g_hooksQuiet = false; // no hook is set, and none can have been set since

long HookNumber(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : 0;
}

[[gnu::noinline, gnu::cold]] void ReadHookEnvironment()
{
    g_hooksRead = true;
    g_hooks.failCall = HookNumber("VEMO_FAIL_CALL");
    g_hooks.stopCall = HookNumber("VEMO_STOP_CALL");
    if (const char* at = std::getenv("VEMO_STOP_AT")) g_hooks.stopAt = at;
    g_hooks.noServer = HookNumber("VEMO_NO_SERVER") != 0;
}

const char kSource[] = "Vemo.Application";
const char kHelpFile[] = "vemo.hlp";

std::string MemberName(const Interface& itf, const Member* m, DISPID id)
{
    std::string s = itf.name;
    s += "::";
    if (m) {
        s += m->name;
    } else {
        s += "DISPID ";
        s += std::to_string(id);
    }
    return s;
}

bool IsPut(const Member& m)
{
    return m.shape == kPut || m.shape == kPutRef;
}

int ParamCount(const Member& m)
{
    if (IsPut(m)) return 1;
    int n = 0;
    while (n < 4 && m.p[n] != tNone) ++n;
    return n;
}

Type ParamType(const Member& m, int i)
{
    return m.put ? m.result : m.p[i]; // a put's value has the property's type
}

// Sorts a table by DISPID and indexes it, so that a call finds its rows in one step. Once per
// table: kept out of line, so that the lookup on every call stays small.
[[gnu::noinline, gnu::cold]] void IndexMembers(Interface& itf)
{
    std::stable_sort(itf.members, itf.members + itf.count, [](const Member& a, const Member& b) { return a.id < b.id; });
    itf.sorted = true;
    for (Member* m = itf.members; m != itf.members + itf.count; ++m) {
        m->put = IsPut(*m);
        m->params = static_cast<uint8_t>(ParamCount(*m));
    }
    if (itf.count == 0) return;
    const DISPID low = itf.members[0].id, high = itf.members[itf.count - 1].id;
    // A table whose DISPIDs spread too wide (or too many rows for the index) keeps the search.
    if (high - low >= 16384 || itf.count >= 0xFFFF) return;
    itf.lowId = low;
    itf.byId.assign(static_cast<size_t>(high - low) + 1, 0);
    for (size_t k = itf.count; k-- > 0;) itf.byId[static_cast<size_t>(itf.members[k].id - low)] = static_cast<uint16_t>(k + 1);
}

// The row that answers this DISPID under these flags when the table has no index by DISPID (not
// yet made, or too wide to make) or the DISPID lies outside it.
[[gnu::noinline]] const Member* SearchMember(Interface& itf, DISPID id, WORD flags);

// The row that answers this DISPID under these flags: the first row of the DISPID from the index,
// then the few rows that share it (a get/put pair).
inline const Member* FindMember(Interface& itf, DISPID id, WORD flags)
{
    const size_t k = static_cast<size_t>(id) - static_cast<size_t>(itf.lowId);
    if (k >= itf.byId.size()) [[unlikely]] return SearchMember(itf, id, flags);
    const size_t row = itf.byId[k];
    if (row == 0) return nullptr;
    // Most DISPIDs have one row, which answers: looked at before the rows that share it.
    const Member* m = itf.members + (row - 1);
    if (flags & m->shape) return m;
    const Member* end = itf.members + itf.count;
    for (++m; m != end && m->id == id; ++m)
        if (flags & m->shape) return m;
    return nullptr;
}

const Member* SearchMember(Interface& itf, DISPID id, WORD flags)
{
    if (!itf.sorted) {
        IndexMembers(itf);
        return FindMember(itf, id, flags);
    }
    if (!itf.byId.empty()) return nullptr; // outside the index: no such DISPID
    const Member* end = itf.members + itf.count;
    const Member* m = std::lower_bound(static_cast<const Member*>(itf.members), end, id,
                                       [](const Member& a, DISPID v) { return a.id < v; });
    for (; m != end && m->id == id; ++m)
        if (flags & m->shape) return m;
    return nullptr;
}

// The member that would answer the DISPID at all, for naming it in a hook's message.
const Member* AnyMember(Interface& itf, DISPID id)
{
    return FindMember(itf, id, kMethod | kGet | kPut | kPutRef);
}

const char* TypeName(Type t)
{
    switch (t) {
    case tStr: return "a string";
    case tShort: return "a short";
    case tBool: return "a boolean";
    case tObj: return "an object";
    default: return "nothing";
    }
}

// Coerces one argument as automation would; false on a value the parameter cannot take.
bool ReadArg(const VARIANT& v, Type type, Arg& out)
{
    if (type == tObj) {
        if (v.vt == VT_DISPATCH) {
            out.d = v.pdispVal;
            return true;
        }
        if (v.vt == VT_EMPTY || v.vt == VT_NULL) return true; // no object
        if (v.vt == VT_UNKNOWN) {
            out.d = dynamic_cast<IDispatch*>(v.punkVal);
            return !v.punkVal || out.d;
        }
        return false;
    }
    VARTYPE want = type == tStr ? VT_BSTR : type == tShort ? VT_I2 : VT_BOOL;
    if (v.vt == want) {
        if (want == VT_BSTR) out.s = TextFromBstr(v.bstrVal);
        else if (want == VT_I2) out.i = v.iVal;
        else out.b = v.boolVal != 0;
        return true;
    }
    if (v.vt != VT_I2 && v.vt != VT_I4 && v.vt != VT_BOOL && v.vt != VT_BSTR) return false;
    VARIANT c;
    VariantInit(&c);
    if (FAILED(VariantChangeType(&c, &v, 0, want))) return false;
    bool ok = ReadArg(c, type, out);
    VariantClear(&c);
    return ok;
}

// The hooks that act on a call, in their order: the observer sees it, a stop (at a member, or from
// a count on) ends it, a failing count raises. S_OK lets the call go on; when no hook is set, the
// calls that follow skip this until the hooks are taken again.
[[gnu::noinline]] HRESULT ApplyHooks(Interface& itf, DISPID id, WORD flags, const DISPPARAMS* params, long n,
                                     EXCEPINFO* excepInfo)
{
    if (!g_hooksRead) ReadHookEnvironment();
    if (!g_hooks.Armed()) {
        g_hooksQuiet = true;
        return S_OK;
    }
    if (g_hooks.observer) g_hooks.observer(id, flags, params);
    if (!g_hooks.stopAt.empty() && g_hooks.stopCall == 0 && MemberName(itf, AnyMember(itf, id), id) == g_hooks.stopAt)
        g_hooks.stopCall = n;
    if (g_hooks.stopCall > 0 && n >= g_hooks.stopCall) return RPC_E_SERVER_UNAVAILABLE;
    if (g_hooks.failCall > 0 && n == g_hooks.failCall) {
        FillException(excepInfo, kErrHook,
                      "Call " + std::to_string(n) + " to " + MemberName(itf, AnyMember(itf, id), id) +
                          " failed (test hook).");
        return DISP_E_EXCEPTION;
    }
    return S_OK;
}

// The messages of a call refused, kept out of the way of the calls that go through.
[[gnu::noinline, gnu::cold]] HRESULT ArgumentRefused(Interface& itf, const Member& m, int i, EXCEPINFO* excepInfo)
{
    FillException(excepInfo, kErrType,
                  MemberName(itf, &m, m.id) + ": argument " + std::to_string(i + 1) + " must be " +
                      TypeName(ParamType(m, i)) + ".");
    return DISP_E_EXCEPTION;
}

[[noreturn, gnu::noinline, gnu::cold]] void RaiseGone(Interface& itf, const Member& m)
{
    Raise(kErrGone, MemberName(itf, &m, m.id) + ": the object no longer exists.");
}

// The arguments of one call. Only the member's parameters are made: most calls have none, and
// every Arg would build and destroy a string. Under AddressSanitizer the slots past them are
// poisoned, so that a handler reading a parameter its member does not have is caught.
class CallArgs {
public:
    explicit CallArgs(int count) : m_count(count)
    {
        for (int i = 0; i < count; ++i) new (&m_slots.arg[i]) Arg();
        ASAN_POISON_MEMORY_REGION(m_slots.arg + count, sizeof(Arg) * static_cast<size_t>(kMax - count));
    }
    ~CallArgs()
    {
        ASAN_UNPOISON_MEMORY_REGION(m_slots.arg + m_count, sizeof(Arg) * static_cast<size_t>(kMax - m_count));
        for (int i = m_count; i-- > 0;) m_slots.arg[i].~Arg();
    }
    CallArgs(const CallArgs&) = delete;
    CallArgs& operator=(const CallArgs&) = delete;

    Arg* get() { return m_slots.arg; }

private:
    static constexpr int kMax = 4; // Member::p
    union Slots {
        Slots() {}
        ~Slots() {}
        Arg arg[kMax];
    } m_slots;
    int m_count;
};
} // namespace

Hooks& TheHooks()
{
    if (!g_hooksRead) [[unlikely]] ReadHookEnvironment();
    g_hooksQuiet = false; // the caller may set a hook: the next call looks again
    return g_hooks;
}

void FillException(EXCEPINFO* info, WORD code, const std::string& description)
{
    if (!info) return;
    std::memset(info, 0, sizeof *info);
    info->wCode = code;
    info->bstrSource = SysAllocStringA(kSource);
    info->bstrDescription = SysAllocStringA(description.c_str());
    info->bstrHelpFile = SysAllocStringA(kHelpFile);
    info->dwHelpContext = 1000u + code;
}

void Raise(WORD code, std::string description)
{
    throw ToolError{code, std::move(description)};
}

std::string LiveObjectReport()
{
    std::vector<std::pair<std::string, long>> counts; // by name: some interfaces share one
    for (const Interface* itf = ToolObject::s_firstCounted; itf; itf = itf->nextCounted) {
        if (itf->live == 0) continue;
        const std::string name = itf->name;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == name; });
        if (it == counts.end()) counts.emplace_back(name, itf->live);
        else it->second += itf->live;
    }
    std::sort(counts.begin(), counts.end());
    std::string out;
    for (auto& [name, n] : counts) out += (out.empty() ? "" : ", ") + name + " " + std::to_string(n);
    return out;
}

HRESULT ToolObject::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ToolObject* FromDispatch(IDispatch* d)
{
    return d ? dynamic_cast<ToolObject*>(d) : nullptr;
}

void Call::Return(std::string_view s)
{
    ClearResult();
    result.vt = VT_BSTR;
    result.bstrVal = SysAllocStringA(s.data(), static_cast<UINT>(s.size()));
}

std::string Call::What() const
{
    return MemberName(self.Iface(), &member, member.id);
}

namespace {
// The handler's part of a call whose arguments were read. A handler may drop the last other
// reference to its receiver: the call holds one of its own (directly: the counting members are
// final).
inline HRESULT RunHandler(ToolObject& self, Interface& itf, const Member& m, Arg* args, VARIANT* result,
                          EXCEPINFO* excepInfo)
{
    Call call{self, m, args, {}};
    struct Hold {
        explicit Hold(ToolObject& o) : o(o) { o.ToolObject::AddRef(); }
        ~Hold() { o.ToolObject::Release(); }
        ToolObject& o;
    } hold(self);
    try {
        if (self.gone) RaiseGone(itf, m);
        m.fn(call);
    } catch (const ToolError& e) {
        VariantClear(&call.result);
        FillException(excepInfo, e.code, e.description);
        return DISP_E_EXCEPTION;
    } catch (const std::bad_alloc&) {
        VariantClear(&call.result);
        return E_OUTOFMEMORY;
    }
    if (result) *result = call.result;
    else VariantClear(&call.result);
    return S_OK;
}

// A call that passes arguments, or a member that takes some: they are checked against the
// member's parameters and coerced to their types.
inline HRESULT InvokeWithArgs(ToolObject& self, Interface& itf, const Member& m, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr)
{
    // A put takes its value as the one named argument DISPID_PROPERTYPUT.
    const UINT cArgs = params ? params->cArgs : 0;
    const UINT cNamed = params ? params->cNamedArgs : 0;
    if (m.put) {
        if (cNamed != 1 || !params->rgdispidNamedArgs || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return DISP_E_PARAMNOTFOUND;
    } else if (cNamed != 0) {
        return DISP_E_NONAMEDARGS;
    }
    const int count = m.params;
    if (static_cast<int>(cArgs) != count) return DISP_E_BADPARAMCOUNT;
    if (count > 0 && !params->rgvarg) return E_INVALIDARG;

    CallArgs args(count);
    for (int i = 0; i < count; ++i) {
        UINT slot = cArgs - 1 - static_cast<UINT>(i); // arguments arrive last first
        if (!ReadArg(params->rgvarg[slot], ParamType(m, i), args.get()[i])) {
            if (argErr) *argErr = slot;
            return ArgumentRefused(itf, m, i, excepInfo);
        }
    }
    return RunHandler(self, itf, m, args.get(), result, excepInfo);
}
} // namespace

HRESULT ToolObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* excepInfo, UINT* argErr)
{
    const long n = ++g_hooks.calls;
    Interface& itf = *m_itf;
    if (!g_hooksQuiet) [[unlikely]] {
        const HRESULT hr = ApplyHooks(itf, id, flags, params, n, excepInfo);
        if (hr != S_OK) return hr;
    }
    if (inst && inst->quit) return RPC_E_SERVER_UNAVAILABLE;
    const Member* m = FindMember(itf, id, flags);
    if (!m) return DISP_E_MEMBERNOTFOUND;

    // Most calls are a get or a method without parameters that passes no arguments: one test
    // finds that, and the call goes straight to its handler.
    const UINT cArgs = params ? params->cArgs : 0;
    const UINT cNamed = params ? params->cNamedArgs : 0;
    if ((m->params | static_cast<UINT>(m->put) | cArgs | cNamed) == 0) [[likely]]
        return RunHandler(*this, itf, *m, nullptr, result, excepInfo);
    return InvokeWithArgs(*this, itf, *m, params, result, excepInfo, argErr);
}

} // namespace vemo

long VemoToolLiveObjects()
{
    return vemo::ToolObject::LiveCount();
}

std::string VemoToolLiveObjectReport()
{
    return vemo::LiveObjectReport();
}
