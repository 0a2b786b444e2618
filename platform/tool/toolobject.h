// The base of every object the tool hands out: reference counting, the live-object count,
// and IDispatch::Invoke served from one member table per interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win/asan.h"
#include "platform/ole/oleauto.h"

namespace vemo {

// Counted reference to a tool object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : m_p(p) { if (m_p) m_p->AddRef(); }
    Ref(const Ref& o) : Ref(o.m_p) {}
    Ref(Ref&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() { if (m_p) m_p->Release(); }
    Ref& operator=(Ref o) noexcept { std::swap(m_p, o.m_p); return *this; }
    T* get() const { return m_p; }
    // Hands the reference over to the caller, who releases it.
    T* Detach() { return std::exchange(m_p, nullptr); }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

template <class T, class... A>
Ref<T> Make(A&&... a)
{
    return Ref<T>(new T(std::forward<A>(a)...));
}

// Error codes the tool puts in EXCEPINFO::wCode.
enum ErrorCode : WORD {
    kErrHook = 1,        // the VEMO_FAIL_CALL hook
    kErrIndex = 2,       // an index outside 1..count
    kErrWrongObject = 3, // an object argument of the wrong kind, none, or not the tool's
    kErrGone = 4,        // the object no longer exists
    kErrLimit = 5,       // a collection would pass 32,767 items
    kErrFile = 6,        // a model or unit file could not be written
    kErrState = 7,       // the call does not fit the object's state
    kErrType = 8,        // an argument of a type the parameter cannot take
};

// Thrown by handlers; Invoke turns it into DISP_E_EXCEPTION.
struct ToolError {
    WORD code;
    std::string description;
};
[[noreturn]] void Raise(WORD code, std::string description);

// Counts and indexes travel as signed 16-bit values.
constexpr int kMaxItems = 32767;

class ToolObject;
struct Call;
typedef void (*Handler)(Call&);

// The member shapes, as the Invoke flags that select them.
enum Shape : WORD {
    kMethod = DISPATCH_METHOD,
    kGet = DISPATCH_PROPERTYGET,
    kPut = DISPATCH_PROPERTYPUT,
    kPutRef = DISPATCH_PROPERTYPUTREF,
};

// Parameter and result types.
enum Type : uint8_t { tNone, tStr, tShort, tBool, tObj };

// One row of an interface's member table. `arg` is handed to the handler: the field or list
// a generic handler serves.
struct Member {
    DISPID id;
    Shape shape;
    const char* name;
    Type result;
    Handler fn;
    Type p[4] = {tNone, tNone, tNone, tNone};
    int arg = 0;
    // Worked out from the above when the table is first indexed: how many arguments a call
    // passes (a put: its value), and whether the member is a put.
    uint8_t params = 0;
    bool put = false;
};

// A member table. Rows are kept in DISPID order; the first Invoke sorts a table written otherwise
// and indexes it by DISPID.
struct Interface {
    const char* name;
    Member* members;
    size_t count;
    bool sorted = false;
    DISPID lowId = 0;
    std::vector<uint16_t> byId;  // DISPID - lowId: 1 + the first row of that DISPID, or 0
    // The objects of this interface alive, for the report of what is still held; the interfaces
    // that ever had one are on one list.
    long live = 0;
    Interface* nextCounted = nullptr;
    bool counted = false;
};
#define VEMO_INTERFACE(var, name, table) Interface var = {name, table, sizeof(table) / sizeof(table[0]), false, 0, {}}

// One argument after coercion to the member's parameter type.
struct Arg {
    std::string s;
    short i = 0;
    bool b = false;
    IDispatch* d = nullptr; // borrowed: arguments carry no reference
};

struct Call {
    ToolObject& self;
    const Member& member;
    Arg* arg; // the member's parameters in their order: as many as it has, no more (none: null)
    VARIANT result;

    void Return(std::string_view s);
    void Return(const std::string& s) { Return(std::string_view(s)); }
    void Return(const char* s) { Return(std::string_view(s)); }
    // The small answers are inline: most calls end with one.
    void Return(bool b)
    {
        ClearResult();
        result.vt = VT_BOOL;
        result.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
    }
    void Return(short n)
    {
        ClearResult();
        result.vt = VT_I2;
        result.iVal = n;
    }
    void Return(int n) = delete;
    // Hands out one new reference; nullptr gives a null VT_DISPATCH (no object).
    void Return(ToolObject* object);
    template <class T>
    void Return(const Ref<T>& object) { Return(static_cast<ToolObject*>(object.get())); }
    // A reference the handler made for the result is handed out as it is.
    template <class T>
    void Return(Ref<T>&& object) { TakeResult(static_cast<ToolObject*>(object.Detach())); }
    // "Interface::Member", for messages.
    std::string What() const;

private:
    void TakeResult(ToolObject* object); // inline, below ToolObject
    // A handler that answers twice hands out the second answer.
    void ClearResult()
    {
        if (result.vt != VT_EMPTY) VariantClear(&result);
    }
};

// Shared by every object of one tool instance: after QuitTool all of them answer
// RPC_E_SERVER_UNAVAILABLE.
struct InstanceState {
    bool quit = false;
};
typedef std::shared_ptr<InstanceState> Instance;

// Blocks of freed tool objects, kept by size in steps of kStep bytes up to kClasses steps, at most
// kKept of each size: a call's object is mostly freed before the next call makes one, so few are
// ever kept. Under AddressSanitizer a kept block is poisoned, so that a use of an object after its
// last release is still caught until its block is made into another object.
class KeptObjectBlocks {
public:
    static void* Take(size_t size)
    {
        const size_t c = (size - 1) / kStep;
        if (c >= kClasses) return ::operator new(size);
        Blocks& kept = s_blocks[c];
        if (kept.count == 0) return ::operator new((c + 1) * kStep);
        void* p = kept.block[--kept.count];
        ASAN_UNPOISON_MEMORY_REGION(p, (c + 1) * kStep);
        return p;
    }
    static void Keep(void* p, size_t size)
    {
        const size_t c = (size - 1) / kStep;
        if (c >= kClasses) return ::operator delete(p);
        Blocks& kept = s_blocks[c];
        if (kept.count == kKept) return ::operator delete(p);
        ASAN_POISON_MEMORY_REGION(p, (c + 1) * kStep);
        kept.block[kept.count++] = p;
    }

private:
    static constexpr size_t kStep = 16;
    static constexpr size_t kClasses = 8;
    static constexpr size_t kKept = 32;
    struct Blocks {
        void* block[kKept];
        size_t count;
    };
    static inline Blocks s_blocks[kClasses] = {}; // none kept
};

class ToolObject : public IDispatch {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override;
    // Final: Invoke holds its receiver with these directly, without a virtual call.
    ULONG AddRef() final { return ++m_refs; }
    ULONG Release() final
    {
        const ULONG n = --m_refs;
        if (n == 0) delete this;
        return n;
    }
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excepInfo, UINT* argErr) override;

    // The member table of the object's interface, given when it is made: a call finds it
    // without a virtual call, and the live objects are counted by it.
    const Interface& Iface() const { return *m_itf; }

    // Most tool objects are handed out by one call and released after it (a collection for each
    // list the program reads): their blocks are kept by size for the next ones. Inline, so that
    // the size class of each kind of object is worked out where it is made.
    static void* operator new(size_t size) { return KeptObjectBlocks::Take(size); }
    static void operator delete(void* p, size_t size) { KeptObjectBlocks::Keep(p, size); }

    Instance inst;

private:
    Interface* m_itf;
    ULONG m_refs = 0;

public:
    // Set when the object was deleted (an external document, a role key, a view taken off):
    // calls on it raise. Last, so that it and the derived classes' first small members fill the
    // space behind the count.
    bool gone = false;

    // How many objects are alive.
    static long LiveCount() { return s_live; }

protected:
    // Inline, as the pool above: a list call makes and frees one object.
    ToolObject(Instance instance, Interface& itf) : inst(std::move(instance)), m_itf(&itf)
    {
        ++s_live;
        if (itf.live++ == 0 && !itf.counted) [[unlikely]] Counted(itf);
    }
    ~ToolObject() override
    {
        --s_live;
        --m_itf->live;
    }
    ToolObject(const ToolObject&) = delete;
    ToolObject& operator=(const ToolObject&) = delete;

private:
    friend std::string LiveObjectReport();
    static void Counted(Interface& itf)
    {
        itf.counted = true;
        itf.nextCounted = s_firstCounted;
        s_firstCounted = &itf;
    }
    static inline long s_live = 0;
    static inline Interface* s_firstCounted = nullptr;
};

inline void Call::Return(ToolObject* object)
{
    if (object) object->AddRef();
    TakeResult(object);
}

inline void Call::TakeResult(ToolObject* object)
{
    ClearResult();
    result.vt = VT_DISPATCH;
    result.pdispVal = object;
}

// "IVemoClass 2, IVemoItemCollection 1": the objects alive, counted by interface.
std::string LiveObjectReport();

// The tool object behind a dispatch argument, or nullptr when it is none or not the tool's.
ToolObject* FromDispatch(IDispatch* d);

// Process-wide hook state (see vemotool.h).
struct Hooks {
    long calls = 0;
    long failCall = 0;
    long stopCall = 0;
    std::string stopAt;  // "Interface::Member": the first call of it sets stopCall
    bool noServer = false;
    void (*observer)(DISPID, WORD, const DISPPARAMS*) = nullptr;

    // Whether a hook may act on a call; a call without one checks nothing else.
    bool Armed() const { return observer || failCall > 0 || stopCall > 0 || !stopAt.empty(); }
};
// The hooks, as the environment sets them when the tool is first used.
Hooks& TheHooks();

// Fills an exception record as the tool raises it.
void FillException(EXCEPINFO* info, WORD code, const std::string& description);

} // namespace vemo
