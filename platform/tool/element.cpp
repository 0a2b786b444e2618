// Elements, unique ids, enumerations and the model-wide lookups.
#include "platform/tool/element.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <unordered_map>
#include <unistd.h>

namespace vemo {

namespace {
long g_version = 1;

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
};
} // namespace

struct ModelIndex {
    long version = 0;
    std::unordered_map<std::string, Element*> byUid;
    std::unordered_map<std::string, Element*> byName[kKindCount];
    std::unordered_map<Element*, std::vector<Element*>> rolesOf; // owner -> its roles, in model order
    std::unordered_map<Element*, bool> linkClasses;
};

void ModelChanged()
{
    ++g_version;
}

Element::Element(Instance i, Kind k) : ToolObject(std::move(i)), kind(k)
{
    const KindDef& d = Def(k);
    vals.resize(static_cast<size_t>(d.nFields));
    for (int f = 0; f < d.nFields; ++f) vals[static_cast<size_t>(f)].n = d.fields[f].def;
    lists.resize(static_cast<size_t>(d.nLists));
}

Element::~Element()
{
    for (auto& doc : extdocs) doc->owner = nullptr;
    for (auto& list : lists)
        for (auto& child : list) child->parent = nullptr;
}

Element* Element::ModelOf()
{
    Element* e = this;
    while (e->parent) e = e->parent;
    return e->kind == Kind::Model ? e : nullptr;
}

Element* Element::Adopt(int list, Ref<Element> child, int pos)
{
    auto& l = lists[static_cast<size_t>(list)];
    const ListDef& ld = def().lists[list];
    if (static_cast<int>(l.size()) >= ld.max)
        Raise(kErrLimit, std::string("The ") + def().caption + " \"" + name + "\" cannot hold more than " +
                             std::to_string(ld.max) + " " + ld.what + ".");
    child->parent = this;
    Element* c = child.get();
    if (pos < 0 || pos >= static_cast<int>(l.size())) l.push_back(std::move(child));
    else l.insert(l.begin() + pos, std::move(child));
    ModelChanged();
    return c;
}

void Element::TakeContents(Element& from)
{
    name = std::move(from.name);
    uid = std::move(from.uid);
    stereotype = std::move(from.stereotype);
    doc = std::move(from.doc);
    vals = std::move(from.vals);
    for (auto& d : extdocs) {
        d->owner = nullptr;
        d->gone = true;
    }
    extdocs = std::move(from.extdocs);
    for (auto& d : extdocs) d->owner = this;
    props = std::move(from.props);
    refs = std::move(from.refs);
    for (auto& list : lists)
        for (auto& child : list) child->parent = nullptr;
    lists = std::move(from.lists);
    for (auto& list : lists)
        for (auto& child : list) child->parent = this;
    from.lists.assign(static_cast<size_t>(from.def().nLists), {});
    from.vals.assign(static_cast<size_t>(from.def().nFields), {});
    ModelChanged();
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

Ref<Element> NewElement(const Instance& inst, Kind kind, const std::string& name)
{
    Ref<Element> e(new Element(inst, kind));
    e->name = name;
    e->uid = FreshUid();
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
    if (model && static_cast<size_t>(en) < model->enumTables.size() && !model->enumTables[en].empty()) {
        for (auto& entry : model->enumTables[en])
            if (entry.first == value) return entry.second;
        return "";
    }
    const EnumTable& t = kEnums[en];
    for (size_t i = 0; i < t.count; ++i)
        if (t.entries[i].value == value) return t.entries[i].name;
    return "";
}

namespace {
void IndexTree(ModelIndex& ix, Element* e, std::vector<Element*>& roles)
{
    if (!e->uid.empty()) ix.byUid.emplace(e->uid, e);
    ix.byName[static_cast<int>(e->kind)].emplace(e->name, e);
    if (e->kind == Kind::Role) roles.push_back(e);
    for (auto& list : e->lists)
        for (auto& child : list) IndexTree(ix, child.get(), roles);
}

Element* StoredOwner(ModelIndex& ix, Element* role)
{
    if (role->refs.empty() || role->refs[0].empty()) return nullptr;
    auto it = ix.byUid.find(role->refs[0]);
    if (it == ix.byUid.end()) return nullptr;
    Element* o = it->second;
    return o->kind == Kind::Class || o->kind == Kind::UseCase ? o : nullptr;
}

Element* OwnerByName(ModelIndex& ix, Element* role)
{
    const std::string& n = role->vals[F::RolSupplierName].s;
    for (Kind k : {Kind::Class, Kind::UseCase}) {
        auto& m = ix.byName[static_cast<int>(k)];
        auto it = m.find(n);
        if (it != m.end()) return it->second;
    }
    return nullptr;
}
} // namespace

ModelIndex& IndexOf(Element* model)
{
    if (!model->index) model->index = std::make_unique<ModelIndex>();
    ModelIndex& ix = *model->index;
    if (ix.version == g_version) return ix;
    ix.byUid.clear();
    for (auto& m : ix.byName) m.clear();
    ix.rolesOf.clear();
    ix.linkClasses.clear();
    std::vector<Element*> roles;
    IndexTree(ix, model, roles);
    for (Element* role : roles) {
        Element* owner = StoredOwner(ix, role);
        if (!owner) owner = OwnerByName(ix, role);
        if (owner) ix.rolesOf[owner].push_back(role);
        Element* assoc = role->parent;
        if (assoc && !assoc->refs.empty()) {
            auto it = ix.byUid.find(assoc->refs[0]);
            if (it != ix.byUid.end()) ix.linkClasses[it->second] = true;
        }
    }
    ix.version = g_version;
    return ix;
}

Element* FindByUid(Element* model, const std::string& uid)
{
    if (!model || uid.empty()) return nullptr;
    ModelIndex& ix = IndexOf(model);
    auto it = ix.byUid.find(uid);
    return it == ix.byUid.end() ? nullptr : it->second;
}

Element* FindByName(Element* model, Kind kind, const std::string& name)
{
    if (!model) return nullptr;
    auto& m = IndexOf(model).byName[static_cast<int>(kind)];
    auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

Element* RoleOwner(Element* role)
{
    Element* model = role->ModelOf();
    if (!model) return nullptr;
    ModelIndex& ix = IndexOf(model);
    Element* owner = StoredOwner(ix, role);
    return owner ? owner : OwnerByName(ix, role);
}

const std::vector<Element*>* RolesOwnedBy(Element* owner)
{
    Element* model = owner->ModelOf();
    if (!model) return nullptr;
    ModelIndex& ix = IndexOf(model);
    auto it = ix.rolesOf.find(owner);
    return it == ix.rolesOf.end() ? nullptr : &it->second;
}

bool IsLinkClass(Element* cls)
{
    Element* model = cls->ModelOf();
    return model && IndexOf(model).linkClasses.count(cls) != 0;
}

} // namespace vemo
