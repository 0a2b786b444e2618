// Elements, unique ids, enumerations and the model-wide lookups.
#include "platform/tool/element.h"
#include "platform/tool/nametable.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace vemo {

namespace {

struct EnumEntry {
    short value;
    const char* name;
};
const EnumEntry kExportControl[] = {{0, "Public"}, {1, "Protected"}, {2, "Private"}, {3, "Implementation"}};
const EnumEntry kContainment[] = {{0, "Unspecified"}, {1, "ByValue"}, {2, "ByReference"}};
const EnumEntry kConcurrency[] = {{0, "Sequential"}, {1, "Guarded"}, {2, "Active"}, {3, "Synchronous"}};
const EnumEntry kClassKind[] = {{0, "NormalClass"},       {1, "ParameterizedClass"},        {2, "InstantiatedClass"},
                                {3, "ClassUtility"},      {4, "ParameterizedClassUtility"}, {5, "InstantiatedClassUtility"},
                                {6, "Metaclass"}};
const EnumEntry kScheduling[] = {{0, "Preemptive"}, {1, "NonPreemptive"}, {2, "Cyclic"}, {3, "Executive"},
                                 {4, "Manual"}};
const EnumEntry kStateKind[] = {{0, "Normal"}, {1, "Initial"}, {2, "Final"}};
const EnumEntry kLinkVisibility[] = {{0, "Unspecified"}, {1, "Field"}, {2, "Parameter"}, {3, "Local"}, {4, "Global"}};
struct EnumTable {
    const char* kindName;
    const EnumEntry* entries;
    size_t count;
};
const EnumTable kEnums[eEnumCount] = {
    {"", nullptr, 0},
    {"ExportControl", kExportControl, std::size(kExportControl)},
    {"Containment", kContainment, std::size(kContainment)},
    {"Concurrency", kConcurrency, std::size(kConcurrency)},
    {"ClassKind", kClassKind, std::size(kClassKind)},
    {"Scheduling", kScheduling, std::size(kScheduling)},
    {"StateKind", kStateKind, std::size(kStateKind)},
    {"LinkVisibility", kLinkVisibility, std::size(kLinkVisibility)},
};
} // namespace

namespace {

bool IsLookupKind(Kind k)
{
    return k == Kind::Class || k == Kind::UseCase || k == Kind::Module || k == Kind::Subsystem;
}

// The path of an element from its model: (list, position) at each level.
void PathOf(Element* e, std::vector<std::pair<size_t, size_t>>& path)
{
    path.clear();
    for (; e->parent; e = e->parent) {
        auto& lists = e->parent->lists;
        for (size_t l = 0; l < lists.size(); ++l) {
            auto it = std::find_if(lists[l].begin(), lists[l].end(), [e](const Ref<Element>& c) { return c.get() == e; });
            if (it != lists[l].end()) {
                path.emplace_back(l, static_cast<size_t>(it - lists[l].begin()));
                break;
            }
        }
    }
    std::reverse(path.begin(), path.end());
}

// Whether a comes before b in model order (depth first, each list in order).
bool Before(Element* a, Element* b)
{
    std::vector<std::pair<size_t, size_t>> pa, pb;
    PathOf(a, pa);
    PathOf(b, pb);
    return pa < pb;
}

// The last generation handed to a model's lookups (see HeldCache).
uint64_t lastGeneration = 0;

} // namespace

struct ModelIndex {
    bool valid = false;
    // Taken anew at every change of the lookups below, and when they are built.
    uint64_t generation = 0;
    void Changed() { generation = ++lastGeneration; }
    typedef NameTable Names;
    Names byUid;
    Names byName[kKindCount];
    // The roles that may be owned by an element: by the uid they store, by the supplier name
    // they give; the associations by the uid of their link class. Each in indexing order.
    typedef RefsTable Refs;
    Refs rolesByOwnerUid, rolesBySupplier, assocsByLink, relationsBySupplierUid;
    // How many roles in rolesBySupplier stand for what their supplier name names (they hold no
    // reference yet): with none, a role owned by an element is among those that store its uid.
    size_t rolesByName = 0;
    static bool StandsByName(const Element& role) { return !role.linked && role.refs.empty(); }
    // Every role and relation holds what it names by reference (LinkAllByName ran since the last
    // change that could bring in one that does not).
    bool allLinked = false;
    int32_t nextOrder = 0;
    // The elements of each kind in model order, at most 32,767 each: filled by one walk on first
    // use, dropped at every change of the tree.
    bool kindsValid = false;
    std::vector<Element*> byKind[kKindCount];
    // byUid was handed over by the reader while the index was not built: the build takes it as
    // it is. Dropped with the kinds, and at any change of a unique id, until then.
    bool uidsGiven = false;
    // Whether the model may hold roles, and associations that name a link class: -1 not known
    // yet, 0 none, 1 some may (kept after a removal). A class's roles and whether it is a link
    // class then need no lookups in a model without them.
    int roles = -1;
    int linkClasses = -1;

    void AddKinds(Element* e)
    {
        auto& list = byKind[static_cast<int>(e->kind)];
        if (list.size() < static_cast<size_t>(kMaxItems)) list.push_back(e);
        for (auto& children : e->lists)
            for (auto& child : children) AddKinds(child.get());
    }

    // `inOrder`: elements come in model order (a full walk), so an earlier one never follows.
    // An entry whose first is not known (count, but no first) stays so until it is looked up.
    void Add(Names& n, Element* e, const Text& key, bool inOrder = false)
    {
        Changed();
        Names::Slot& entry = n.Get(key);
        const bool unknown = entry.count > 0 && !entry.first;
        if (!unknown && (entry.count == 0 || (!inOrder && Before(e, entry.first)))) entry.first = e;
        ++entry.count;
    }
    void Remove(Names& n, Element* e, const Text& key)
    {
        Changed();
        Names::Slot* entry = n.Find(key);
        if (!entry) return;
        if (--entry->count == 0) {
            n.Erase(entry);
        } else if (entry->first == e) {
            // The next of that key is not known without a walk: the key's next lookup makes
            // it, so that a merge that renames or removes many elements walks the model only
            // for the keys looked up afterwards, not once for each change.
            entry->first = nullptr;
        }
    }
    // Whether e was there.
    static bool Drop(Refs& r, const Text& key, Element* e)
    {
        Refs::Slot* slot = r.Find(key);
        if (!slot) return false;
        auto& v = slot->items;
        const auto gone = std::remove(v.begin(), v.end(), e);
        const bool found = gone != v.end();
        v.erase(gone, v.end());
        if (v.empty()) r.Erase(slot);
        return found;
    }
    // The keys of what a role or an association refers to.
    void AddRefs(Element* e)
    {
        Changed();
        if (e->kind == Kind::Role) {
            if (!e->refs.empty()) rolesByOwnerUid.Get(e->refs[0]).items.push_back(e);
            rolesBySupplier.Get(e->Str(F::RolSupplierName)).items.push_back(e);
            if (StandsByName(*e)) ++rolesByName;
        } else if (e->kind == Kind::Association && !e->refs.empty()) {
            assocsByLink.Get(e->refs[0]).items.push_back(e);
        } else if (HoldsByReference(e->kind) && !e->refs.empty()) {
            relationsBySupplierUid.Get(e->refs[0]).items.push_back(e);
        }
    }
    void RemoveRefs(Element* e)
    {
        Changed();
        if (e->kind == Kind::Role) {
            if (!e->refs.empty()) Drop(rolesByOwnerUid, e->refs[0], e);
            if (Drop(rolesBySupplier, e->Str(F::RolSupplierName), e) && StandsByName(*e)) --rolesByName;
        } else if (e->kind == Kind::Association && !e->refs.empty()) {
            Drop(assocsByLink, e->refs[0], e);
        } else if (HoldsByReference(e->kind) && !e->refs.empty()) {
            Drop(relationsBySupplierUid, e->refs[0], e);
        }
    }
    void AddTree(Element* e, bool inOrder = false, bool uids = true)
    {
        if (uids && !e->uid.empty()) Add(byUid, e, e->uid, inOrder);
        if (IsLookupKind(e->kind)) Add(byName[static_cast<int>(e->kind)], e, e->name, inOrder);
        if (e->kind == Kind::Role) e->order = nextOrder++;
        AddRefs(e);
        for (auto& list : e->lists)
            for (auto& child : list) AddTree(child.get(), inOrder, uids);
    }
    void RemoveTree(Element* e)
    {
        if (!e->uid.empty()) Remove(byUid, e, e->uid);
        if (IsLookupKind(e->kind)) Remove(byName[static_cast<int>(e->kind)], e, e->name);
        RemoveRefs(e);
        for (auto& list : e->lists)
            for (auto& child : list) RemoveTree(child.get());
    }
    template <class Key> // a view, or a text (which may match a key by its pointer)
    Element* Find(Names& n, const Key& key)
    {
        Names::Slot* entry = n.Find(key);
        if (!entry) return nullptr;
        if (!entry->first && entry->count > 0 && model) entry->first = FirstWith(n, key, model);
        return entry->first;
    }
    // The first element in model order that bears the key of that table.
    Element* FirstWith(const Names& n, std::string_view key, Element* e) const
    {
        const bool match = &n == &byUid ? e->uid == key
                                        : static_cast<int>(e->kind) == &n - byName && e->name == key;
        if (match) return e;
        for (auto& list : e->lists)
            for (auto& child : list)
                if (Element* found = FirstWith(n, key, child.get())) return found;
        return nullptr;
    }
    Element* model = nullptr;  // the model the index is of
    static const std::vector<Element*>* Of(Refs& r, const Text& key)
    {
        Refs::Slot* slot = r.Find(key);
        return slot ? &slot->items : nullptr;
    }
};

const std::array<ElementLayout, kKindCount> kElementLayouts = [] {
    std::array<ElementLayout, kKindCount> all{};
    for (int k = 0; k < kKindCount; ++k) {
        const KindDef& d = Def(static_cast<Kind>(k));
        ElementLayout& l = all[static_cast<size_t>(k)];
        if (d.nFields > ElementLayout::kMaxFields) std::abort();
        int texts = 0, numbers = 0;
        for (int f = 0; f < d.nFields; ++f)
            l.slot[f] = static_cast<uint8_t>(d.fields[f].type == fStr ? texts++ : numbers++);
        l.texts = static_cast<uint8_t>(texts);
        const size_t listBytes = d.nLists * sizeof(SharedList<Ref<Element>>);
        const bool cachesHeld = static_cast<Kind>(k) == Kind::Role;
        l.cachesHeld = cachesHeld;
        l.heldAt = static_cast<uint16_t>(listBytes);
        l.textsAt = static_cast<uint16_t>(listBytes + (cachesHeld ? sizeof(HeldCache) : 0));
        l.numbersAt = static_cast<uint16_t>(l.textsAt + texts * sizeof(Text));
        l.bytes = static_cast<uint16_t>(l.numbersAt + numbers * sizeof(short));
    }
    return all;
}();

void* Element::operator new(size_t size, Kind kind)
{
    return ::operator new(size + LayoutOf(kind).bytes);
}
void Element::operator delete(void* p)
{
    ::operator delete(p);
}
void Element::operator delete(void* p, Kind)
{
    ::operator delete(p);
}

namespace {
// Per kind, what its numbers start as, in their order behind the element, and whether a text
// field has a default: worked out once, so that making one of the many elements a file holds
// copies them rather than going through the kind's fields.
struct KindStart {
    short numbers[ElementLayout::kMaxFields];
    uint8_t count;
    bool textDefaults;
};
const std::array<KindStart, kKindCount> kKindStarts = [] {
    std::array<KindStart, kKindCount> all{};
    for (int k = 0; k < kKindCount; ++k) {
        const KindDef& d = Def(static_cast<Kind>(k));
        KindStart& start = all[static_cast<size_t>(k)];
        for (int f = 0; f < d.nFields; ++f) {
            if (d.fields[f].type != fStr) start.numbers[start.count++] = d.fields[f].def;
            else if (d.fields[f].text) start.textDefaults = true;
        }
    }
    return all;
}();
} // namespace

Element::Element(Instance i, Kind k)
    : ToolObject(std::move(i), *Def(k).iface), kind(k),
      lists(reinterpret_cast<SharedList<Ref<Element>>*>(this + 1), static_cast<size_t>(Def(k).nLists))
{
    static_assert(alignof(SharedList<Ref<Element>>) <= alignof(Element) && alignof(Text) <= alignof(Element) &&
                  alignof(HeldCache) <= alignof(Element) && sizeof(SharedList<Ref<Element>>) % alignof(HeldCache) == 0);
    const ElementLayout& layout = LayoutOf(k);
    for (auto& list : lists) new (&list) SharedList<Ref<Element>>();
    if (layout.cachesHeld) new (&Held()) HeldCache();
    Text* texts = Texts();
    for (int t = 0; t < layout.texts; ++t) new (texts + t) Text();
    const KindStart& start = kKindStarts[static_cast<size_t>(k)];
    std::memcpy(Numbers(), start.numbers, start.count * sizeof(short));
    if (start.textDefaults) {
        const KindDef& d = Def(k);
        for (int f = 0; f < d.nFields; ++f)
            if (d.fields[f].type == fStr && d.fields[f].text) Str(f) = d.fields[f].text;
    }
}

const ElementExtras Element::kNoExtras;

ElementExtras& Element::ChangeExtras()
{
    if (!m_extras) m_extras = std::make_unique<ElementExtras>();
    return *m_extras;
}

Element::~Element()
{
    if (m_extras) {
        if (m_extras->handle) *m_extras->handle = nullptr;
        for (auto& v : m_extras->views) v->diagram = nullptr;
        for (auto& doc : m_extras->extdocs) doc->owner = nullptr;
    }
    // List by list: a child that stays (held elsewhere) no longer names this one as its holder
    // before its list lets it go. No destructor looks at a holder, so one pass does.
    for (auto& list : lists) {
        for (auto& child : list) child->parent = nullptr;
        list.~SharedList();
    }
    Text* texts = Texts();
    for (int t = 0; t < LayoutOf(kind).texts; ++t) texts[t].~Text();
}

const std::shared_ptr<Element*>& Element::Handle()
{
    auto& handle = ChangeExtras().handle;
    if (!handle) handle = std::make_shared<Element*>(this);
    return handle;
}

Element* View::Shown()
{
    if (element && *element) return *element;
    if (pendingUid.empty() || !diagram) return nullptr;
    Element* e = FindByUid(diagram->ModelOf(), pendingUid);
    if (e) Show(*e);
    return e;
}

Element* Element::ModelOf()
{
    Element* e = this;
    while (e->parent) e = e->parent;
    return e->kind == Kind::Model ? e : nullptr;
}

namespace {
bool NamesHeldElements(const Element& e)
{
    if (e.kind == Kind::Class || e.kind == Kind::UseCase) return true;
    for (auto& list : e.lists)
        for (auto& child : list)
            if (NamesHeldElements(*child)) return true;
    return false;
}
} // namespace

Element* Element::Adopt(int list, Ref<Element> child, int pos)
{
    auto& l = lists[static_cast<size_t>(list)];
    const ListDef& ld = def().lists[list];
    if (static_cast<int>(l.size()) >= ld.max)
        Raise(kErrLimit, std::string("The ") + def().caption + " \"" + name + "\" cannot hold more than " +
                             std::to_string(ld.max) + " " + ld.what + ".");
    // A new class or use case must not draw to it what stood for another one by name.
    if (Element* model = ModelOf(); model && NamesHeldElements(*child)) LinkAllByName(*model);
    child->parent = this;
    Element* c = child.get();
    if (pos < 0 || pos >= static_cast<int>(l.size())) l.push_back(std::move(child));
    else l.insert(static_cast<size_t>(pos), std::move(child));
    IndexAdded(*c);
    return c;
}

namespace {
// A subtree that left the model: its objects answer that they no longer exist.
void MarkGone(Element& e)
{
    e.gone = true;
    e.parent = nullptr;
    for (auto& list : e.lists)
        for (auto& child : list) MarkGone(*child);
}
} // namespace

void Element::TakeContents(Element& from)
{
    name = std::move(from.name);
    uid = std::move(from.uid);
    stereotype = std::move(from.stereotype);
    doc = std::move(from.doc);
    for (int f = 0; f < def().nFields; ++f) {
        if (def().fields[f].type == fStr) Str(f) = std::move(from.Str(f));
        else Num(f) = from.Num(f);
    }
    if (m_extras || from.m_extras) {
        ElementExtras& mine = ChangeExtras();
        ElementExtras& theirs = from.ChangeExtras();
        for (auto& d : mine.extdocs) {
            d->owner = nullptr;
            d->gone = true;
        }
        mine.extdocs = std::move(theirs.extdocs);
        for (auto& d : mine.extdocs) d->owner = this;
        mine.props = std::move(theirs.props);
    }
    refs = std::move(from.refs);
    for (auto& list : lists)
        for (auto& child : list) MarkGone(*child);
    for (size_t l = 0; l < lists.size(); ++l) lists[l] = std::move(from.lists[l]);
    for (auto& list : lists)
        for (auto& child : list) child->parent = this;
    IndexReset(*this);
}

std::string FreshUid()
{
    static uint32_t seed = [] {
        std::random_device rd;
        uint64_t t = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                     static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        return static_cast<uint32_t>(rd() ^ t ^ (t >> 32) ^ (static_cast<uint32_t>(getpid()) << 16));
    }();
    static uint32_t counter = 0;
    char text[17];
    std::snprintf(text, sizeof text, "%08X%08X", seed, ++counter);
    return text;
}

Ref<Element> NewElement(const Instance& inst, Kind kind, Text name)
{
    Ref<Element> e(new (kind) Element(inst, kind));
    e->name = name;
    e->uid = FreshUid();
    if (kind == Kind::StateMachine) e->Adopt(L::SmDiagram, NewElement(inst, Kind::StateDiagram, name));
    return e;
}

const char* EnumKindName(EnumKind en)
{
    return kEnums[en].kindName;
}

bool EnumKindFromName(const std::string& name, EnumKind* en)
{
    for (int i = 1; i < eEnumCount; ++i)
        if (name == kEnums[i].kindName) {
            *en = static_cast<EnumKind>(i);
            return true;
        }
    return false;
}

std::string EnumName(Element* model, EnumKind en, short value)
{
    if (model && static_cast<size_t>(en) < model->extras().enumTables.size() &&
        !model->extras().enumTables[en].empty()) {
        for (auto& entry : model->extras().enumTables[en])
            if (entry.first == value) return entry.second;
        return "";
    }
    const EnumTable& t = kEnums[en];
    for (size_t i = 0; i < t.count; ++i)
        if (t.entries[i].value == value) return t.entries[i].name;
    return "";
}

namespace {

// The lookups of a model, when made; made on first use.
ModelIndex* IndexIfMade(const Element* model)
{
    return model ? model->extras().index.get() : nullptr;
}
ModelIndex& MadeIndex(Element& model)
{
    auto& index = model.ChangeExtras().index;
    if (!index) index = std::make_unique<ModelIndex>();
    return *index;
}

// The index of e's model when it is built and current, else nullptr (it is built on next use).
ModelIndex* LiveIndex(Element& e)
{
    ModelIndex* ix = IndexIfMade(e.ModelOf());
    return ix && ix->valid ? ix : nullptr;
}

void CountKinds(const Element& e, size_t* perKind)
{
    ++perKind[static_cast<int>(e.kind)];
    for (auto& list : e.lists)
        for (auto& child : list) CountKinds(*child, perKind);
}

ModelIndex& IndexOf(Element* model)
{
    ModelIndex& ix = MadeIndex(*model);
    ix.model = model;
    if (!ix.valid) {
        const bool uidsGiven = std::exchange(ix.uidsGiven, false);
        if (!uidsGiven) ix.byUid.Clear();
        for (auto& n : ix.byName) n.Clear();
        ix.rolesByOwnerUid.Clear();
        ix.rolesBySupplier.Clear();
        ix.assocsByLink.Clear();
        ix.relationsBySupplierUid.Clear();
        ix.rolesByName = 0;
        ix.nextOrder = 0;
        // Room for every key at once: a large model would otherwise rehash each table many times.
        size_t perKind[kKindCount] = {};
        CountKinds(*model, perKind);
        size_t all = 0;
        for (int k = 0; k < kKindCount; ++k) {
            all += perKind[k];
            if (IsLookupKind(static_cast<Kind>(k))) ix.byName[k].Reserve(perKind[k]);
        }
        if (!uidsGiven) ix.byUid.Reserve(all);
        // A role names one owner: at most as many keys as roles, or as elements that may own one.
        const size_t owners = std::min(perKind[static_cast<int>(Kind::Role)],
                                       perKind[static_cast<int>(Kind::Class)] + perKind[static_cast<int>(Kind::UseCase)]);
        ix.rolesByOwnerUid.Reserve(owners);
        ix.rolesBySupplier.Reserve(owners);
        ix.AddTree(model, true, !uidsGiven);
        ix.Changed();
        ix.valid = true;
    }
    return ix;
}

// The supplier name is the first field of a role and of every relation.
constexpr int kSupplierNameField = 0;
static_assert(F::RolSupplierName == kSupplierNameField && F::HasSupplierName == kSupplierNameField &&
              F::InhSupplierName == kSupplierNameField && F::UseSupplierName == kSupplierNameField);

// The kinds a role or relation may hold: a role a class or a use case, a use case's inherit
// relation a use case, any other relation a class.
bool CanHold(const Element& e, const Element& target)
{
    if (e.kind == Kind::Role) return target.kind == Kind::Class || target.kind == Kind::UseCase;
    const bool useCase = e.kind == Kind::Inherit && e.parent && e.parent->kind == Kind::UseCase;
    return target.kind == (useCase ? Kind::UseCase : Kind::Class);
}

bool IsLinked(const Element& e) { return e.linked || !e.refs.empty(); }

Element* HeldIn(ModelIndex& ix, Element* e)
{
    if (IsLinked(*e)) {
        Element* target = e->refs.empty() ? nullptr : ix.Find(ix.byUid, e->refs[0]);
        return target && CanHold(*e, *target) ? target : nullptr;
    }
    const Text& n = e->Str(kSupplierNameField);
    for (Kind k : {Kind::Class, Kind::UseCase})
        if (Element* target = ix.Find(ix.byName[static_cast<int>(k)], n); target && CanHold(*e, *target))
            return target;
    return nullptr;
}

// HeldIn, answered from e's HeldCache when the lookups did not change since it was filled.
Element* HeldNow(ModelIndex& ix, Element* e)
{
    if (!LayoutOf(e->kind).cachesHeld) return HeldIn(ix, e);
    HeldCache& cache = e->Held();
    if (cache.generation != ix.generation) {
        cache.held = HeldIn(ix, e);
        cache.generation = ix.generation;
    }
    return cache.held;
}

// Makes e hold what it names now (unlinked) or what its new name names (after a new name).
void LinkIn(ModelIndex& ix, Element* e)
{
    e->linked = false;
    e->refs.clear();
    Element* target = HeldIn(ix, e);
    if (target) e->refs.assign(1, target->uid);
    e->linked = true;
}

void LinkUnlinked(ModelIndex& ix, Element* e)
{
    if (HoldsByReference(e->kind) && !IsLinked(*e)) {
        ix.RemoveRefs(e);
        LinkIn(ix, e);
        ix.AddRefs(e);
    }
    for (auto& list : e->lists)
        for (auto& child : list) LinkUnlinked(ix, child.get());
}

Element* LinkClassIn(ModelIndex& ix, Element* assoc)
{
    if (assoc->refs.empty()) return nullptr;
    Element* c = ix.Find(ix.byUid, assoc->refs[0]);
    return c && c->kind == Kind::Class ? c : nullptr;
}

} // namespace

bool HoldsByReference(Kind kind)
{
    return kind == Kind::Role || kind == Kind::Has || kind == Kind::Inherit || kind == Kind::Uses;
}

Element* HeldBy(Element* e)
{
    Element* model = e->ModelOf();
    return model ? HeldNow(IndexOf(model), e) : nullptr;
}

const Text& ShownSupplierName(Element& e)
{
    Element* held = IsLinked(e) ? HeldBy(&e) : nullptr;
    return held ? held->name : e.Str(kSupplierNameField);
}

void SetSupplierNameAndLink(Element& e, const Text& name)
{
    Element* model = e.ModelOf();
    if (!model) {
        e.Str(kSupplierNameField) = name;
        return;
    }
    ModelIndex& ix = IndexOf(model);
    ix.RemoveRefs(&e);
    e.Str(kSupplierNameField) = name;
    LinkIn(ix, &e);
    ix.AddRefs(&e);
}

void LinkAllByName(Element& model)
{
    ModelIndex& ix = IndexOf(&model);
    if (ix.allLinked) return;
    LinkUnlinked(ix, &model);
    ix.allLinked = true;
}

void HeldRenamed(Element& e)
{
    Element* model = e.ModelOf();
    if (!model) return;
    ModelIndex& ix = IndexOf(model);
    std::vector<Element*> holders;
    for (const auto* list : {ModelIndex::Of(ix.rolesByOwnerUid, e.uid), ModelIndex::Of(ix.relationsBySupplierUid, e.uid)})
        if (list) holders.insert(holders.end(), list->begin(), list->end());
    for (Element* h : holders) {
        if (HeldNow(ix, h) != &e || h->Str(kSupplierNameField) == e.name) continue;
        ix.RemoveRefs(h);
        h->Str(kSupplierNameField) = e.name;
        ix.AddRefs(h);
    }
}

void HeldReidentified(Element& e, const Text& old)
{
    Element* model = e.ModelOf();
    if (!model || old.empty() || old == e.uid) return;
    ModelIndex& ix = IndexOf(model);
    std::vector<Element*> holders;
    for (const auto* list : {ModelIndex::Of(ix.rolesByOwnerUid, old), ModelIndex::Of(ix.relationsBySupplierUid, old)})
        if (list) holders.insert(holders.end(), list->begin(), list->end());
    for (Element* h : holders) {
        if (h->refs.empty() || h->refs[0] != old || !CanHold(*h, e)) continue;
        ix.RemoveRefs(h);
        h->refs.set(0, e.uid);
        ix.AddRefs(h);
    }
}

void IndexRenamed(Element& e, const Text& old)
{
    if (!IsLookupKind(e.kind) || old == e.name) return;
    ModelIndex* ix = LiveIndex(e);
    if (!ix) return;
    auto& n = ix->byName[static_cast<int>(e.kind)];
    ix->Remove(n, &e, old);
    ix->Add(n, &e, e.name);
}

void IndexReidentified(Element& e, const Text& old)
{
    if (old == e.uid) return;
    if (ModelIndex* made = IndexIfMade(e.ModelOf())) made->uidsGiven = false;
    ModelIndex* ix = LiveIndex(e);
    if (!ix) return;
    if (!old.empty()) ix->Remove(ix->byUid, &e, old);
    if (!e.uid.empty()) ix->Add(ix->byUid, &e, e.uid);
}

namespace {
// What the reader handed over holds no more once the tree changes.
void DropGiven(Element& e)
{
    Element* model = e.ModelOf();
    if (ModelIndex* ix = IndexIfMade(model)) {
        ix->kindsValid = false;
        ix->uidsGiven = false;
    }
}

bool IsRole(const Element& e) { return e.kind == Kind::Role; }
bool IsLinkedAssociation(const Element& e) { return e.kind == Kind::Association && !e.refs.empty(); }

bool Holds(const Element& e, bool (*is)(const Element&))
{
    if (is(e)) return true;
    for (auto& list : e.lists)
        for (auto& child : list)
            if (Holds(*child, is)) return true;
    return false;
}

// Whether the model may hold an element of the sort: found out by one walk, then kept.
bool MayHold(Element& model, int ModelIndex::*state, bool (*is)(const Element&))
{
    int& known = MadeIndex(model).*state;
    if (known < 0) known = Holds(model, is) ? 1 : 0;
    return known != 0;
}

// After e (with its subtree, when `subtree`) joined the model, or e named a link class.
void NoteHeld(Element& e, bool subtree)
{
    ModelIndex* made = IndexIfMade(e.ModelOf());
    if (!made) return;
    ModelIndex& ix = *made;
    if (ix.roles == 0 && subtree && Holds(e, IsRole)) ix.roles = 1;
    if (ix.linkClasses == 0 && (subtree ? Holds(e, IsLinkedAssociation) : IsLinkedAssociation(e))) ix.linkClasses = 1;
}
} // namespace

void IndexAdded(Element& e)
{
    DropGiven(e);
    NoteHeld(e, true);
    if (ModelIndex* ix = LiveIndex(e)) ix->AddTree(&e);
}

void IndexRemoving(Element& e)
{
    DropGiven(e);
    if (ModelIndex* ix = LiveIndex(e)) ix->RemoveTree(&e);
}

void IndexRefsChanging(Element& e)
{
    if (ModelIndex* ix = LiveIndex(e)) ix->RemoveRefs(&e);
}

void IndexRefsChanged(Element& e)
{
    NoteHeld(e, false);
    if (ModelIndex* ix = LiveIndex(e)) ix->AddRefs(&e);
}

void IndexReset(Element& e)
{
    Element* model = e.ModelOf();
    if (ModelIndex* ix = IndexIfMade(model)) {
        ix->valid = false;
        ix->Changed();
        ix->kindsValid = false;
        ix->uidsGiven = false;
        ix->roles = -1;
        ix->linkClasses = -1;
        ix->allLinked = false;
    }
}

void IndexSetKinds(Element& model, const std::vector<std::pair<Element*, Kind>>& inModelOrder)
{
    ModelIndex& ix = MadeIndex(model);
    // Each list made at its size at once: grown by doubling, a model's lists would hold up to
    // twice the room they need.
    size_t perKind[kKindCount] = {};
    for (const auto& made : inModelOrder) ++perKind[static_cast<int>(made.second)];
    for (int k = 0; k < kKindCount; ++k) {
        ix.byKind[k] = {};
        ix.byKind[k].reserve(std::min(perKind[k], static_cast<size_t>(kMaxItems)));
    }
    for (const auto& [e, kind] : inModelOrder) {
        auto& list = ix.byKind[static_cast<int>(kind)];
        if (list.size() < static_cast<size_t>(kMaxItems)) list.push_back(e);
    }
    ix.kindsValid = true;
}

void IndexSetUids(Element& model, NameTable& uids)
{
    ModelIndex& ix = MadeIndex(model);
    if (ix.valid) return;
    uids.ForEach([](NameTable::Slot& s) { s.count = 1; });
    uids.Shrink();
    ix.byUid = std::move(uids);
    ix.uidsGiven = true;
}

const std::vector<Element*>& ElementsOfKind(Element& model, Kind kind)
{
    ModelIndex& ix = MadeIndex(model);
    if (!ix.kindsValid) {
        for (auto& list : ix.byKind) list.clear();
        ix.AddKinds(&model);
        ix.kindsValid = true;
    }
    return ix.byKind[static_cast<int>(kind)];
}

Element* FindByUid(Element* model, std::string_view uid)
{
    if (!model || uid.empty()) return nullptr;
    ModelIndex& ix = IndexOf(model);
    return ix.Find(ix.byUid, uid);
}

Element* FindByName(Element* model, Kind kind, std::string_view name)
{
    if (!model) return nullptr;
    ModelIndex& ix = IndexOf(model);
    return ix.Find(ix.byName[static_cast<int>(kind)], name);
}

Element* RoleOwner(Element* role) { return HeldBy(role); }

std::vector<Element*> RolesOwnedBy(Element* owner)
{
    std::vector<Element*> roles;
    Element* model = owner->ModelOf();
    if (!model || !MayHold(*model, &ModelIndex::roles, IsRole)) return roles;
    ModelIndex& ix = IndexOf(model);
    // The candidates: roles that store the owner's uid, and those that give its name while some
    // role stands for its owner by name; each is kept when it resolves to the owner.
    for (const auto* list : {ModelIndex::Of(ix.rolesByOwnerUid, owner->uid),
                             ix.rolesByName ? ModelIndex::Of(ix.rolesBySupplier, owner->name) : nullptr})
        if (list)
            for (Element* r : *list)
                if (std::find(roles.begin(), roles.end(), r) == roles.end() && HeldNow(ix, r) == owner) roles.push_back(r);
    std::sort(roles.begin(), roles.end(), [](Element* a, Element* b) { return a->order < b->order; });
    return roles;
}

Element* LinkClassOf(Element* association)
{
    Element* model = association->ModelOf();
    return model ? LinkClassIn(IndexOf(model), association) : nullptr;
}

bool IsLinkClass(Element* cls)
{
    Element* model = cls->ModelOf();
    if (!model || !MayHold(*model, &ModelIndex::linkClasses, IsLinkedAssociation)) return false;
    ModelIndex& ix = IndexOf(model);
    if (const auto* assocs = ModelIndex::Of(ix.assocsByLink, cls->uid))
        for (Element* a : *assocs)
            if (LinkClassIn(ix, a) == cls) return true;
    return false;
}

} // namespace vemo
