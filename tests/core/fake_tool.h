// A small stand-in for the tool's objects, for the tests of the shared row functions and of the
// logical element kinds: elements with names, unique ids, stereotypes, documentation, external
// documents, named property sets and child packages; collections; properties. Members are
// answered by the dispatch ids the drivers call. Every object counts its references, and a test
// can make the Nth call raise a dispatch exception.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ole/oleauto.h"
#include "tests/common/query_dispatch.h"

namespace faketool {

// Answers IDispatch calls from plain data fields. A call enters Obj::Invoke, which counts it, may
// fail it, puts the arguments in natural order and hands them to Answer. Answer chooses by shape
// first and dispatch id second, and the Put helpers move strings and object references into the
// result. Ref holds the test's references, and an Obj deletes itself at count zero. CallCount and
// FailAtCall are shared by all objects and nothing here resets them, so a test sets both before
// the calls it counts.
enum class Shape { Element, Model, Items, Strings, Property, Document };

class Obj;

// Holds one reference to an object.
class Ref {
public:
    Ref() = default;
    explicit Ref(Obj* o);  // takes over the creator's reference
    Ref(const Ref& other);
    Ref& operator=(const Ref& other);
    ~Ref();
    Obj* get() const { return m_obj; }
    Obj* operator->() const { return m_obj; }
    LPDISPATCH AddRefDispatch() const;  // a new reference for a caller

private:
    Obj* m_obj = nullptr;
};

// Goes up in the constructor and down in the destructor, so a test that has let go of its objects
// finds the value it began with; a higher one means a reference was not released.
inline long& LiveObjects()
{
    static long live = 0;
    return live;
}
inline long& CallCount()
{
    static long calls = 0;
    return calls;
}
// Compared with the count after it has gone up: with CallCount at 0 and 3 here, two calls are
// answered, the third fails and the fourth is answered again.
inline long& FailAtCall()  // 0: never
{
    static long at = 0;
    return at;
}

class Obj : public IDispatch {
public:
    explicit Obj(Shape shape) : shape(shape) { ++LiveObjects(); }

    HRESULT QueryInterface(REFIID iid, void** object) override { return QueryStandInDispatch(this, iid, object); }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override
    {
        ULONG left = --refs;
        if (left == 0) delete this;
        return left;
    }
    HRESULT Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* info,
                   UINT*) override
    {
        // The failure comes before the result is touched and before the id is recorded, so a
        // failed call changes no data and does not appear in calls.
        if (++CallCount() == FailAtCall()) {
            if (info) {
                info->wCode = 1;
                info->bstrDescription = SysAllocStringA("fake failure");
                info->bstrSource = SysAllocStringA("faketool");
                info->bstrHelpFile = SysAllocStringA("");
            }
            return DISP_E_EXCEPTION;
        }
        // DISPPARAMS holds the arguments last first. Walking it backwards puts the first at index
        // 0: for member 110 rgvarg is value, property, set, and args becomes set, property, value.
        std::vector<VARIANT*> args;
        if (params)
            for (UINT i = params->cArgs; i-- > 0;) args.push_back(&params->rgvarg[i]);
        if (result) VariantInit(result);
        calls.push_back(member);
        return Answer(member, flags, args, result) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }

    // ---- Data ----
    Shape shape;
    // The one reference belongs to the creator. A Ref made from the new object takes it over
    // without AddRef; counting again there would keep the object alive for good.
    ULONG refs = 1;
    std::vector<DISPID> calls;
    // Element
    std::string name, uniqueId, stereotype, documentation, fileName;
    BOOL global = FALSE, rootPackage = FALSE, controlled = FALSE, modifiable = TRUE;
    std::vector<std::pair<std::string, bool>> documents;  // text, is a link
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> propertySets;
    std::vector<Ref> categories;
    int specificationsOpened = 0;
    bool refuseAdd = false;  // AddCategory answers no object
    int saves = 0;
    std::string savedAs;
    // Model
    Ref rootCategory, secondRootCategory;
    std::string modelFileName;
    // Items collection / strings / property / document
    std::vector<Ref> items;
    std::vector<std::string> strings;
    std::string value;  // property value, document path or link
    bool isLink = false;
    // Not counted, so usable only while the element lives. It stays null for a document made by
    // member 214.
    Obj* owner = nullptr;  // a document's element

private:
    ~Obj() override { --LiveObjects(); }

    static std::string Str(VARIANT* v) { return std::string(StringFromBstr(v->bstrVal)); }
    static void PutStr(VARIANT* r, const std::string& s)
    {
        if (r) {
            r->vt = VT_BSTR;
            r->bstrVal = SysAllocStringA(s.c_str());
        }
    }
    static void PutBool(VARIANT* r, BOOL b)
    {
        if (r) {
            r->vt = VT_BOOL;
            r->boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
        }
    }
    static void PutShort(VARIANT* r, size_t n)
    {
        if (r) {
            r->vt = VT_I2;
            r->iVal = static_cast<short>(n);
        }
    }
    // Takes over the caller's reference to o: it moves into the result, or is released when no
    // result is wanted. Callers pass a new object or one from AddRefDispatch, never a borrowed
    // pointer. Null is written as VT_DISPATCH with a null pointer.
    static void PutObj(VARIANT* r, Obj* o)
    {
        if (r) {
            r->vt = VT_DISPATCH;
            r->pdispVal = o;
        } else if (o) {
            o->Release();
        }
    }
    // Copies the list, so each item gains a reference, and later additions to the element do not
    // show in a collection already handed out.
    static Obj* Collection(const std::vector<Ref>& of)
    {
        Obj* c = new Obj(Shape::Items);
        c->items = of;
        return c;
    }
    static short Index(VARIANT* v) { return v->vt == VT_I2 ? v->iVal : static_cast<short>(v->lVal); }
    bool GetItemAt(short i, VARIANT* r)
    {
        // Indexes start at 1: with three items, 1 gives items[0], 3 gives items[2], and 0 or 4 is
        // refused, which Invoke reports as an unknown member.
        if (i < 1 || i > static_cast<short>(items.size())) return false;
        PutObj(r, static_cast<Obj*>(items[i - 1].AddRefDispatch()));
        return true;
    }
    // Finds the first set and property of these names. With create, a missing property is appended
    // with an empty value, in a new set if need be; without it a miss gives null. The pointer
    // leads into the vectors, so it must be used before anything else is added.
    std::string* PropertyValue(const std::string& set, const std::string& property, bool create)
    {
        for (auto& s : propertySets)
            if (s.first == set) {
                for (auto& p : s.second)
                    if (p.first == property) return &p.second;
                if (!create) return nullptr;
                s.second.push_back({property, ""});
                return &s.second.back().second;
            }
        if (!create) return nullptr;
        propertySets.push_back({set, {{property, ""}}});
        return &propertySets.back().second.back().second;
    }

    bool Answer(DISPID member, WORD flags, std::vector<VARIANT*>& a, VARIANT* r)
    {
        const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        // One id means different things by shape: 203 is an item of a collection, the value of a
        // property or the documentation of an element. The shape must therefore be settled first.
        // Only a model or an element goes on to the shared members below; the other shapes return
        // from this switch.
        switch (shape) {
        case Shape::Items:
            if (member == 202) return PutShort(r, items.size()), true;
            if (member == 203) return GetItemAt(Index(a[0]), r);
            return false;
        case Shape::Strings:
            if (member == 50) return PutShort(r, strings.size()), true;
            if (member == 51) {
                short i = Index(a[0]);
                if (i < 1 || i > static_cast<short>(strings.size())) return false;
                return PutStr(r, strings[i - 1]), true;
            }
            return false;
        case Shape::Property:
            if (member == 202) return PutStr(r, name), true;
            if (member == 203) return PutStr(r, value), true;
            return false;
        case Shape::Document:
            if (member == 1) return PutStr(r, isLink ? "" : value), true;
            if (member == 2) return PutStr(r, isLink ? value : ""), true;
            if (member == 4) return PutBool(r, isLink), true;
            return false;
        case Shape::Model:
            switch (member) {
            case 422: return PutObj(r, static_cast<Obj*>(rootCategory.AddRefDispatch())), true;
            case 417: return PutObj(r, static_cast<Obj*>(secondRootCategory.AddRefDispatch())), true;
            case 418: case 420: return PutObj(r, nullptr), true;
            case 423: return PutStr(r, modelFileName), true;
            case 412: case 432: case 433: case 434: case 435: case 436: case 437: case 439:
                return PutObj(r, Collection({})), true;
            default: break;
            }
            break;
        case Shape::Element:
            switch (member) {
            case 412: if (put) global = a[0]->boolVal != 0; else PutBool(r, global); return true;
            case 413: case 416: case 417: case 418: case 446: return PutObj(r, Collection({})), true;
            case 414: return PutObj(r, Collection(categories)), true;
            case 423: {
                if (refuseAdd) return PutObj(r, nullptr), true;
                Obj* c = new Obj(Shape::Element);
                c->name = Str(a[0]);
                // The id is made from the name: adding "Util" gives "new-Util", and adding it
                // twice gives two packages with one id.
                c->uniqueId = "new-" + c->name;
                // The list takes the creator's reference and AddRefDispatch adds one for the
                // caller, so both can let go independently.
                categories.push_back(Ref(c));
                return PutObj(r, static_cast<Obj*>(categories.back().AddRefDispatch())), true;
            }
            case 621: return PutBool(r, rootPackage), true;
            case 12433: return PutBool(r, controlled), true;
            case 12438: return PutBool(r, modifiable), true;
            case 12441: return PutStr(r, fileName), true;
            case 12442: ++saves; return PutBool(r, TRUE), true;
            case 12443: savedAs = Str(a[0]); return PutBool(r, TRUE), true;
            default: break;
            }
            break;
        }
        // Members every element and the model share.
        switch (member) {
        case 100: if (put) name = Str(a[0]); else PutStr(r, name); return true;
        case 101: uniqueId = Str(a[0]); return PutBool(r, TRUE), true;
        case 102: return PutStr(r, uniqueId), true;
        case 203: if (put) documentation = Str(a[0]); else PutStr(r, documentation); return true;
        case 212: if (put) stereotype = Str(a[0]); else PutStr(r, stereotype); return true;
        case 216: ++specificationsOpened; return PutBool(r, TRUE), true;
        // Setting creates the set and the property as needed; reading with 119 creates nothing and
        // gives an empty text for a miss.
        case 110: *PropertyValue(Str(a[0]), Str(a[1]), true) = Str(a[2]); return PutBool(r, TRUE), true;
        case 119: {
            std::string* v = PropertyValue(Str(a[0]), Str(a[1]), false);
            return PutStr(r, v ? *v : ""), true;
        }
        case 130: {
            Obj* s = new Obj(Shape::Strings);
            for (auto& set : propertySets) s->strings.push_back(set.first);
            return PutObj(r, s), true;
        }
        case 123: {
            std::vector<Ref> props;
            for (auto& set : propertySets)
                if (set.first == Str(a[0]))
                    for (auto& p : set.second) {
                        Obj* o = new Obj(Shape::Property);
                        o->name = p.first;
                        o->value = p.second;
                        props.push_back(Ref(o));
                    }
            return PutObj(r, Collection(props)), true;
        }
        case 213: {  // a snapshot: removals do not show in a collection already handed out
            std::vector<Ref> docs;
            for (auto& d : documents) {
                Obj* o = new Obj(Shape::Document);
                o->value = d.first;
                o->isLink = d.second;
                o->owner = this;
                docs.push_back(Ref(o));
            }
            return PutObj(r, Collection(docs)), true;
        }
        case 214: {
            // Type 2 marks a link, any other number a path. The Document object handed back is a
            // copy of the entry, not a view of it.
            documents.push_back({Str(a[0]), a[1]->iVal == 2});
            Obj* o = new Obj(Shape::Document);
            o->value = documents.back().first;
            o->isLink = documents.back().second;
            return PutObj(r, o), true;
        }
        case 215: {
            // Each collection builds new Document objects, so pointers cannot identify an entry;
            // it is found by its text and link flag. Of two equal entries only the first goes.
            Obj* d = static_cast<Obj*>(a[0]->pdispVal);
            for (auto it = documents.begin(); it != documents.end(); ++it)
                if (d && it->first == d->value && it->second == d->isLink) {
                    documents.erase(it);
                    return PutBool(r, TRUE), true;
                }
            return PutBool(r, FALSE), true;
        }
        default: return false;
        }
    }
};

inline Ref::Ref(Obj* o) : m_obj(o) {}
inline Ref::Ref(const Ref& other) : m_obj(other.m_obj)
{
    if (m_obj) m_obj->AddRef();
}
inline Ref& Ref::operator=(const Ref& other)
{
    // The new reference is taken first for the sake of self-assignment: at a count of 1, releasing
    // first would delete the object about to be kept.
    if (other.m_obj) other.m_obj->AddRef();
    if (m_obj) m_obj->Release();
    m_obj = other.m_obj;
    return *this;
}
inline Ref::~Ref()
{
    if (m_obj) m_obj->Release();
}
inline LPDISPATCH Ref::AddRefDispatch() const
{
    if (m_obj) m_obj->AddRef();
    return m_obj;
}

// A package element.
inline Ref Package(std::string name, std::string uniqueId)
{
    Obj* o = new Obj(Shape::Element);
    o->name = std::move(name);
    o->uniqueId = std::move(uniqueId);
    return Ref(o);
}

inline Ref Model(std::string name, Ref root, Ref second)
{
    Obj* o = new Obj(Shape::Model);
    o->name = std::move(name);
    o->uniqueId = "model-id";
    o->rootCategory = std::move(root);
    o->secondRootCategory = std::move(second);
    return Ref(o);
}

}  // namespace faketool
