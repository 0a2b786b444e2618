// The member tables of every interface the tool serves, and the handlers behind them.
// Each table lists one interface's members as DISPID, shape, name, result type, handler,
// parameter types and the field or list the handler serves.
#include <algorithm>

#include "platform/tool/element.h"
#include "platform/tool/units.h"

namespace vemo {

namespace {

Element& Self(Call& c)
{
    return static_cast<Element&>(c.self);
}

int Slot(Call& c)
{
    return c.member.arg;
}

// --- Members every element has ------------------------------------------------------------

void GetName(Call& c) { c.Return(Self(c).name); }
void PutName(Call& c)
{
    Self(c).name = c.arg[0].s;
    ModelChanged();
}
void SetUniqueID(Call& c)
{
    Self(c).uid = c.arg[0].s;
    ModelChanged();
    c.Return(true);
}
void GetUniqueID(Call& c) { c.Return(Self(c).uid); }

PropertySet* FindSet(Element& e, const std::string& name)
{
    for (auto& set : e.props)
        if (set.name == name) return &set;
    return nullptr;
}

void WritePropertyValue(Call& c)
{
    Element& e = Self(c);
    PropertySet* set = FindSet(e, c.arg[0].s);
    if (!set) {
        if (e.props.size() >= static_cast<size_t>(kMaxItems)) Raise(kErrLimit, c.What() + ": too many property sets.");
        e.props.push_back({c.arg[0].s, {}});
        set = &e.props.back();
    }
    for (auto& p : set->props)
        if (p.name == c.arg[1].s) {
            p.value = c.arg[2].s;
            c.Return(true);
            return;
        }
    if (set->props.size() >= static_cast<size_t>(kMaxItems)) Raise(kErrLimit, c.What() + ": too many properties.");
    set->props.push_back({c.arg[1].s, c.arg[2].s});
    c.Return(true);
}

void ReadPropertyValue(Call& c)
{
    PropertySet* set = FindSet(Self(c), c.arg[0].s);
    if (set)
        for (auto& p : set->props)
            if (p.name == c.arg[1].s) {
                c.Return(p.value);
                return;
            }
    c.Return("");
}

void GetPropertySet(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<PropertyCollection>(e.inst);
    if (PropertySet* set = FindSet(e, c.arg[0].s)) coll->props = set->props;
    c.Return(coll);
}

void GetPropertySetNames(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<StringCollection>(e.inst);
    for (auto& set : e.props) coll->strings.push_back(set.name);
    c.Return(coll);
}

void GetDocumentation(Call& c) { c.Return(Self(c).doc); }
void PutDocumentation(Call& c) { Self(c).doc = c.arg[0].s; }
void GetStereotype(Call& c) { c.Return(Self(c).stereotype); }
void PutStereotype(Call& c) { Self(c).stereotype = c.arg[0].s; }

void GetExternalDocuments(Call& c)
{
    Element& e = Self(c);
    c.Return(Make<ExtDocCollection>(Ref<Element>(&e)));
}

void AddExternalDocument(Call& c)
{
    Element& e = Self(c);
    short kind = c.arg[1].i;
    if (kind != 1 && kind != 2)
        Raise(kErrType, c.What() + ": the kind must be 1 (a file) or 2 (a link), not " + std::to_string(kind) + ".");
    if (e.extdocs.size() >= static_cast<size_t>(kMaxItems))
        Raise(kErrLimit, c.What() + ": an element cannot hold more than 32767 external documents.");
    auto doc = Make<ExternalDocument>(e.inst, &e, kind == 2, c.arg[0].s);
    e.extdocs.push_back(doc);
    c.Return(doc);
}

void DeleteExternalDocument(Call& c)
{
    Element& e = Self(c);
    ToolObject* target = FromDispatch(c.arg[0].d);
    for (auto it = e.extdocs.begin(); it != e.extdocs.end(); ++it)
        if (it->get() == target) {
            (*it)->owner = nullptr;
            (*it)->gone = true;
            e.extdocs.erase(it);
            c.Return(true);
            return;
        }
    c.Return(false);
}

void OpenSpecification(Call& c)
{
    Element& e = Self(c);
    Inform(std::string("Specification of the ") + e.def().caption + " \"" + e.name + "\"\nUnique id: " + e.uid +
           "\nStereotype: " + e.stereotype + "\nDocumentation:\n" + e.doc);
    c.Return(true);
}

// --- Fields and lists -----------------------------------------------------------------------

void GetStr(Call& c) { c.Return(Self(c).vals[Slot(c)].s); }
void PutStr(Call& c)
{
    Self(c).vals[Slot(c)].s = c.arg[0].s;
    ModelChanged(); // supplier names and class names are looked up by the index
}
void GetBool(Call& c) { c.Return(Self(c).vals[Slot(c)].n != 0); }
void PutBool(Call& c) { Self(c).vals[Slot(c)].n = c.arg[0].b ? 1 : 0; }
void GetEnum(Call& c)
{
    Element& e = Self(c);
    c.Return(Make<EnumValue>(Ref<Element>(&e), Slot(c)));
}

// A snapshot of one child list: later additions and removals do not show in it.
void GetList(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    for (auto& child : e.lists[static_cast<size_t>(Slot(c))]) coll->items.emplace_back(child.get());
    c.Return(coll);
}

// A list that follows later removals (a role's keys).
void GetLiveList(Call& c)
{
    Element& e = Self(c);
    c.Return(Make<ListCollection>(Ref<Element>(&e), Slot(c)));
}

// The one element of a list that holds exactly one (a root subsystem, a deployment diagram).
void GetOnly(Call& c)
{
    auto& list = Self(c).lists[static_cast<size_t>(Slot(c))];
    c.Return(list.empty() ? nullptr : static_cast<ToolObject*>(list.front().get()));
}

// Creates a child named by the first argument at the end of the list the row names.
Element* AddNamed(Call& c, int pos = -1)
{
    Element& e = Self(c);
    int list = Slot(c);
    Element* child = e.Adopt(list, NewElement(e.inst, e.def().lists[list].kind, c.arg[0].s), pos);
    return child;
}
void AddChild(Call& c) { c.Return(AddNamed(c)); }

// --- Model ---------------------------------------------------------------------------------

void GetModelFileName(Call& c) { c.Return(Self(c).file); }
void GetRootCategory(Call& c)
{
    auto& roots = Self(c).lists[L::ModRootCategories];
    c.Return(roots.empty() ? nullptr : static_cast<ToolObject*>(roots[0].get()));
}
void GetSecondRootCategory(Call& c)
{
    auto& roots = Self(c).lists[L::ModRootCategories];
    c.Return(roots.size() < 2 ? nullptr : static_cast<ToolObject*>(roots[1].get()));
}

void Collect(Element* e, Kind kind, SnapshotCollection& out)
{
    if (e->kind == kind) {
        if (out.items.size() < static_cast<size_t>(kMaxItems)) out.items.emplace_back(e);
        ++out.total;
    }
    for (auto& list : e->lists)
        for (auto& child : list) Collect(child.get(), kind, out);
}

// A model-wide list of every element of one kind: only counted, so at most 32,767 are listed.
void ListAll(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    Collect(&e, static_cast<Kind>(Slot(c)), *coll);
    c.Return(coll);
}

// --- Category and subsystem: units ------------------------------------------------------------

void IsRootPackage(Call& c)
{
    Element* p = Self(c).parent;
    c.Return(p != nullptr && p->kind == Kind::Model);
}
void IsControlled(Call& c) { c.Return(Self(c).controlled); }
void IsLoaded(Call& c) { c.Return(Self(c).loaded); }
void GetFileName(Call& c) { c.Return(Self(c).controlled ? Self(c).file : std::string()); }
void MakeControlledUnit(Call& c) { c.Return(MakeUnit(Self(c), c.arg[0].s)); }
void ReloadUnit(Call& c) { c.Return(ReloadUnitFromFile(Self(c))); }
void SaveUnit(Call& c)
{
    Element& e = Self(c);
    if (!e.controlled) Raise(kErrState, c.What() + ": the " + e.def().caption + " \"" + e.name + "\" is no unit.");
    c.Return(SaveUnitTo(e, e.file));
}
void SaveUnitAs(Call& c)
{
    Element& e = Self(c);
    if (!e.controlled) Raise(kErrState, c.What() + ": the " + e.def().caption + " \"" + e.name + "\" is no unit.");
    bool ok = SaveUnitTo(e, c.arg[0].s);
    if (ok) e.file = c.arg[0].s;
    c.Return(ok);
}

void AddScenarioDiagram(Call& c)
{
    Element* d = AddNamed(c);
    d->vals[F::SdType].n = c.arg[1].i;
    c.Return(d);
}

// --- Class, attribute, operation, parameter ---------------------------------------------------

void AddOperation(Call& c)
{
    Element* op = AddNamed(c);
    op->vals[F::OpReturnType].s = c.arg[1].s;
    c.Return(op);
}

void AddAttribute(Call& c)
{
    Element* at = AddNamed(c);
    at->vals[F::AttType].s = c.arg[1].s;
    at->vals[F::AttInitValue].s = c.arg[2].s;
    c.Return(at);
}

// A parameter at a 1-based position: beyond the end it is appended, below 1 it goes first.
void AddPositionedParameter(Call& c)
{
    short pos = c.arg[3].i;
    Element* p = AddNamed(c, pos < 1 ? 0 : pos - 1);
    p->vals[F::ParType].s = c.arg[1].s;
    p->vals[F::ParInitValue].s = c.arg[2].s;
    c.Return(p);
}

// A relation whose supplier is named: name and supplier name from the two arguments.
void AddRelation(Call& c)
{
    Element* r = AddNamed(c);
    r->vals[0].s = c.arg[1].s; // the supplier name is the first field of every relation
    ModelChanged();
    c.Return(r);
}

void IsLinkClassCall(Call& c) { c.Return(IsLinkClass(&Self(c))); }

// The associations in which the class or use case owns a role.
void GetOwnAssociations(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    if (const std::vector<Element*>* roles = RolesOwnedBy(&e))
        for (Element* role : *roles) {
            Element* assoc = role->parent;
            if (!assoc) continue;
            bool seen = false;
            for (auto& item : coll->items) seen = seen || item.get() == assoc;
            if (!seen) coll->items.emplace_back(assoc);
        }
    c.Return(coll);
}

// Re-creates an association in the package that holds the class (for a nested class, its
// outermost class's package): role 1 is owned by the receiver, role 2 names the supplier.
void AddAssociation(Call& c)
{
    Element& owner = Self(c);
    Element* pkg = owner.parent;
    while (pkg && pkg->kind != Kind::Category) pkg = pkg->parent;
    if (!pkg) Raise(kErrState, c.What() + ": the " + owner.def().caption + " \"" + owner.name + "\" is in no package.");
    Element* assoc = pkg->Adopt(L::CatAssociations, NewElement(owner.inst, Kind::Association, ""));
    Element* r1 = assoc->Adopt(L::AscRoles, NewElement(owner.inst, Kind::Role, ""));
    r1->vals[F::RolSupplierName].s = owner.name;
    r1->refs.assign(1, owner.uid);
    Element* r2 = assoc->Adopt(L::AscRoles, NewElement(owner.inst, Kind::Role, c.arg[0].s));
    r2->vals[F::RolSupplierName].s = c.arg[1].s;
    ModelChanged();
    c.Return(assoc);
}

void GetStateMachine(Call& c) { GetOnly(c); }

void CreateStateMachine(Call& c)
{
    Element& e = Self(c);
    auto& list = e.lists[static_cast<size_t>(Slot(c))];
    if (list.empty()) e.Adopt(Slot(c), NewElement(e.inst, Kind::StateMachine, "State/Activity Model"));
}

Element* ModuleArg(Call& c)
{
    ToolObject* o = FromDispatch(c.arg[0].d);
    Element* m = dynamic_cast<Element*>(o);
    if (o && (!m || m->kind != Kind::Module)) Raise(kErrWrongObject, c.What() + ": the argument is no module.");
    return m;
}

void GetAssignedModules(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    Element* model = e.ModelOf();
    for (auto& uid : e.refs) {
        Element* m = FindByUid(model, uid);
        if (m && m->kind == Kind::Module) coll->items.emplace_back(m);
    }
    c.Return(coll);
}

void AddAssignedModule(Call& c)
{
    Element& e = Self(c);
    Element* m = ModuleArg(c);
    if (!m) return;
    if (std::find(e.refs.begin(), e.refs.end(), m->uid) != e.refs.end()) return;
    if (e.refs.size() >= static_cast<size_t>(kMaxItems)) Raise(kErrLimit, c.What() + ": too many assigned modules.");
    e.refs.push_back(m->uid);
}

void RemoveAssignedModule(Call& c)
{
    Element& e = Self(c);
    Element* m = ModuleArg(c);
    if (!m) return;
    auto it = std::find(e.refs.begin(), e.refs.end(), m->uid);
    if (it != e.refs.end()) e.refs.erase(it);
}

// --- Small objects ------------------------------------------------------------------------------

void DocGetPath(Call& c)
{
    auto& d = static_cast<ExternalDocument&>(c.self);
    c.Return(d.link ? std::string() : d.text);
}
void DocGetLink(Call& c)
{
    auto& d = static_cast<ExternalDocument&>(c.self);
    c.Return(d.link ? d.text : std::string());
}
void DocIsLink(Call& c) { c.Return(static_cast<ExternalDocument&>(c.self).link); }

void EnumGetValue(Call& c)
{
    auto& v = static_cast<EnumValue&>(c.self);
    c.Return(v.owner->vals[v.field].n);
}
void EnumSetValue(Call& c)
{
    auto& v = static_cast<EnumValue&>(c.self);
    v.owner->vals[v.field].n = c.arg[0].i;
}
void EnumGetName(Call& c)
{
    auto& v = static_cast<EnumValue&>(c.self);
    EnumKind en = v.owner->def().fields[v.field].en;
    c.Return(EnumName(v.owner->ModelOf(), en, v.owner->vals[v.field].n));
}

void PropGetName(Call& c) { c.Return(static_cast<PropertyObject&>(c.self).prop.name); }
void PropGetValue(Call& c) { c.Return(static_cast<PropertyObject&>(c.self).prop.value); }

// Collections: the index runs from 1 to the count.
void CheckIndex(Call& c, short index, size_t count)
{
    if (index < 1 || static_cast<size_t>(index) > count)
        Raise(kErrIndex, c.What() + ": index " + std::to_string(index) + " is outside 1.." + std::to_string(count) + ".");
}
short CountOf(size_t n)
{
    return static_cast<short>(std::min(n, static_cast<size_t>(kMaxItems)));
}

void SnapCount(Call& c) { c.Return(CountOf(static_cast<SnapshotCollection&>(c.self).items.size())); }
void SnapItem(Call& c)
{
    auto& s = static_cast<SnapshotCollection&>(c.self);
    CheckIndex(c, c.arg[0].i, s.items.size());
    c.Return(s.items[static_cast<size_t>(c.arg[0].i - 1)]);
}

void LiveCount(Call& c)
{
    auto& l = static_cast<ListCollection&>(c.self);
    c.Return(CountOf(l.owner->lists[static_cast<size_t>(l.list)].size()));
}
void LiveItem(Call& c)
{
    auto& l = static_cast<ListCollection&>(c.self);
    auto& list = l.owner->lists[static_cast<size_t>(l.list)];
    CheckIndex(c, c.arg[0].i, list.size());
    c.Return(list[static_cast<size_t>(c.arg[0].i - 1)]);
}

void DocsCount(Call& c) { c.Return(CountOf(static_cast<ExtDocCollection&>(c.self).owner->extdocs.size())); }
void DocsItem(Call& c)
{
    auto& docs = static_cast<ExtDocCollection&>(c.self).owner->extdocs;
    CheckIndex(c, c.arg[0].i, docs.size());
    c.Return(docs[static_cast<size_t>(c.arg[0].i - 1)]);
}

void PropsCount(Call& c) { c.Return(CountOf(static_cast<PropertyCollection&>(c.self).props.size())); }
void PropsItem(Call& c)
{
    auto& s = static_cast<PropertyCollection&>(c.self);
    CheckIndex(c, c.arg[0].i, s.props.size());
    c.Return(Make<PropertyObject>(s.inst, s.props[static_cast<size_t>(c.arg[0].i - 1)]));
}

void StringsCount(Call& c) { c.Return(CountOf(static_cast<StringCollection&>(c.self).strings.size())); }
void StringsItem(Call& c)
{
    auto& s = static_cast<StringCollection&>(c.self);
    CheckIndex(c, c.arg[0].i, s.strings.size());
    c.Return(s.strings[static_cast<size_t>(c.arg[0].i - 1)]);
}

} // namespace

// --- The tables -------------------------------------------------------------------------------

// Members of every element: name, identity and named property sets.
#define VEMO_NAMED_MEMBERS                                                                       \
    {100, kGet, "GetName", tStr, GetName},                                                       \
    {100, kPut, "SetName", tStr, PutName},                                                       \
    {101, kMethod, "SetUniqueID", tBool, SetUniqueID, {tStr}},                                   \
    {102, kMethod, "GetUniqueID", tStr, GetUniqueID},                                            \
    {110, kMethod, "WritePropertyValue", tBool, WritePropertyValue, {tStr, tStr, tStr}},         \
    {119, kMethod, "ReadPropertyValue", tStr, ReadPropertyValue, {tStr, tStr}},                  \
    {123, kMethod, "GetPropertySet", tObj, GetPropertySet, {tStr}},                              \
    {130, kMethod, "GetPropertySetNames", tObj, GetPropertySetNames}

// ... and of the elements that also have documentation, a stereotype and external documents.
#define VEMO_ELEMENT_MEMBERS                                                                     \
    VEMO_NAMED_MEMBERS,                                                                          \
    {203, kGet, "GetDocumentation", tStr, GetDocumentation},                                     \
    {203, kPut, "SetDocumentation", tStr, PutDocumentation},                                     \
    {212, kGet, "GetStereotype", tStr, GetStereotype},                                           \
    {212, kPut, "SetStereotype", tStr, PutStereotype},                                           \
    {213, kGet, "GetExternalDocuments", tObj, GetExternalDocuments},                             \
    {214, kMethod, "AddExternalDocument", tObj, AddExternalDocument, {tStr, tShort}},            \
    {215, kMethod, "DeleteExternalDocument", tBool, DeleteExternalDocument, {tObj}},             \
    {216, kMethod, "OpenSpecification", tBool, OpenSpecification}

namespace {

Member kModel[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kMethod, "ListAll412", tObj, ListAll, {}, static_cast<int>(Kind::Class)},
    {417, kGet, "GetSecondRootCategory", tObj, GetSecondRootCategory},
    {418, kGet, "GetRootSubsystem", tObj, GetOnly, {}, L::ModRootSubsystem},
    {420, kGet, "GetDeploymentDiagram", tObj, GetOnly, {}, L::ModDeployment},
    {422, kGet, "GetRootCategory", tObj, GetRootCategory},
    {423, kMethod, "GetModelFileName", tStr, GetModelFileName},
    {424, kMethod, "AddProcessor", tObj, AddChild, {tStr}, L::ModProcessors},
    {426, kMethod, "AddDevice", tObj, AddChild, {tStr}, L::ModDevices},
    {432, kMethod, "ListAll432", tObj, ListAll, {}, static_cast<int>(Kind::Category)},
    {433, kMethod, "ListAll433", tObj, ListAll, {}, static_cast<int>(Kind::UseCase)},
    {434, kMethod, "ListAll434", tObj, ListAll, {}, static_cast<int>(Kind::Subsystem)},
    {435, kMethod, "ListAll435", tObj, ListAll, {}, static_cast<int>(Kind::Module)},
    {436, kMethod, "GetAllProcessors", tObj, GetList, {}, L::ModProcessors},
    {437, kMethod, "GetAllDevices", tObj, GetList, {}, L::ModDevices},
    {439, kMethod, "ListAll439", tObj, ListAll, {}, static_cast<int>(Kind::Association)},
};

Member kCategory[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetGlobal", tBool, GetBool, {}, F::CatGlobal},
    {412, kPut, "SetGlobal", tBool, PutBool, {}, F::CatGlobal},
    {413, kGet, "GetClasses", tObj, GetList, {}, L::CatClasses},
    {414, kGet, "GetCategories", tObj, GetList, {}, L::CatCategories},
    {416, kGet, "GetClassDiagrams", tObj, GetList, {}, L::CatClassDiagrams},
    {417, kGet, "GetAssociations", tObj, GetList, {}, L::CatAssociations},
    {418, kGet, "GetScenarioDiagrams", tObj, GetList, {}, L::CatScenarioDiagrams},
    {421, kMethod, "AddClass", tObj, AddChild, {tStr}, L::CatClasses},
    {422, kMethod, "AddClassDiagram", tObj, AddChild, {tStr}, L::CatClassDiagrams},
    {423, kMethod, "AddCategory", tObj, AddChild, {tStr}, L::CatCategories},
    {430, kMethod, "AddScenarioDiagram", tObj, AddScenarioDiagram, {tStr, tShort}, L::CatScenarioDiagrams},
    {438, kMethod, "IsLoaded", tBool, IsLoaded},
    {446, kGet, "GetUseCases", tObj, GetList, {}, L::CatUseCases},
    {448, kMethod, "AddUseCase", tObj, AddChild, {tStr}, L::CatUseCases},
    {621, kMethod, "IsRootPackage", tBool, IsRootPackage},
    {12433, kMethod, "IsControlled", tBool, IsControlled},
    {12434, kMethod, "MakeControlledUnit", tBool, MakeControlledUnit, {tStr}},
    {12436, kMethod, "ReloadUnit", tBool, ReloadUnit},
    {12438, kMethod, "IsModifiable", tBool, GetBool, {}, F::CatModifiable},
    {12441, kMethod, "GetFileName", tStr, GetFileName},
    {12442, kMethod, "SaveUnit", tBool, SaveUnit},
    {12443, kMethod, "SaveUnitAs", tBool, SaveUnitAs, {tStr}},
};

Member kClass[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetAbstract", tBool, GetBool, {}, F::ClsAbstract},
    {412, kPut, "SetAbstract", tBool, PutBool, {}, F::ClsAbstract},
    {413, kGet, "GetCardinality", tStr, GetStr, {}, F::ClsCardinality},
    {413, kPut, "SetCardinality", tStr, PutStr, {}, F::ClsCardinality},
    {414, kGet, "GetPersistence", tBool, GetBool, {}, F::ClsPersistence},
    {414, kPut, "SetPersistence", tBool, PutBool, {}, F::ClsPersistence},
    {416, kGet, "GetAttributes", tObj, GetList, {}, L::ClsAttributes},
    {417, kGet, "GetOperations", tObj, GetList, {}, L::ClsOperations},
    {418, kGet, "GetExportControl", tObj, GetEnum, {}, F::ClsExportControl},
    {419, kGet, "GetClassKind", tObj, GetEnum, {}, F::ClsClassKind},
    {420, kGet, "GetConcurrency", tObj, GetEnum, {}, F::ClsConcurrency},
    {421, kGet, "GetFundamentalType", tBool, GetBool, {}, F::ClsFundamental},
    {421, kPut, "SetFundamentalType", tBool, PutBool, {}, F::ClsFundamental},
    {422, kMethod, "GetHasRelationships", tObj, GetList, {}, L::ClsHas},
    {423, kMethod, "GetInheritRelations", tObj, GetList, {}, L::ClsInherits},
    {425, kMethod, "GetAssociations", tObj, GetOwnAssociations},
    {426, kMethod, "GetUsesRelations", tObj, GetList, {}, L::ClsUses},
    {427, kMethod, "AddOperation", tObj, AddOperation, {tStr, tStr}, L::ClsOperations},
    {428, kMethod, "AddAttribute", tObj, AddAttribute, {tStr, tStr, tStr}, L::ClsAttributes},
    {429, kMethod, "AddAssociation", tObj, AddAssociation, {tStr, tStr}},
    {430, kMethod, "AddHasRelationship", tObj, AddRelation, {tStr, tStr}, L::ClsHas},
    {431, kMethod, "AddUsesRelation", tObj, AddRelation, {tStr, tStr}, L::ClsUses},
    {437, kMethod, "AddInheritRelation", tObj, AddRelation, {tStr, tStr}, L::ClsInherits},
    {439, kMethod, "IsLinkClass", tBool, IsLinkClassCall},
    {446, kMethod, "GetNestedClasses", tObj, GetList, {}, L::ClsNested},
    {447, kMethod, "AddNestedClass", tObj, AddChild, {tStr}, L::ClsNested},
    {449, kGet, "GetSpace", tStr, GetStr, {}, F::ClsSpace},
    {449, kPut, "SetSpace", tStr, PutStr, {}, F::ClsSpace},
    {463, kGet, "GetStateMachine", tObj, GetStateMachine, {}, L::ClsStateMachine},
    {12491, kMethod, "GetAssignedModules", tObj, GetAssignedModules},
    {12522, kMethod, "AddAssignedModule", tNone, AddAssignedModule, {tObj}},
    {12526, kMethod, "RemoveAssignedModule", tNone, RemoveAssignedModule, {tObj}},
    {12598, kMethod, "CreateStateMachine", tNone, CreateStateMachine, {}, L::ClsStateMachine},
    {12666, kGet, "GetClassParameters", tObj, GetList, {}, L::ClsClassParams},
    {12667, kMethod, "AddClassParameter", tObj, AddPositionedParameter, {tStr, tStr, tStr, tShort}, L::ClsClassParams},
};

// Attributes, and the keys of a role, which are attributes too.
Member kAttribute[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetInitValue", tStr, GetStr, {}, F::AttInitValue},
    {412, kPut, "SetInitValue", tStr, PutStr, {}, F::AttInitValue},
    {413, kGet, "GetType", tStr, GetStr, {}, F::AttType},
    {413, kPut, "SetType", tStr, PutStr, {}, F::AttType},
    {414, kGet, "GetStatic", tBool, GetBool, {}, F::AttStatic},
    {414, kPut, "SetStatic", tBool, PutBool, {}, F::AttStatic},
    {415, kGet, "GetExportControl", tObj, GetEnum, {}, F::AttExportControl},
    {416, kGet, "GetContainment", tObj, GetEnum, {}, F::AttContainment},
    {417, kGet, "GetDerived", tBool, GetBool, {}, F::AttDerived},
    {417, kPut, "SetDerived", tBool, PutBool, {}, F::AttDerived},
};

Member kOperation[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetReturnType", tStr, GetStr, {}, F::OpReturnType},
    {412, kPut, "SetReturnType", tStr, PutStr, {}, F::OpReturnType},
    {413, kGet, "GetParameters", tObj, GetList, {}, L::OpParameters},
    {414, kGet, "GetExportControl", tObj, GetEnum, {}, F::OpExportControl},
    {415, kGet, "GetConcurrency", tObj, GetEnum, {}, F::OpConcurrency},
    {416, kMethod, "AddParameter", tObj, AddPositionedParameter, {tStr, tStr, tStr, tShort}, L::OpParameters},
    {418, kGet, "GetPreconditions", tStr, GetStr, {}, F::OpPreconditions},
    {418, kPut, "SetPreconditions", tStr, PutStr, {}, F::OpPreconditions},
    {419, kGet, "GetSemantics", tStr, GetStr, {}, F::OpSemantics},
    {419, kPut, "SetSemantics", tStr, PutStr, {}, F::OpSemantics},
    {420, kGet, "GetPostconditions", tStr, GetStr, {}, F::OpPostconditions},
    {420, kPut, "SetPostconditions", tStr, PutStr, {}, F::OpPostconditions},
    {421, kGet, "GetProtocol", tStr, GetStr, {}, F::OpProtocol},
    {421, kPut, "SetProtocol", tStr, PutStr, {}, F::OpProtocol},
    {422, kGet, "GetQualifications", tStr, GetStr, {}, F::OpQualifications},
    {422, kPut, "SetQualifications", tStr, PutStr, {}, F::OpQualifications},
    {423, kGet, "GetExceptions", tStr, GetStr, {}, F::OpExceptions},
    {423, kPut, "SetExceptions", tStr, PutStr, {}, F::OpExceptions},
    {424, kGet, "GetSize", tStr, GetStr, {}, F::OpSize},
    {424, kPut, "SetSize", tStr, PutStr, {}, F::OpSize},
    {425, kGet, "GetTime", tStr, GetStr, {}, F::OpTime},
    {425, kPut, "SetTime", tStr, PutStr, {}, F::OpTime},
};

// Parameters of an operation and class parameters of a class.
Member kParameter[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetConst", tBool, GetBool, {}, F::ParConst},
    {412, kPut, "SetConst", tBool, PutBool, {}, F::ParConst},
    {413, kGet, "GetType", tStr, GetStr, {}, F::ParType},
    {413, kPut, "SetType", tStr, PutStr, {}, F::ParType},
    {414, kGet, "GetInitValue", tStr, GetStr, {}, F::ParInitValue},
    {414, kPut, "SetInitValue", tStr, PutStr, {}, F::ParInitValue},
};

// Element kinds whose own members come with their interfaces later: the shared members only.
Member kPlainElement[] = {VEMO_ELEMENT_MEMBERS};
Member kDiagram[] = {VEMO_NAMED_MEMBERS};

Member kRole[] = {
    VEMO_ELEMENT_MEMBERS,
    {622, kGet, "GetKeys", tObj, GetLiveList, {}, L::RolKeys},
};

Member kSubsystem[] = {
    VEMO_ELEMENT_MEMBERS,
    {621, kMethod, "IsRootPackage", tBool, IsRootPackage},
    {12433, kMethod, "IsControlled", tBool, IsControlled},
    {12435, kMethod, "IsLoaded", tBool, IsLoaded},
    {12438, kMethod, "IsModifiable", tBool, GetBool, {}, F::SubModifiable},
    {12441, kMethod, "GetFileName", tStr, GetFileName},
};

Member kExternalDocument[] = {
    {1, kGet, "GetPath", tStr, DocGetPath},
    {2, kGet, "GetLink", tStr, DocGetLink},
    {4, kMethod, "IsLink", tBool, DocIsLink},
};

Member kEnumValue[] = {
    {202, kGet, "GetValue", tShort, EnumGetValue},
    {202, kPut, "SetValue", tShort, EnumSetValue},
    {203, kGet, "GetName", tStr, EnumGetName},
};

Member kProperty[] = {
    {202, kGet, "GetName", tStr, PropGetName},
    {203, kGet, "GetValue", tStr, PropGetValue},
};

Member kSnapshotCollection[] = {
    {202, kGet, "GetCount", tShort, SnapCount},
    {203, kMethod, "GetItem", tObj, SnapItem, {tShort}},
};
Member kListCollection[] = {
    {202, kGet, "GetCount", tShort, LiveCount},
    {203, kMethod, "GetItem", tObj, LiveItem, {tShort}},
};
Member kExtDocCollection[] = {
    {202, kGet, "GetCount", tShort, DocsCount},
    {203, kMethod, "GetItem", tObj, DocsItem, {tShort}},
};
Member kPropertyCollection[] = {
    {202, kGet, "GetCount", tShort, PropsCount},
    {203, kMethod, "GetItem", tObj, PropsItem, {tShort}},
};
Member kStringCollection[] = {
    {50, kGet, "GetCount", tShort, StringsCount},
    {51, kMethod, "GetString", tStr, StringsItem, {tShort}},
};

VEMO_INTERFACE(iModel, "IVemoModel", kModel);
VEMO_INTERFACE(iCategory, "IVemoCategory", kCategory);
VEMO_INTERFACE(iClass, "IVemoClass", kClass);
VEMO_INTERFACE(iAttribute, "IVemoAttribute", kAttribute);
VEMO_INTERFACE(iOperation, "IVemoOperation", kOperation);
VEMO_INTERFACE(iParameter, "IVemoParameter", kParameter);
VEMO_INTERFACE(iHas, "IVemoHasRelationship", kPlainElement);
VEMO_INTERFACE(iInherit, "IVemoInheritRelation", kPlainElement);
VEMO_INTERFACE(iUses, "IVemoUsesRelation", kPlainElement);
VEMO_INTERFACE(iAssociation, "IVemoAssociation", kPlainElement);
VEMO_INTERFACE(iRole, "IVemoRole", kRole);
VEMO_INTERFACE(iUseCase, "IVemoUseCase", kPlainElement);
VEMO_INTERFACE(iClassDiagram, "IVemoClassDiagram", kDiagram);
VEMO_INTERFACE(iScenarioDiagram, "IVemoScenarioDiagram", kDiagram);
VEMO_INTERFACE(iStateMachine, "IVemoStateMachine", kDiagram);
VEMO_INTERFACE(iSubsystem, "IVemoSubsystem", kSubsystem);
VEMO_INTERFACE(iModule, "IVemoModule", kPlainElement);
VEMO_INTERFACE(iDeploymentDiagram, "IVemoDeploymentDiagram", kDiagram);
VEMO_INTERFACE(iProcessor, "IVemoProcessor", kPlainElement);
VEMO_INTERFACE(iDevice, "IVemoDevice", kPlainElement);
VEMO_INTERFACE(iExternalDocument, "IVemoExternalDocument", kExternalDocument);
VEMO_INTERFACE(iEnumValue, "IVemoEnumValue", kEnumValue);
VEMO_INTERFACE(iProperty, "IVemoProperty", kProperty);
VEMO_INTERFACE(iSnapshotCollection, "IVemoItemCollection", kSnapshotCollection);
VEMO_INTERFACE(iListCollection, "IVemoItemCollection", kListCollection);
VEMO_INTERFACE(iExtDocCollection, "IVemoItemCollection", kExtDocCollection);
VEMO_INTERFACE(iPropertyCollection, "IVemoPropertyCollection", kPropertyCollection);
VEMO_INTERFACE(iStringCollection, "IVemoStringCollection", kStringCollection);

// --- Element kinds: their fields and child lists, as the model file names them ----------------

const FieldDef fCategory[] = {{"global", fBool}, {"modifiable", fBool, eNone, 1}};
const FieldDef fClass[] = {{"abstract", fBool},          {"cardinality", fStr},
                           {"persistence", fBool},       {"space", fStr},
                           {"fundamental", fBool},       {"exportControl", fEnum, eExportControl},
                           {"classKind", fEnum, eClassKind}, {"concurrency", fEnum, eConcurrency}};
const FieldDef fAttribute[] = {{"initValue", fStr}, {"type", fStr},
                               {"static", fBool},   {"derived", fBool},
                               {"exportControl", fEnum, eExportControl}, {"containment", fEnum, eContainment}};
const FieldDef fOperation[] = {{"returnType", fStr},     {"preconditions", fStr}, {"semantics", fStr},
                               {"postconditions", fStr}, {"protocol", fStr},      {"qualifications", fStr},
                               {"exceptions", fStr},     {"size", fStr},          {"time", fStr},
                               {"exportControl", fEnum, eExportControl}, {"concurrency", fEnum, eConcurrency}};
const FieldDef fParameter[] = {{"const", fBool}, {"type", fStr}, {"initValue", fStr}};
const FieldDef fHas[] = {{"supplierName", fStr}, {"clientCardinality", fStr}, {"supplierCardinality", fStr},
                         {"static", fBool}, {"exportControl", fEnum, eExportControl}, {"containment", fEnum, eContainment}};
const FieldDef fInherit[] = {{"supplierName", fStr}, {"virtual", fBool}, {"friendshipRequired", fBool},
                             {"exportControl", fEnum, eExportControl}};
const FieldDef fUses[] = {{"supplierName", fStr}, {"clientCardinality", fStr}, {"supplierCardinality", fStr},
                          {"involvesFriendship", fBool}, {"exportControl", fEnum, eExportControl}};
const FieldDef fAssociation[] = {{"derived", fBool}};
const FieldDef fRole[] = {{"supplierName", fStr}, {"aggregate", fBool},   {"static", fBool},
                          {"navigable", fBool},   {"cardinality", fStr},  {"constraints", fStr},
                          {"exportControl", fEnum, eExportControl}, {"containment", fEnum, eContainment}};
const FieldDef fUseCase[] = {{"abstract", fBool}, {"rank", fStr}};
const FieldDef fClassDiagram[] = {{"useCaseDiagram", fBool}};
const FieldDef fScenarioDiagram[] = {{"type", fShort}};
const FieldDef fSubsystem[] = {{"q429", fBool}, {"modifiable", fBool, eNone, 1}};
const FieldDef fModule[] = {{"path", fStr}, {"declarations", fStr}, {"language", fStr}};
const FieldDef fProcessor[] = {{"characteristics", fStr}, {"scheduling", fEnum, eScheduling}};
const FieldDef fDevice[] = {{"characteristics", fStr}};

const ListDef lModel[] = {{"root packages", Kind::Category, 2},
                          {"root subsystems", Kind::Subsystem, 1},
                          {"deployment diagrams", Kind::DeploymentDiagram, 1},
                          {"processors", Kind::Processor},
                          {"devices", Kind::Device}};
const ListDef lCategory[] = {{"packages", Kind::Category},        {"class diagrams", Kind::ClassDiagram},
                             {"scenario diagrams", Kind::ScenarioDiagram}, {"classes", Kind::Class},
                             {"associations", Kind::Association}, {"use cases", Kind::UseCase}};
const ListDef lClass[] = {{"attributes", Kind::Attribute}, {"has relationships", Kind::Has},
                          {"operations", Kind::Operation}, {"inherit relations", Kind::Inherit},
                          {"uses relations", Kind::Uses},  {"nested classes", Kind::Class},
                          {"class parameters", Kind::ClassParam}, {"state machines", Kind::StateMachine, 1}};
const ListDef lOperation[] = {{"parameters", Kind::Parameter}};
const ListDef lAssociation[] = {{"roles", Kind::Role, 2}};
const ListDef lRole[] = {{"keys", Kind::Key}};
const ListDef lUseCase[] = {{"inherit relations", Kind::Inherit}, {"class diagrams", Kind::ClassDiagram},
                            {"scenario diagrams", Kind::ScenarioDiagram}, {"state machines", Kind::StateMachine, 1}};
const ListDef lSubsystem[] = {{"subsystems", Kind::Subsystem}, {"modules", Kind::Module}};

#define VEMO_FIELDS(a) a, static_cast<int>(std::size(a))
#define VEMO_NO_FIELDS nullptr, 0

const KindDef kKinds[kKindCount] = {
    {"Model", "model", &iModel, VEMO_NO_FIELDS, VEMO_FIELDS(lModel)},
    {"Class_Category", "package", &iCategory, VEMO_FIELDS(fCategory), VEMO_FIELDS(lCategory)},
    {"Class", "class", &iClass, VEMO_FIELDS(fClass), VEMO_FIELDS(lClass)},
    {"Attribute", "attribute", &iAttribute, VEMO_FIELDS(fAttribute), VEMO_NO_FIELDS},
    {"Operation", "operation", &iOperation, VEMO_FIELDS(fOperation), VEMO_FIELDS(lOperation)},
    {"Parameter", "parameter", &iParameter, VEMO_FIELDS(fParameter), VEMO_NO_FIELDS},
    {"ClassParameter", "class parameter", &iParameter, VEMO_FIELDS(fParameter), VEMO_NO_FIELDS},
    {"HasRelationship", "has relationship", &iHas, VEMO_FIELDS(fHas), VEMO_NO_FIELDS},
    {"InheritRelation", "inherit relation", &iInherit, VEMO_FIELDS(fInherit), VEMO_NO_FIELDS},
    {"UsesRelation", "uses relation", &iUses, VEMO_FIELDS(fUses), VEMO_NO_FIELDS},
    {"Association", "association", &iAssociation, VEMO_FIELDS(fAssociation), VEMO_FIELDS(lAssociation)},
    {"Role", "role", &iRole, VEMO_FIELDS(fRole), VEMO_FIELDS(lRole)},
    {"Key", "key", &iAttribute, VEMO_FIELDS(fAttribute), VEMO_NO_FIELDS},
    {"UseCase", "use case", &iUseCase, VEMO_FIELDS(fUseCase), VEMO_FIELDS(lUseCase)},
    {"ClassDiagram", "class diagram", &iClassDiagram, VEMO_FIELDS(fClassDiagram), VEMO_NO_FIELDS},
    {"ScenarioDiagram", "scenario diagram", &iScenarioDiagram, VEMO_FIELDS(fScenarioDiagram), VEMO_NO_FIELDS},
    {"StateMachine", "state machine", &iStateMachine, VEMO_NO_FIELDS, VEMO_NO_FIELDS},
    {"SubSystem", "subsystem", &iSubsystem, VEMO_FIELDS(fSubsystem), VEMO_FIELDS(lSubsystem)},
    {"Module", "module", &iModule, VEMO_FIELDS(fModule), VEMO_NO_FIELDS},
    {"DeploymentDiagram", "deployment diagram", &iDeploymentDiagram, VEMO_NO_FIELDS, VEMO_NO_FIELDS},
    {"Processor", "processor", &iProcessor, VEMO_FIELDS(fProcessor), VEMO_NO_FIELDS},
    {"Device", "device", &iDevice, VEMO_FIELDS(fDevice), VEMO_NO_FIELDS},
};

} // namespace

const KindDef& Def(Kind k)
{
    return kKinds[static_cast<int>(k)];
}

int ListFor(Kind parent, Kind child)
{
    const KindDef& d = Def(parent);
    for (int i = 0; i < d.nLists; ++i)
        if (d.lists[i].kind == child) return i;
    return -1;
}

bool KindFromFileName(const std::string& name, Kind* kind)
{
    for (int i = 0; i < kKindCount; ++i)
        if (name == kKinds[i].fileKind) {
            *kind = static_cast<Kind>(i);
            return true;
        }
    return false;
}

const Interface& ExternalDocument::Iface() const { return iExternalDocument; }
const Interface& EnumValue::Iface() const { return iEnumValue; }
const Interface& PropertyObject::Iface() const { return iProperty; }
const Interface& SnapshotCollection::Iface() const { return iSnapshotCollection; }
const Interface& ListCollection::Iface() const { return iListCollection; }
const Interface& ExtDocCollection::Iface() const { return iExtDocCollection; }
const Interface& PropertyCollection::Iface() const { return iPropertyCollection; }
const Interface& StringCollection::Iface() const { return iStringCollection; }

} // namespace vemo
