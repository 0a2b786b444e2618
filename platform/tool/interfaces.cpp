// The member tables of every interface the tool serves, and the handlers behind them.
// Each table lists one interface's members as DISPID, shape, name, result type, handler,
// parameter types and the field or list the handler serves.
#include <algorithm>
#include <array>

#include "platform/tool/element.h"
#include "platform/tool/units.h"

namespace vemo {

namespace {

// The cast is unchecked, so a handler that calls this belongs only in the table of an element's
// interface. Handlers for views, documents, enumerated values, properties and collections cast the
// receiver to their own class instead.
Element& Self(Call& c)
{
    return static_cast<Element&>(c.self);
}

// The last number of a table row. Its meaning belongs to the handler: a field slot for GetStr, a
// list slot for GetList, a Kind for ShowElement, a role's place for GetRole, an index into a
// view's geometry for ViewGet. A row that leaves it out should name a handler that does not read
// it.
int Slot(Call& c)
{
    return c.member.arg;
}

// --- Members every element has ------------------------------------------------------------

void GetName(Call& c) { c.Return(Self(c).name.view()); }
// The kinds that roles and relations can hold by reference. Only for these must a new name or id
// be passed on to the holders; for the other kinds the lookups by name and id are all that is
// told.
bool IsHeldKind(const Element& e) { return e.kind == Kind::Class || e.kind == Kind::UseCase; }
// What holds a class or use case keeps it through a new name or id.
void PutName(Call& c)
{
    Element& e = Self(c);
    // A null model means either a kind nobody holds or a detached element. In both cases the
    // linking steps are skipped and only the name itself and its lookup change.
    Element* model = IsHeldKind(e) ? e.ModelOf() : nullptr;
    // This has to come before the rename. Take a role that was read with the supplier name "A" and
    // no reference: here it comes to hold class "A", and after a rename to "B" it shows "B". Were
    // the name changed first, a search for "A" would no longer find the class.
    if (model) LinkAllByName(*model);
    // The old name is moved out rather than dropped, because the lookup has to be told which entry
    // to take the element from.
    Text old = std::move(e.name);
    e.name = c.arg[0].s;
    IndexRenamed(e, old);
    // Giving an element the name it already has tells no holder, since what they show is
    // unchanged.
    if (model && old != e.name) HeldRenamed(e);
}
// The order matters: the lookup by id is moved to the new id first, then whatever holds a class or
// use case is told the old id, so that references stored as ids go on naming this element. The
// answer is TRUE whenever the call returns.
void SetUniqueID(Call& c)
{
    Element& e = Self(c);
    Text old = std::move(e.uid);
    e.uid = c.arg[0].s;
    IndexReidentified(e, old);
    if (IsHeldKind(e)) HeldReidentified(e, old);
    c.Return(true);
}
void GetUniqueID(Call& c) { c.Return(Self(c).uid.view()); }

// One search for both the reading and the writing handlers. The return type follows the argument:
// a const vector gives a const PropertySet*, a changeable one a PropertySet*. The comparison is
// exact, and a missing set gives nullptr.
template <class Sets>
auto FindSet(Sets& sets, const std::string& name) -> decltype(&sets[0])
{
    for (auto& set : sets)
        if (set.name == name) return &set;
    return nullptr;
}

// Creates what is missing on the way: the set when the element has none of that name, then the
// property when the set has none. An existing property keeps its place and only takes the new
// value, so a name occurs once per set. Both limits raise instead of returning FALSE.
void WritePropertyValue(Call& c)
{
    auto& sets = Self(c).ChangeExtras().props;
    PropertySet* set = FindSet(sets, c.arg[0].s);
    if (!set) {
        if (sets.size() >= static_cast<size_t>(kMaxItems)) Raise(kErrLimit, c.What() + ": too many property sets.");
        sets.push_back({c.arg[0].s, {}});
        // The address is taken after push_back, which may move the whole vector. It stays valid
        // below because nothing more is added to the vector of sets.
        set = &sets.back();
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

// Reads through extras(), so asking for a property does not create extras for an element without
// them. A missing set, a missing property and a property whose value is empty all answer "".
void ReadPropertyValue(Call& c)
{
    const PropertySet* set = FindSet(Self(c).extras().props, c.arg[0].s);
    if (set)
        for (auto& p : set->props)
            if (p.name == c.arg[1].s) {
                c.Return(p.value);
                return;
            }
    c.Return("");
}

// The collection gets its own copy of the properties, so a later WritePropertyValue does not show
// in one already handed out. An unknown set name gives an empty collection rather than no object.
void GetPropertySet(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<PropertyCollection>(e.inst);
    if (const PropertySet* set = FindSet(e.extras().props, c.arg[0].s)) coll->props = set->props;
    c.Return(std::move(coll));
}

// The names come in the order in which the sets were added, copied at the time of the call. An
// element without extras gives an empty collection.
void GetPropertySetNames(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<StringCollection>(e.inst);
    for (auto& set : e.extras().props) coll->strings.push_back(set.name);
    c.Return(std::move(coll));
}

void GetDocumentation(Call& c) { c.Return(Self(c).doc.view()); }
void PutDocumentation(Call& c) { Self(c).doc = c.arg[0].s; }
void GetStereotype(Call& c) { c.Return(Self(c).stereotype.view()); }
void PutStereotype(Call& c) { Self(c).stereotype = c.arg[0].s; }

// The collection keeps the element alive and reads its document list anew on each request, so
// documents added or deleted later show in it.
void GetExternalDocuments(Call& c)
{
    Element& e = Self(c);
    c.Return(Make<ExtDocCollection>(Ref<Element>(&e)));
}

void AddExternalDocument(Call& c)
{
    Element& e = Self(c);
    // The kind is checked before ChangeExtras, so a wrong number raises without having made extras
    // for the element.
    short kind = c.arg[1].i;
    if (kind != 1 && kind != 2)
        Raise(kErrType, c.What() + ": the kind must be 1 (a file) or 2 (a link), not " + std::to_string(kind) + ".");
    auto& docs = e.ChangeExtras().extdocs;
    if (docs.size() >= static_cast<size_t>(kMaxItems))
        Raise(kErrLimit, c.What() + ": an element cannot hold more than 32767 external documents.");
    // The document points back to its element with a plain pointer, which does not keep the
    // element alive. That pointer therefore has to be cleared when the two part, as
    // DeleteExternalDocument does.
    auto doc = Make<ExternalDocument>(e.inst, &e, kind == 2, c.arg[0].s);
    docs.push_back(doc);
    c.Return(doc);
}

// Finds the document by identity, not by its text: two documents with the same path are told
// apart, and one that belongs to another element answers FALSE and stays where it is.
void DeleteExternalDocument(Call& c)
{
    auto& docs = Self(c).ChangeExtras().extdocs;
    ToolObject* target = FromDispatch(c.arg[0].d);
    for (auto it = docs.begin(); it != docs.end(); ++it)
        if (it->get() == target) {
            (*it)->owner = nullptr;
            (*it)->gone = true;
            // The erase comes after the marks because it may drop the last reference to the
            // document. It also invalidates the iterator, so the loop must end here.
            docs.erase(it);
            c.Return(true);
            return;
        }
    c.Return(false);
}

// Puts the caption, name, unique id, stereotype and documentation into one text and shows it.
// Empty values leave their label with nothing behind it. Nothing in the element changes.
void OpenSpecification(Call& c)
{
    Element& e = Self(c);
    Inform(std::string("Specification of the ") + e.def().caption + " \"" + e.name + "\"\nUnique id: " + e.uid +
           "\nStereotype: " + e.stereotype + "\nDocumentation:\n" + e.doc);
    c.Return(true);
}

// --- Fields and lists -----------------------------------------------------------------------

void GetStr(Call& c) { c.Return(Self(c).Str(Slot(c)).view()); }
// Only for texts that nothing else depends on. Supplier names, names and unique ids have handlers
// of their own, because links and lookups must follow them.
void PutStr(Call& c) { Self(c).Str(Slot(c)) = c.arg[0].s; }
// The supplier name of a role or relation: that of what it holds; a new one links it anew.
void GetSupplierName(Call& c) { c.Return(ShownSupplierName(Self(c)).view()); }
// Stores and links in one step. Writing the text field alone would leave a linked role or relation
// showing the name of the element it still holds.
void PutSupplierName(Call& c) { SetSupplierNameAndLink(Self(c), c.arg[0].s); }
void GetBool(Call& c) { c.Return(Self(c).Num(Slot(c)) != 0); }
// A bool shares the number store with the short and enum fields. It is written as 1 or 0, and
// GetBool takes any number but 0 as true.
void PutBool(Call& c) { Self(c).Num(Slot(c)) = c.arg[0].b ? 1 : 0; }
// Hands out an object rather than a number. The object remembers the element and the field slot,
// so a value set on it is written to this element, and two objects fetched for the same field see
// each other's changes.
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
    // Copies the shared list, which only shares its block until one side changes. A caller can
    // therefore loop over the snapshot and add to the element's list meanwhile without affecting
    // its own count or items.
    coll->list = e.lists[static_cast<size_t>(Slot(c))];
    c.Return(std::move(coll));
}

// A list that follows later removals (a role's keys).
void GetLiveList(Call& c)
{
    Element& e = Self(c);
    // Nothing is copied: the collection stores the owner and the slot and looks at the list again
    // on each call. It holds the owner by Ref, so the list outlives other references to the role.
    c.Return(Make<ListCollection>(Ref<Element>(&e), Slot(c)));
}

// The one element of a list that holds exactly one (a root subsystem, a deployment diagram).
void GetOnly(Call& c)
{
    // An empty list answers with no object, which is how a class without a state machine or a
    // model without a deployment diagram appears to the caller. The cast gives both arms of the
    // choice the type ToolObject*.
    auto& list = Self(c).lists[static_cast<size_t>(Slot(c))];
    c.Return(list.empty() ? nullptr : static_cast<ToolObject*>(list.front().get()));
}

// Creates a child named by the first argument at the end of the list the row names.
Element* AddNamed(Call& c, int pos = -1)
{
    // The row's list slot settles both where the child goes and what it is: slot ClsAttributes of
    // a class names Kind::Attribute in lClass. Adopt raises when the list is full, so the callers
    // below run on only with a child that has been added. The pointer returned stays valid through
    // the parent's list, which owns the child.
    Element& e = Self(c);
    int list = Slot(c);
    Element* child = e.Adopt(list, NewElement(e.inst, e.def().lists[list].kind, c.arg[0].s), pos);
    return child;
}
void AddChild(Call& c) { c.Return(AddNamed(c)); }

// --- Model ---------------------------------------------------------------------------------

void GetModelFileName(Call& c) { c.Return(Self(c).extras().file); }
// The model's list of root packages holds at most two. The first is this one and the second is
// served by GetSecondRootCategory, so their order in the list carries meaning.
void GetRootCategory(Call& c)
{
    auto& roots = Self(c).lists[L::ModRootCategories];
    c.Return(roots.empty() ? nullptr : static_cast<ToolObject*>(roots[0].get()));
}
// Needs two entries: with one root package, or none, the answer is no object.
void GetSecondRootCategory(Call& c)
{
    auto& roots = Self(c).lists[L::ModRootCategories];
    c.Return(roots.size() < 2 ? nullptr : static_cast<ToolObject*>(roots[1].get()));
}

// A model-wide list of every element of one kind: only counted, so at most 32,767 are listed.
void ListAll(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    // The reference is to a list the model keeps among its lookups, so it is copied into the
    // collection before anything can change the tree. The items hold references of their own and
    // stay usable if an element is removed later.
    const std::vector<Element*>& found = ElementsOfKind(e, static_cast<Kind>(Slot(c)));
    coll->items.reserve(found.size());
    for (Element* element : found) coll->items.emplace_back(element);
    c.Return(std::move(coll));
}

// --- Category and subsystem: units ------------------------------------------------------------

void IsRootPackage(Call& c)
{
    // Serves packages and subsystems alike: a root is one held directly by the model. One that is
    // detached has no parent and answers FALSE.
    Element* p = Self(c).parent;
    c.Return(p != nullptr && p->kind == Kind::Model);
}
void IsControlled(Call& c) { c.Return(Self(c).controlled); }
void IsLoaded(Call& c) { c.Return(Self(c).loaded); }
// The path counts only while the element is a unit. A package without a file of its own gives "",
// whatever its extras hold.
void GetFileName(Call& c) { c.Return(Self(c).controlled ? Self(c).extras().file : std::string()); }
void MakeControlledUnit(Call& c) { c.Return(MakeUnit(Self(c), c.arg[0].s)); }
void ReloadUnit(Call& c) { c.Return(ReloadUnitFromFile(Self(c))); }
void SaveUnit(Call& c)
{
    Element& e = Self(c);
    // A package or subsystem that is no unit has no file to write to, so this raises instead of
    // answering FALSE, which is left for a save that failed.
    if (!e.controlled) Raise(kErrState, c.What() + ": the " + e.def().caption + " \"" + e.name + "\" is no unit.");
    c.Return(SaveUnitTo(e, e.extras().file));
}
void SaveUnitAs(Call& c)
{
    Element& e = Self(c);
    if (!e.controlled) Raise(kErrState, c.What() + ": the " + e.def().caption + " \"" + e.name + "\" is no unit.");
    bool ok = SaveUnitTo(e, c.arg[0].s);
    // The new path is recorded only after the file was written. When saving fails, the unit keeps
    // its former file, and a later SaveUnit still goes there.
    if (ok) e.ChangeExtras().file = c.arg[0].s;
    c.Return(ok);
}

void AddScenarioDiagram(Call& c)
{
    // Shared by packages and use cases: each table's row names the list the diagram goes to. The
    // second argument is stored as the type number, unchecked.
    Element* d = AddNamed(c);
    d->Num(F::SdType) = c.arg[1].i;
    c.Return(d);
}

// --- Class, attribute, operation, parameter ---------------------------------------------------

void AddOperation(Call& c)
{
    Element* op = AddNamed(c);
    op->Str(F::OpReturnType) = c.arg[1].s;
    c.Return(op);
}

void AddAttribute(Call& c)
{
    // The arguments come as name, type, initial value, while the field slots run initial value
    // first. The slots are named here, so the two orders cannot be mixed up by position.
    Element* at = AddNamed(c);
    at->Str(F::AttType) = c.arg[1].s;
    at->Str(F::AttInitValue) = c.arg[2].s;
    c.Return(at);
}

// A parameter at a 1-based position: beyond the end it is appended, below 1 it goes first.
void AddPositionedParameter(Call& c)
{
    short pos = c.arg[3].i;
    // Turns the 1-based position into an index: 1 gives 0 and 3 gives 2. The test for positions
    // below 1 matters because 0 would otherwise become -1, which is the value by which Adopt
    // appends.
    Element* p = AddNamed(c, pos < 1 ? 0 : pos - 1);
    p->Str(F::ParType) = c.arg[1].s;
    p->Str(F::ParInitValue) = c.arg[2].s;
    c.Return(p);
}

// A relation whose supplier is named: name and supplier name from the two arguments.
void AddRelation(Call& c)
{
    // The relation joins its class or use case before it is linked. Linking by name searches the
    // model, and a new element reaches its model only through its parent.
    Element* r = AddNamed(c);
    SetSupplierNameAndLink(*r, c.arg[1].s);
    c.Return(r);
}

void IsLinkClassCall(Call& c) { c.Return(IsLinkClass(&Self(c))); }

// The associations in which the class or use case owns a role.
void GetOwnAssociations(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    // RolesOwnedBy lists roles, and one owner can own both roles of an association, as with a
    // class associated with itself. The inner search keeps such an association from being listed
    // twice.
    for (Element* role : RolesOwnedBy(&e)) {
            Element* assoc = role->parent;
            // A role outside any association has nothing to list and is passed over.
            if (!assoc) continue;
            bool seen = false;
            for (auto& item : coll->items) seen = seen || item.get() == assoc;
            if (!seen) coll->items.emplace_back(assoc);
        }
    c.Return(std::move(coll));
}

// Re-creates an association in the package that holds the class (for a nested class, its
// outermost class's package): role 1 is owned by the receiver, role 2 names the supplier.
void AddAssociation(Call& c)
{
    Element& owner = Self(c);
    // Climbs from the owner to the nearest package. For a class nested in a class nested in a
    // package that is two steps beyond the first parent. When the climb ends without a package it
    // raises, before anything was created.
    Element* pkg = owner.parent;
    while (pkg && pkg->kind != Kind::Category) pkg = pkg->parent;
    if (!pkg) Raise(kErrState, c.What() + ": the " + owner.def().caption + " \"" + owner.name + "\" is in no package.");
    // The association gets its package first, so that it and its roles are part of the model when
    // the second role is linked by name below.
    Element* assoc = pkg->Adopt(L::CatAssociations, NewElement(owner.inst, Kind::Association, ""));
    Ref<Element> r1 = NewElement(owner.inst, Kind::Role, "");
    // The first role is linked by hand instead of by name. Its owner is known exactly, and a
    // search by name could find another element with the same name earlier in the model. All three
    // values must agree: the shown name, the id in refs, and the linked mark that makes refs
    // count.
    r1->Str(F::RolSupplierName) = owner.name;
    r1->refs.assign(1, owner.uid);
    r1->linked = true;
    Ref<Element> r2 = NewElement(owner.inst, Kind::Role, c.arg[0].s);
    // The order of these two calls decides which role is which: GetRole reads place 0 as role 1
    // and place 1 as role 2.
    assoc->Adopt(L::AscRoles, r1);
    assoc->Adopt(L::AscRoles, r2);
    // Linked only once the role is in the tree, since the search by name needs the model. When
    // nothing has that name, the role keeps the text and holds nothing.
    SetSupplierNameAndLink(*r2, c.arg[1].s);
    c.Return(assoc);
}

void GetStateMachine(Call& c) { GetOnly(c); }

void CreateStateMachine(Call& c)
{
    Element& e = Self(c);
    auto& list = e.lists[static_cast<size_t>(Slot(c))];
    // A second call changes nothing, so the existing machine and its states are kept. Without the
    // test, Adopt would raise, because the list holds at most one.
    if (list.empty()) e.Adopt(Slot(c), NewElement(e.inst, Kind::StateMachine, "State/Activity Model"));
}

// Gives nullptr for no object, which both callers take as nothing to do, and raises for an element
// of another kind or an object that is no element.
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
        // The class stores the ids of its modules, not pointers. An id that no longer leads to an
        // element, or leads to one of another kind, is left out, so the collection can be shorter
        // than refs.
        Element* m = FindByUid(model, uid);
        if (m && m->kind == Kind::Module) coll->items.emplace_back(m);
    }
    c.Return(std::move(coll));
}

void AddAssignedModule(Call& c)
{
    Element& e = Self(c);
    Element* m = ModuleArg(c);
    if (!m) return;
    // Assigning a module twice is quietly ignored, so each id stands once in refs and
    // RemoveAssignedModule has a single entry to take out.
    if (std::find(e.refs.begin(), e.refs.end(), m->uid) != e.refs.end()) return;
    if (e.refs.size() >= static_cast<size_t>(kMaxItems)) Raise(kErrLimit, c.What() + ": too many assigned modules.");
    e.refs.push_back(m->uid);
}

void RemoveAssignedModule(Call& c)
{
    Element& e = Self(c);
    Element* m = ModuleArg(c);
    if (!m) return;
    // Looks for the module's present id. Taking out a module that is not assigned changes nothing
    // and raises no error.
    auto it = std::find(e.refs.begin(), e.refs.end(), m->uid);
    if (it != e.refs.end()) e.refs.erase(it);
}

// --- Relations, associations, roles, use cases ---------------------------------------------------

// The element a relation's supplier name names: a use case for a use case's inherit relation,
// else a class; none when nothing has that name.
void GetSupplierItem(Call& c) { c.Return(HeldBy(&Self(c))); }

void GetRole(Call& c)
{
    auto& roles = Self(c).lists[L::AscRoles];
    // The row gives 0 for role 1 and 1 for role 2. An association with one role answers role 2
    // with no object, and an empty one answers both that way.
    size_t i = static_cast<size_t>(Slot(c));
    c.Return(i < roles.size() ? static_cast<ToolObject*>(roles[i].get()) : nullptr);
}

void GetLinkClass(Call& c) { c.Return(LinkClassOf(&Self(c))); }

// Sets the link class, or clears it when the argument is no object.
void SetLinkClass(Call& c)
{
    Element& a = Self(c);
    ToolObject* o = FromDispatch(c.arg[0].d);
    Element* cls = dynamic_cast<Element*>(o);
    // The argument itself is tested, not only the result of the cast. An object that is no class
    // raises, and only a true null goes on to clear the link class.
    if (c.arg[0].d && (!cls || cls->kind != Kind::Class)) Raise(kErrWrongObject, c.What() + ": the argument is no class.");
    // The change stands between two notices: the first lets the lookups drop what the old refs
    // said, the second lets them take in the new. The check of the argument comes earlier, so that
    // it cannot raise between the two.
    IndexRefsChanging(a);
    if (cls) a.refs.assign(1, cls->uid);
    else a.refs.clear();
    IndexRefsChanged(a);
}

void GetParent(Call& c) { c.Return(Self(c).parent); }

// Narrows a role's owner to one kind. GetOwnerClass and GetOwnerUseCase give no object when the
// owner is of the other kind, while GetOwnerItem gives the owner whatever it is.
Element* OwnerOfKind(Call& c, Kind kind)
{
    Element* o = RoleOwner(&Self(c));
    return o && o->kind == kind ? o : nullptr;
}
void GetOwnerItem(Call& c) { c.Return(RoleOwner(&Self(c))); }
void GetOwnerClass(Call& c) { c.Return(OwnerOfKind(c, Kind::Class)); }
void GetOwnerUseCase(Call& c) { c.Return(OwnerOfKind(c, Kind::UseCase)); }
void OwnerIsClass(Call& c)
{
    Element* o = RoleOwner(&Self(c));
    // A role that holds nothing counts as owned by a class. So TRUE does not promise an owner:
    // GetOwnerClass can still answer with no object.
    c.Return(!o || o->kind == Kind::Class);
}
void GetRoleClassName(Call& c)
{
    Element* o = RoleOwner(&Self(c));
    // The owner's current name comes first and the role's own text stands in when there is no
    // owner. Both arms are stored texts, not copies, so the view handed to Return points at text
    // that outlives the expression.
    c.Return((o ? o->name : Self(c).Str(F::RolSupplierName)).view());
}

void AddKey(Call& c)
{
    Element* key = AddNamed(c);
    // A key has the same field table as an attribute, which is why an Attribute slot is right here
    // for an element of Kind::Key.
    key->Str(F::AttType) = c.arg[1].s;
    c.Return(key);
}

void DeleteKey(Call& c)
{
    Element& role = Self(c);
    auto& keys = role.lists[static_cast<size_t>(Slot(c))];
    ToolObject* target = FromDispatch(c.arg[0].d);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (it->get() == target) {
            // The lookups must drop the key while it is still in the tree. With the parent cleared
            // there would be no way from the key to its model.
            IndexRemoving(**it);
            (*it)->gone = true;
            (*it)->parent = nullptr;
            // Comes last, as it may drop the last reference to the key and invalidates the
            // iterator. A caller who still holds the key keeps an object that is marked gone and
            // has no parent.
            keys.erase(it);
            c.Return(true);
            return;
        }
    c.Return(false);
}

// The roles a use case owns.
void GetOwnRoles(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    // Taken from the model's lookup of owned roles rather than from a child list, since roles lie
    // under associations and not under the use case.
    for (Element* role : RolesOwnedBy(&e)) coll->items.emplace_back(role);
    c.Return(std::move(coll));
}

// The use cases a use case inherits from: the suppliers of its inherit relations.
void GetSuperUseCases(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    // A relation that holds nothing is left out, so there can be fewer entries than inherit
    // relations. Two relations to the same use case list it twice.
    for (auto& rel : e.lists[L::UcInherits])
        if (Element* sup = HeldBy(rel.get())) coll->items.emplace_back(sup);
    c.Return(std::move(coll));
}

// --- Diagrams, views and notes ------------------------------------------------------------------

// An element argument of the kind the row names: nullptr for no object; anything else raises.
Element* ElementArg(Call& c, Kind kind, const char* what)
{
    ToolObject* o = FromDispatch(c.arg[0].d);
    Element* e = dynamic_cast<Element*>(o);
    // Tests the argument and not just the cast: a given object that is no element raises as well,
    // and only a null argument comes back as nullptr. The callers can thus tell "none given" from
    // "wrong one given".
    if (c.arg[0].d && (!e || e->kind != kind)) Raise(kErrWrongObject, c.What() + ": the argument is no " + what + ".");
    return e;
}

Element* AnyElementArg(Call& c)
{
    // Like ElementArg but for any kind of element, because a diagram can be asked for the view of
    // whatever it shows.
    ToolObject* o = FromDispatch(c.arg[0].d);
    Element* e = dynamic_cast<Element*>(o);
    if (c.arg[0].d && !e) Raise(kErrWrongObject, c.What() + ": the argument is no element of the model.");
    return e;
}

View* ViewOf(Element& diagram, Element* e)
{
    // This test is needed: a view whose element is gone answers Shown() with nullptr, and would
    // otherwise be taken as the view of no element.
    if (!e) return nullptr;
    // Goes through the views in the order they were placed. Shown() also resolves views read from
    // a file, which name their element by id until then, so a diagram just loaded is searched
    // correctly.
    for (auto& v : diagram.extras().views)
        if (v->Shown() == e) return v.get();
    return nullptr;
}

// Shows an element on the diagram; one that is shown already keeps its one view.
View* Show(Element& diagram, Element& e)
{
    // Gives back the existing view with its place and size untouched. Together with the scan in
    // ViewOf this keeps it to one view per element and diagram.
    if (View* v = ViewOf(diagram, &e)) return v;
    auto& views = diagram.ChangeExtras().views;
    if (views.size() >= static_cast<size_t>(kMaxItems))
        Raise(kErrLimit, "The diagram \"" + diagram.name + "\" cannot show more than 32767 elements.");
    // A new view has position and size 0. It belongs to the diagram's list, and the returned
    // pointer stays valid because that list holds a reference.
    auto v = Make<View>(diagram.inst, &diagram);
    v->Show(e);
    views.push_back(v);
    return v.get();
}

// Takes a view off the diagram; the element shown stays in the model. A null view, or one of
// another diagram, matches nothing and gives false, so callers can pass on what ViewOf found
// without a test.
bool Hide(Element& diagram, View* view)
{
    auto& views = diagram.ChangeExtras().views;
    for (auto it = views.begin(); it != views.end(); ++it)
        if (it->get() == view) {
            // The view is marked and cut off from its diagram before the erase, which may destroy
            // it. Someone who still holds it then sees a view that is gone, with no pointer to a
            // diagram.
            view->gone = true;
            view->diagram = nullptr;
            views.erase(it);
            return true;
        }
    return false;
}

// For rows whose number is a Kind: the same caption that describes the kind elsewhere names it in
// the error messages.
const char* KindCaption(Call& c) { return Def(static_cast<Kind>(Slot(c))).caption; }

void GetViewOf(Call& c) { c.Return(ViewOf(Self(c), AnyElementArg(c))); }

// Shows the element of the row's kind: TRUE when it is shown now and was not before.
void ShowElement(Call& c)
{
    Element* e = ElementArg(c, static_cast<Kind>(Slot(c)), KindCaption(c));
    // Has to be worked out before Show runs, because afterwards the element is shown in either
    // case. No element, or one already on the diagram, gives FALSE.
    bool fresh = e && !ViewOf(Self(c), e);
    if (e) Show(Self(c), *e);
    c.Return(fresh);
}

// Shows the element and gives its view (no object for no element).
void ShowElementView(Call& c)
{
    Element* e = ElementArg(c, static_cast<Kind>(Slot(c)), KindCaption(c));
    c.Return(e ? Show(Self(c), *e) : nullptr);
}

void HideElement(Call& c)
{
    Element* e = ElementArg(c, static_cast<Kind>(Slot(c)), KindCaption(c));
    // An element that is not on the diagram has no view, so Hide gets nullptr and the answer is
    // FALSE. Only the view goes; the class, package or node itself stays.
    c.Return(Hide(Self(c), ViewOf(Self(c), e)));
}

void HideView(Call& c)
{
    ToolObject* o = FromDispatch(c.arg[0].d);
    View* v = dynamic_cast<View*>(o);
    // Takes the view itself, unlike HideElement, which takes the element. A null argument answers
    // FALSE and an object that is no view raises.
    if (c.arg[0].d && !v) Raise(kErrWrongObject, c.What() + ": the argument is no view.");
    c.Return(v && Hide(Self(c), v));
}

// The elements of the row's kind shown on the diagram, in the order they were placed.
void GetShown(Call& c)
{
    // Gives the elements, where GetViews gives the views. Views whose element is gone are passed
    // over, and the row's kind filters the rest, so the classes and the use cases of one diagram
    // come out as separate collections.
    Element& d = Self(c);
    auto coll = Make<SnapshotCollection>(d.inst);
    for (auto& v : d.extras().views)
        if (Element* e = v->Shown(); e && e->kind == static_cast<Kind>(Slot(c))) coll->items.emplace_back(e);
    c.Return(std::move(coll));
}

// The views of the elements of the row's kind.
void GetViews(Call& c)
{
    Element& d = Self(c);
    auto coll = Make<SnapshotCollection>(d.inst);
    // The same walk and filter as GetShown, but the view goes into the collection, so the caller
    // can read and set position and size.
    for (auto& v : d.extras().views)
        if (Element* e = v->Shown(); e && e->kind == static_cast<Kind>(Slot(c))) coll->items.emplace_back(v.get());
    c.Return(std::move(coll));
}

// Places a processor or device: the first short is its second position value, the second its first.
void PlaceNode(Call& c)
{
    Element* e = ElementArg(c, static_cast<Kind>(Slot(c)), KindCaption(c));
    if (!e) {
        // Return takes texts, numbers and objects; the cast says that the null meant is an object.
        c.Return(static_cast<ToolObject*>(nullptr));
        return;
    }
    // A node that is already shown is moved, as Show gives its existing view. With the arguments
    // (node, 100, 200) the view ends with position 2 at 100 and position 1 at 200.
    View* v = Show(Self(c), *e);
    v->geometry[1] = c.arg[1].i;
    v->geometry[0] = c.arg[2].i;
    c.Return(v);
}

// A note takes the text as its name and its text.
void AddNoteView(Call& c)
{
    // The note is a child of the diagram, kept in its first list, and not one of the views. Its
    // place and size are therefore fields of the note, all starting at their default of 0.
    Element* note = AddNamed(c);
    note->Str(F::NoteText) = c.arg[0].s;
    note->Num(F::NoteType) = c.arg[1].i;
    c.Return(note);
}

void GetShort(Call& c) { c.Return(Self(c).Num(Slot(c))); }
void PutShort(Call& c) { Self(c).Num(Slot(c)) = c.arg[0].i; }

// The row numbers 0 to 3 stand for position 1, position 2, extent 1 and extent 2, in the order of
// the geometry array.
void ViewGet(Call& c) { c.Return(static_cast<View&>(c.self).geometry[Slot(c)]); }
void ViewPut(Call& c) { static_cast<View&>(c.self).geometry[Slot(c)] = c.arg[0].i; }

// --- Components and deployment ------------------------------------------------------------------

// The enclosing subsystem; none for the outermost.
void GetParentSubsystem(Call& c)
{
    // The root subsystem has the model as its parent, so the test of the kind turns that into no
    // object. Modules use the same handler.
    Element* p = Self(c).parent;
    c.Return(p && p->kind == Kind::Subsystem ? p : nullptr);
}

void CollectSubsystems(Element& s, SnapshotCollection& out)
{
    // Adds the subsystem before going into its children: with A holding B and D, and B holding C,
    // the order is A, B, C, D. At the limit nothing more is added, though the walk still runs to
    // its end.
    if (out.items.size() < static_cast<size_t>(kMaxItems)) out.items.emplace_back(&s);
    for (auto& child : s.lists[L::SubSubsystems]) CollectSubsystems(*child, out);
}

// The subsystem itself, then every subsystem below it, depth first.
void GetAllSubsystems(Call& c)
{
    Element& e = Self(c);
    auto coll = Make<SnapshotCollection>(e.inst);
    CollectSubsystems(e, *coll);
    c.Return(std::move(coll));
}

bool Contains(const SharedList<Text>& refs, const Text& uid)
{
    return std::find(refs.begin(), refs.end(), uid) != refs.end();
}

// Walks the whole tree below e through every child list, because classes can lie in packages and
// within other classes. A class is added before its nested classes, which gives model order. The
// cost grows with the size of the model, not with the number of hits.
void CollectAssigned(Element* e, const Element& module, SnapshotCollection& out)
{
    if (e->kind == Kind::Class && Contains(e->refs, module.uid) && out.items.size() < static_cast<size_t>(kMaxItems))
        out.items.emplace_back(e);
    for (auto& list : e->lists)
        for (auto& child : list) CollectAssigned(child.get(), module, out);
}

// The classes to which the module is assigned, in model order.
void ModuleAssignedClasses(Call& c)
{
    Element& m = Self(c);
    auto coll = Make<SnapshotCollection>(m.inst);
    // A detached module has no model to search and gives an empty collection.
    if (Element* model = m.ModelOf()) CollectAssigned(model, m, *coll);
    c.Return(std::move(coll));
}

// A subsystem's: the classes assigned to any of its own modules.
void SubsystemAssignedClasses(Call& c)
{
    Element& s = Self(c);
    auto coll = Make<SnapshotCollection>(s.inst);
    if (Element* model = s.ModelOf())
        for (auto& m : s.lists[L::SubModules]) {
            // One full walk over the model for each module, each with its own temporary
            // collection. The results are then merged: if one module gives A, B and the next A, C,
            // the outcome is A, B, C. The order is thus by module first, then by model order.
            SnapshotCollection one(s.inst);
            CollectAssigned(model, *m, one);
            for (auto& cls : one.items)
                if (std::find_if(coll->items.begin(), coll->items.end(),
                                 [&](const Ref<ToolObject>& x) { return x.get() == cls.get(); }) == coll->items.end())
                    coll->items.push_back(cls);
        }
    c.Return(std::move(coll));
}

Element* VisibilitySupplier(Element& v)
{
    // Only the first entry of refs counts. The supplier is found by its id and not by the supplier
    // name text, so a visibility with a name but no id has no supplier.
    return v.refs.empty() ? nullptr : FindByUid(v.ModelOf(), v.refs[0]);
}

// A subsystem's: the subsystems its own modules have visibility of.
void VisibleSubsystems(Call& c)
{
    Element& s = Self(c);
    auto coll = Make<SnapshotCollection>(s.inst);
    for (auto& m : s.lists[L::SubModules])
        for (auto& v : m->lists[L::ModVisibilities]) {
            // Suppliers that are modules are left out here, not replaced by the subsystem they lie
            // in. Several modules that see the same subsystem list it once. Modules of subsystems
            // further down are not looked at.
            Element* sup = VisibilitySupplier(*v);
            if (!sup || sup->kind != Kind::Subsystem) continue;
            bool seen = false;
            for (auto& x : coll->items) seen = seen || x.get() == sup;
            if (!seen) coll->items.emplace_back(sup);
        }
    c.Return(std::move(coll));
}

// A visibility of the receiver to the module or subsystem given; no object for none.
void AddVisibility(Call& c)
{
    Element& m = Self(c);
    // The same handler serves two rows, which differ only in the kind they accept: a module for
    // one, a subsystem for the other.
    Element* sup = ElementArg(c, static_cast<Kind>(Slot(c)), KindCaption(c));
    if (!sup) {
        c.Return(static_cast<ToolObject*>(nullptr));
        return;
    }
    Element* v = m.Adopt(L::ModVisibilities, NewElement(m.inst, Kind::Visibility, ""));
    // Both the name and the id are stored: the id is what the supplier is found by, the name is
    // what GetSupplierName shows.
    v->Str(F::VisSupplierName) = sup->name;
    v->refs.assign(1, sup->uid);
    c.Return(v);
}

// A new supplier name of a visibility names its supplier: the module or subsystem of that name
// (of the kind it pointed at; a subsystem when it pointed at none), or none.
void PutVisibilitySupplierName(Call& c)
{
    Element& v = Self(c);
    // The old supplier must be looked up before refs changes, since its kind decides where the new
    // name is searched. A visibility that pointed at a module looks for a module of the new name,
    // and a subsystem with that name is not considered.
    const Element* before = VisibilitySupplier(v);
    const Kind kind = before ? before->kind : Kind::Subsystem;
    v.Str(F::VisSupplierName) = c.arg[0].s;
    // When nothing of that kind has the name, the text is kept and the reference is cleared, so
    // the supplier is none rather than the former one.
    Element* named = FindByName(v.ModelOf(), kind, c.arg[0].s);
    if (named)
        v.refs.assign(1, named->uid);
    else
        v.refs.clear();
}

void VisibilityRelationsTo(Call& c)
{
    Element& m = Self(c);
    // With no subsystem given the collection stays empty. The test below it is needed because a
    // visibility without a supplier would otherwise equal the null argument and be listed.
    Element* s = ElementArg(c, Kind::Subsystem, "subsystem");
    auto coll = Make<SnapshotCollection>(m.inst);
    if (s)
        for (auto& v : m.lists[L::ModVisibilities])
            if (VisibilitySupplier(*v) == s) coll->items.emplace_back(v.get());
    c.Return(std::move(coll));
}

// One supplier, two questions: GetSupplierModule and GetSupplierSubsystem each answer with no
// object when the supplier is of the other kind, so at most one of them gives an element.
void SupplierOfKind(Call& c)
{
    Element* sup = VisibilitySupplier(Self(c));
    c.Return(sup && sup->kind == static_cast<Kind>(Slot(c)) ? sup : nullptr);
}

// The nodes of the row's kind connected to the receiver.
void GetConnected(Call& c)
{
    Element& n = Self(c);
    auto coll = Make<SnapshotCollection>(n.inst);
    Element* model = n.ModelOf();
    // A node keeps processors and devices together in one list of ids, and the row's kind picks
    // the ones asked for. Ids that lead to no element are passed over.
    for (auto& uid : n.refs)
        if (Element* other = FindByUid(model, uid); other && other->kind == static_cast<Kind>(Slot(c)))
            coll->items.emplace_back(other);
    c.Return(std::move(coll));
}

// Connects the receiver with the node given, once; both ends list the connection.
void Connect(Call& c)
{
    Element& n = Self(c);
    Element* other = ElementArg(c, static_cast<Kind>(Slot(c)), KindCaption(c));
    // FALSE covers three cases: no node given, the receiver itself, and a node already connected.
    // None of them changes anything.
    if (!other || other == &n || Contains(n.refs, other->uid)) {
        c.Return(false);
        return;
    }
    // Both lists are checked before either is changed. If only the second were full and the first
    // had been written already, the connection would be listed at one end only.
    if (n.refs.size() >= static_cast<size_t>(kMaxItems) || other->refs.size() >= static_cast<size_t>(kMaxItems))
        Raise(kErrLimit, c.What() + ": too many connections.");
    n.refs.push_back(other->uid);
    // Writing the other end too is what lets a processor connected from a device's side, or the
    // other way round, be found from either node.
    other->refs.push_back(n.uid);
    c.Return(true);
}

// --- Interactions ---------------------------------------------------------------------------------

// The element a unique-id field names, or none.
Element* RefField(Element& e, int field)
{
    // The link is an id stored as text, so the element may have gone or never been set; both give
    // nullptr. The kind of what is found is not checked here.
    return FindByUid(e.ModelOf(), e.Str(field));
}
void GetRef(Call& c) { c.Return(RefField(Self(c), Slot(c))); }

// An object names its class by name, not by id, so the answer is whichever class the model finds
// first under that name now.
void ObjectClass(Call& c) { c.Return(FindByName(Self(c).ModelOf(), Kind::Class, Self(c).Str(F::ObjClassName))); }
void ObjectIsClass(Call& c)
{
    Element& o = Self(c);
    // An object without a class name is ruled out first, so that the empty text is not used as a
    // name to search for.
    c.Return(!o.Str(F::ObjClassName).empty() && FindByName(o.ModelOf(), Kind::Class, o.Str(F::ObjClassName)));
}

void AddObject(Call& c)
{
    Element* o = AddNamed(c);
    o->Str(F::ObjClassName) = c.arg[1].s;
    c.Return(o);
}

void AddObjectView(Call& c)
{
    Element* o = ElementArg(c, Kind::Object, "object instance");
    c.Return(o ? Show(Self(c), *o) : nullptr);
}

// A link from the receiver (the client) to the supplier object.
void AddLink(Call& c)
{
    ToolObject* o = FromDispatch(c.arg[1].d);
    Element* sup = dynamic_cast<Element*>(o);
    // The supplier is checked before the link is made, so a wrong argument raises without leaving
    // a link behind. No object is allowed and gives a link without a supplier.
    if (c.arg[1].d && (!sup || sup->kind != Kind::Object)) Raise(kErrWrongObject, c.What() + ": the supplier is no object instance.");
    Element* link = AddNamed(c);
    // Only the supplier is stored. The client is the object that holds the link, which is why
    // GetClient is served by GetParent.
    if (sup) link->Str(F::LnkSupplier) = sup->uid;
    c.Return(link);
}

// Stricter than ElementArg: here a null argument raises too, because a message must have both
// ends. The index says which argument to read, and the word given names it in the message.
Element* ObjectArg(Call& c, int i, const char* what)
{
    ToolObject* o = FromDispatch(c.arg[i].d);
    Element* e = dynamic_cast<Element*>(o);
    if (!e || e->kind != Kind::Object) Raise(kErrWrongObject, c.What() + ": the " + what + " is no object instance.");
    return e;
}

// A message between two objects at a 1-based position among the diagram's messages.
void AddMessage(Call& c)
{
    // Both ends are resolved before the message is made, so that a wrong one raises while the
    // diagram is still unchanged.
    Element* sender = ObjectArg(c, 1, "sender");
    Element* receiver = ObjectArg(c, 2, "receiver");
    short pos = c.arg[3].i;
    // The same change from 1-based position to index as for parameters: 1 and anything lower put
    // the message first, and 2 puts it after the first.
    Element* m = AddNamed(c, pos < 1 ? 0 : pos - 1);
    m->Str(F::MsgSender) = sender->uid;
    m->Str(F::MsgReceiver) = receiver->uid;
    c.Return(m);
}

void MessageToSelf(Call& c)
{
    Element& m = Self(c);
    Element* s = RefField(m, F::MsgSender);
    // The first test keeps a message with neither end from counting as one to itself, as two null
    // ends would compare equal.
    c.Return(s != nullptr && s == RefField(m, F::MsgReceiver));
}
void MessageIsOperation(Call& c) { c.Return(RefField(Self(c), F::MsgOperation) != nullptr); }

// Looks only at the links the client itself holds, so the direction matters. A link from B to A is
// not found by asking from A to B, and callers who want either direction ask twice.
Element* LinkBetween(Element* client, Element* supplier)
{
    if (!client || !supplier) return nullptr;
    for (auto& l : client->lists[L::ObjLinks])
        if (RefField(*l, F::LnkSupplier) == supplier) return l.get();
    return nullptr;
}

// The stored link, else the first that joins sender and receiver in either direction.
void MessageLink(Call& c)
{
    Element& m = Self(c);
    Element* link = RefField(m, F::MsgLink);
    // A stored id that no longer finds its link is treated like none stored. The link found by
    // searching is returned but not written into the message, so the next call searches again.
    if (!link) {
        Element* s = RefField(m, F::MsgSender);
        Element* r = RefField(m, F::MsgReceiver);
        link = LinkBetween(s, r);
        if (!link) link = LinkBetween(r, s);
    }
    c.Return(link);
}

// --- State machines ---------------------------------------------------------------------------------

void GetStateMachineOfState(Call& c)
{
    // Climbs past any number of enclosing states: a sub-state of a sub-state still reaches the
    // machine that holds the outermost one. A state cut off from its machine gives no object.
    Element* e = Self(c).parent;
    while (e && e->kind == Kind::State) e = e->parent;
    c.Return(e && e->kind == Kind::StateMachine ? e : nullptr);
}

// A transition from the receiver to the target, named by its trigger event, with the event, an
// action and a send action ready to be filled.
void AddTransition(Call& c)
{
    Element& src = Self(c);
    ToolObject* o = FromDispatch(c.arg[1].d);
    Element* target = dynamic_cast<Element*>(o);
    // No object is refused as well, since a transition must lead somewhere. Checked first, so that
    // nothing has been added when it raises.
    if (!target || target->kind != Kind::State) Raise(kErrWrongObject, c.What() + ": the target is no state.");
    Element* t = AddNamed(c);
    // The target is stored by id, while the source is the state that holds the transition, as
    // GetSourceState reads it from the parent.
    t->Str(F::TrTarget) = target->uid;
    // Each of the three lists holds at most one element and GetOnly reads its first. Filling them
    // now means that GetEvent, GetAction and GetSendAction have an object to give right away. The
    // event takes the same name as the transition.
    t->Adopt(L::TrEvent, NewElement(src.inst, Kind::Event, c.arg[0].s));
    t->Adopt(L::TrAction, NewElement(src.inst, Kind::Action, ""));
    t->Adopt(L::TrSendAction, NewElement(src.inst, Kind::SendAction, ""));
    c.Return(t);
}

// No object comes back as nullptr and is not an error: the callers then answer with no object
// instead of a view.
Element* StateArg(Call& c)
{
    ToolObject* o = FromDispatch(c.arg[0].d);
    Element* e = dynamic_cast<Element*>(o);
    if (c.arg[0].d && (!e || e->kind != Kind::State)) Raise(kErrWrongObject, c.What() + ": the argument is no state.");
    return e;
}
void GetStateViewOf(Call& c) { c.Return(ViewOf(Self(c), StateArg(c))); }
void AddStateViewOf(Call& c)
{
    Element* st = StateArg(c);
    c.Return(st ? Show(Self(c), *st) : nullptr);
}

// --- Small objects ------------------------------------------------------------------------------

void DocGetPath(Call& c)
{
    // One text serves both kinds of document and the link mark says which it is. A link answers
    // its path with "", and a file answers its link with "".
    auto& d = static_cast<ExternalDocument&>(c.self);
    c.Return(d.link ? std::string() : d.text);
}
void DocGetLink(Call& c)
{
    auto& d = static_cast<ExternalDocument&>(c.self);
    c.Return(d.link ? d.text : std::string());
}
void DocIsLink(Call& c) { c.Return(static_cast<ExternalDocument&>(c.self).link); }

// Reads the field of the owner at the time of the call, not a value kept from when the object was
// made. The reference to the owner keeps the element, and with it the field, in existence.
void EnumGetValue(Call& c)
{
    auto& v = static_cast<EnumValue&>(c.self);
    c.Return(v.owner->Num(v.field));
}
void EnumSetValue(Call& c)
{
    auto& v = static_cast<EnumValue&>(c.self);
    v.owner->Num(v.field) = c.arg[0].i;
}
void EnumGetName(Call& c)
{
    auto& v = static_cast<EnumValue&>(c.self);
    // The field table of the owner's kind tells which enumeration the number belongs to. The names
    // may be overridden by the model, hence the way through ModelOf. A number without a name gives
    // "".
    EnumKind en = v.owner->def().fields[v.field].en;
    c.Return(EnumName(v.owner->ModelOf(), en, v.owner->Num(v.field)));
}

void PropGetName(Call& c) { c.Return(static_cast<PropertyObject&>(c.self).prop.name); }
void PropGetValue(Call& c) { c.Return(static_cast<PropertyObject&>(c.self).prop.value); }

// Collections: the index runs from 1 to the count.
void CheckIndex(Call& c, short index, size_t count)
{
    // The test for less than 1 comes first, so the conversion to size_t never sees a negative
    // number. With an empty collection every index is refused, and the message then reads 1..0.
    if (index < 1 || static_cast<size_t>(index) > count)
        Raise(kErrIndex, c.What() + ": index " + std::to_string(index) + " is outside 1.." + std::to_string(count) + ".");
}
// The count is handed out as a short, so a longer list is reported as 32767 instead of wrapping
// round to a negative number.
short CountOf(size_t n)
{
    return static_cast<short>(std::min(n, static_cast<size_t>(kMaxItems)));
}

void SnapCount(Call& c) { c.Return(CountOf(static_cast<SnapshotCollection&>(c.self).Count())); }
void SnapItem(Call& c)
{
    auto& s = static_cast<SnapshotCollection&>(c.self);
    CheckIndex(c, c.arg[0].i, s.Count());
    // After the check the index is at least 1, so taking 1 off cannot go below 0: item 1 is entry
    // 0.
    c.Return(s.Item(static_cast<size_t>(c.arg[0].i - 1)));
}

void LiveCount(Call& c)
{
    auto& l = static_cast<ListCollection&>(c.self);
    c.Return(CountOf(l.owner->lists[static_cast<size_t>(l.list)].size()));
}
void LiveItem(Call& c)
{
    auto& l = static_cast<ListCollection&>(c.self);
    // The list is fetched again on each call. When the first of three keys is deleted, item 1
    // becomes the former second and item 3 raises, so a loop that deletes should run from the end.
    auto& list = l.owner->lists[static_cast<size_t>(l.list)];
    CheckIndex(c, c.arg[0].i, list.size());
    c.Return(list[static_cast<size_t>(c.arg[0].i - 1)]);
}

void DocsCount(Call& c) { c.Return(CountOf(static_cast<ExtDocCollection&>(c.self).owner->extras().extdocs.size())); }
void DocsItem(Call& c)
{
    // Reading goes through extras(), which gives an empty list for an element without documents,
    // so the count is 0 and any index raises.
    auto& docs = static_cast<ExtDocCollection&>(c.self).owner->extras().extdocs;
    CheckIndex(c, c.arg[0].i, docs.size());
    c.Return(docs[static_cast<size_t>(c.arg[0].i - 1)]);
}

void PropsCount(Call& c) { c.Return(CountOf(static_cast<PropertyCollection&>(c.self).props.size())); }
void PropsItem(Call& c)
{
    auto& s = static_cast<PropertyCollection&>(c.self);
    CheckIndex(c, c.arg[0].i, s.props.size());
    // Makes a new object with a copy of the property on each call. Two calls for the same index
    // give equal but different objects.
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

// For the last number of rows whose handler casts it back to a Kind, such as the diagram and
// connection rows. Rows that work on fields or lists give an F or L slot there instead, and
// nothing in the type tells the two apart.
#define VEMO_KIND(k) static_cast<int>(Kind::k)

namespace {

// The same number can mean something else in another table: 417 is the second root package here
// and the associations in a package. The ListAll rows carry a kind and search the whole model,
// while the processor and device rows carry a list slot and give that one list.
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

// A kGet and a kPut row with the same number form one property that can be read and set.
// IsModifiable has only the reading row, so callers cannot change it through this interface.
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

// The association rows carry no slot: GetOwnAssociations asks the model for the roles the class
// owns, and AddAssociation puts the new one into the package. The three relation rows share
// AddRelation, and their list slot alone decides whether a has, uses or inherit relation is made.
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

// The slots come from the Operation names and must fit fOperation: Str on a slot of a bool or enum
// field, or Num on that of a text, would address the wrong store, and no check catches it.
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

// The supplier name rows use handlers of their own instead of GetStr and PutStr, so that the name
// shown follows the element held and a new name links the relation anew. They need no slot for
// that reason.
Member kHasRelationship[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetSupplierName", tStr, GetSupplierName},
    {412, kPut, "SetSupplierName", tStr, PutSupplierName},
    {817, kGet, "GetClientCardinality", tStr, GetStr, {}, F::HasClientCard},
    {817, kPut, "SetClientCardinality", tStr, PutStr, {}, F::HasClientCard},
    {818, kGet, "GetSupplierCardinality", tStr, GetStr, {}, F::HasSupplierCard},
    {818, kPut, "SetSupplierCardinality", tStr, PutStr, {}, F::HasSupplierCard},
    {819, kGet, "GetStatic", tBool, GetBool, {}, F::HasStatic},
    {819, kPut, "SetStatic", tBool, PutBool, {}, F::HasStatic},
    {820, kGet, "GetExportControl", tObj, GetEnum, {}, F::HasExportControl},
    {821, kGet, "GetContainment", tObj, GetEnum, {}, F::HasContainment},
    {12601, kMethod, "GetSupplierItem", tObj, GetSupplierItem},
};

// Served for classes and for use cases. GetSupplierItem gives a class in the first case and a use
// case in the second, as HeldBy decides from the relation.
Member kInheritRelation[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetSupplierName", tStr, GetSupplierName},
    {412, kPut, "SetSupplierName", tStr, PutSupplierName},
    {817, kGet, "GetVirtual", tBool, GetBool, {}, F::InhVirtual},
    {817, kPut, "SetVirtual", tBool, PutBool, {}, F::InhVirtual},
    {818, kGet, "GetFriendshipRequired", tBool, GetBool, {}, F::InhFriendship},
    {818, kPut, "SetFriendshipRequired", tBool, PutBool, {}, F::InhFriendship},
    {819, kGet, "GetExportControl", tObj, GetEnum, {}, F::InhExportControl},
    {12601, kMethod, "GetSupplierItem", tObj, GetSupplierItem},
};

Member kUsesRelation[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetSupplierName", tStr, GetSupplierName},
    {412, kPut, "SetSupplierName", tStr, PutSupplierName},
    {817, kGet, "GetClientCardinality", tStr, GetStr, {}, F::UseClientCard},
    {817, kPut, "SetClientCardinality", tStr, PutStr, {}, F::UseClientCard},
    {818, kGet, "GetSupplierCardinality", tStr, GetStr, {}, F::UseSupplierCard},
    {818, kPut, "SetSupplierCardinality", tStr, PutStr, {}, F::UseSupplierCard},
    {819, kGet, "GetInvolvesFriendship", tBool, GetBool, {}, F::UseFriendship},
    {819, kPut, "SetInvolvesFriendship", tBool, PutBool, {}, F::UseFriendship},
    {820, kGet, "GetExportControl", tObj, GetEnum, {}, F::UseExportControl},
    {12601, kMethod, "GetSupplierItem", tObj, GetSupplierItem},
};

// GetRole takes a place, not a list slot, so 0 and 1 in these rows mean the first and second role.
// The link class is set by reference (kPutRef) because its value is an object.
Member kAssociation[] = {
    VEMO_ELEMENT_MEMBERS,
    {413, kGet, "GetRole1", tObj, GetRole, {}, 0},
    {414, kGet, "GetRole2", tObj, GetRole, {}, 1},
    {415, kGet, "GetLinkClass", tObj, GetLinkClass},
    {415, kPutRef, "SetLinkClass", tObj, SetLinkClass},
    {419, kGet, "GetDerived", tBool, GetBool, {}, F::AscDerived},
    {419, kPut, "SetDerived", tBool, PutBool, {}, F::AscDerived},
};

// GetKeys is the one row here that hands out a live list: keys deleted with DeleteKey vanish from
// a collection already fetched. The association is simply the role's parent.
Member kRole[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetSupplierName", tStr, GetSupplierName},
    {412, kPut, "SetSupplierName", tStr, PutSupplierName},
    {614, kGet, "GetAggregate", tBool, GetBool, {}, F::RolAggregate},
    {614, kPut, "SetAggregate", tBool, PutBool, {}, F::RolAggregate},
    {615, kGet, "GetStatic", tBool, GetBool, {}, F::RolStatic},
    {615, kPut, "SetStatic", tBool, PutBool, {}, F::RolStatic},
    {616, kGet, "GetNavigable", tBool, GetBool, {}, F::RolNavigable},
    {616, kPut, "SetNavigable", tBool, PutBool, {}, F::RolNavigable},
    {617, kGet, "GetCardinality", tStr, GetStr, {}, F::RolCardinality},
    {617, kPut, "SetCardinality", tStr, PutStr, {}, F::RolCardinality},
    {618, kGet, "GetExportControl", tObj, GetEnum, {}, F::RolExportControl},
    {619, kGet, "GetContainment", tObj, GetEnum, {}, F::RolContainment},
    {620, kGet, "GetAssociation", tObj, GetParent},
    {621, kGet, "GetOwnerClass", tObj, GetOwnerClass},
    {622, kGet, "GetKeys", tObj, GetLiveList, {}, L::RolKeys},
    {623, kMethod, "AddKey", tObj, AddKey, {tStr, tStr}, L::RolKeys},
    {624, kMethod, "DeleteKey", tBool, DeleteKey, {tObj}, L::RolKeys},
    {625, kMethod, "GetClassName", tStr, GetRoleClassName},
    {626, kGet, "GetOwnerItem", tObj, GetOwnerItem},
    {627, kGet, "GetOwnerUseCase", tObj, GetOwnerUseCase},
    {628, kMethod, "OwnerIsClass", tBool, OwnerIsClass},
    {629, kGet, "GetConstraints", tStr, GetStr, {}, F::RolConstraints},
    {629, kPut, "SetConstraints", tStr, PutStr, {}, F::RolConstraints},
};

// Associations and roles are found through the owned roles, as for a class. The diagrams are the
// use case's own children, added and listed like those of a package but under other numbers.
Member kUseCase[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetAbstract", tBool, GetBool, {}, F::UcAbstract},
    {412, kPut, "SetAbstract", tBool, PutBool, {}, F::UcAbstract},
    {414, kGet, "GetClassDiagrams", tObj, GetList, {}, L::UcClassDiagrams},
    {415, kGet, "GetScenarioDiagrams", tObj, GetList, {}, L::UcScenarioDiagrams},
    {416, kMethod, "AddClassDiagram", tObj, AddChild, {tStr}, L::UcClassDiagrams},
    {419, kMethod, "AddScenarioDiagram", tObj, AddScenarioDiagram, {tStr, tShort}, L::UcScenarioDiagrams},
    {420, kGet, "GetStateMachine", tObj, GetStateMachine, {}, L::UcStateMachine},
    {421, kMethod, "AddInheritRelation", tObj, AddRelation, {tStr, tStr}, L::UcInherits},
    {426, kMethod, "GetAssociations", tObj, GetOwnAssociations},
    {427, kGet, "GetRank", tStr, GetStr, {}, F::UcRank},
    {427, kPut, "SetRank", tStr, PutStr, {}, F::UcRank},
    {430, kMethod, "AddAssociation", tObj, AddAssociation, {tStr, tStr}},
    {432, kMethod, "GetSuperUseCases", tObj, GetSuperUseCases},
    {433, kMethod, "GetInheritRelations", tObj, GetList, {}, L::UcInherits},
    {434, kMethod, "GetRoles", tObj, GetOwnRoles},
};

// Members every diagram has: the views of elements and the notes.
#define VEMO_DIAGRAM_MEMBERS                                                                     \
    VEMO_NAMED_MEMBERS,                                                                          \
    {207, kMethod, "GetViewOf", tObj, GetViewOf, {tObj}},                                        \
    {218, kMethod, "AddNoteView", tObj, AddNoteView, {tStr, tShort}, L::DiaNotes},               \
    {220, kMethod, "GetNoteViews", tObj, GetList, {}, L::DiaNotes}

// The Add and Remove rows change what the diagram shows and leave the model's tree alone. Hence
// AddClass takes an existing class and answers with a bool, where a package's AddClass takes a
// name and creates one.
Member kClassDiagram[] = {
    VEMO_DIAGRAM_MEMBERS,
    {412, kMethod, "AddClass", tBool, ShowElement, {tObj}, VEMO_KIND(Class)},
    {413, kMethod, "AddCategory", tBool, ShowElement, {tObj}, VEMO_KIND(Category)},
    {416, kMethod, "GetClasses", tObj, GetShown, {}, VEMO_KIND(Class)},
    {417, kMethod, "GetCategories", tObj, GetShown, {}, VEMO_KIND(Category)},
    {418, kMethod, "AddAssociation", tBool, ShowElement, {tObj}, VEMO_KIND(Association)},
    {419, kMethod, "RemoveClass", tBool, HideElement, {tObj}, VEMO_KIND(Class)},
    {420, kMethod, "RemoveCategory", tBool, HideElement, {tObj}, VEMO_KIND(Category)},
    {421, kMethod, "RemoveAssociation", tBool, HideElement, {tObj}, VEMO_KIND(Association)},
    {422, kMethod, "GetAssociations", tObj, GetShown, {}, VEMO_KIND(Association)},
    {423, kMethod, "AddUseCase", tBool, ShowElement, {tObj}, VEMO_KIND(UseCase)},
    {424, kMethod, "RemoveUseCase", tBool, HideElement, {tObj}, VEMO_KIND(UseCase)},
    {425, kMethod, "GetUseCases", tObj, GetShown, {}, VEMO_KIND(UseCase)},
    {426, kMethod, "IsUseCaseDiagram", tBool, GetBool, {}, F::CdUseCase},
};

// Objects and messages are children that belong to the diagram, so GetObjects and GetMessages read
// lists, whereas the class diagram reads its elements from its views.
Member kScenarioDiagram[] = {
    VEMO_DIAGRAM_MEMBERS,
    {411, kMethod, "GetObjects", tObj, GetList, {}, L::SdObjects},
    {413, kMethod, "GetMessages", tObj, GetList, {}, L::SdMessages},
    {416, kMethod, "AddMessage", tObj, AddMessage, {tStr, tObj, tObj, tShort}, L::SdMessages},
    {418, kMethod, "GetDiagramType", tShort, GetShort, {}, F::SdType},
    {419, kMethod, "AddObjectView", tObj, AddObjectView, {tObj, tBool}},
    {422, kMethod, "AddObject", tObj, AddObject, {tStr, tStr}, L::SdObjects},
};

// Does not take in VEMO_DIAGRAM_MEMBERS: the search for a view has its own number here and accepts
// only states. The note rows are repeated for that reason and must stay in step with that macro.
Member kStateDiagram[] = {
    VEMO_NAMED_MEMBERS,
    {218, kMethod, "AddNoteView", tObj, AddNoteView, {tStr, tShort}, L::DiaNotes},
    {220, kMethod, "GetNoteViews", tObj, GetList, {}, L::DiaNotes},
    {421, kMethod, "AddStateViewOf", tObj, AddStateViewOf, {tObj}},
    {422, kMethod, "RemoveStateViewOf", tBool, HideView, {tObj}},
    {426, kMethod, "GetStateViewOf", tObj, GetStateViewOf, {tObj}},
};

// The class is known by name alone, so SetClassName is an ordinary text change, and GetClass
// searches for the name each time it is asked.
Member kObjectInstance[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetClassName", tStr, GetStr, {}, F::ObjClassName},
    {412, kPut, "SetClassName", tStr, PutStr, {}, F::ObjClassName},
    {413, kGet, "GetMultipleInstances", tBool, GetBool, {}, F::ObjMultiple},
    {413, kPut, "SetMultipleInstances", tBool, PutBool, {}, F::ObjMultiple},
    {414, kMethod, "IsClass", tBool, ObjectIsClass},
    {415, kMethod, "GetClass", tObj, ObjectClass},
    {416, kGet, "GetLinks", tObj, GetList, {}, L::ObjLinks},
    {417, kMethod, "AddLink", tObj, AddLink, {tStr, tObj}, L::ObjLinks},
    {12651, kGet, "GetPersistence", tShort, GetShort, {}, F::ObjPersistence},
    {12651, kPut, "SetPersistence", tShort, PutShort, {}, F::ObjPersistence},
};

Member kMessage[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kMethod, "GetSenderObject", tObj, GetRef, {}, F::MsgSender},
    {413, kMethod, "GetReceiverObject", tObj, GetRef, {}, F::MsgReceiver},
    {414, kMethod, "IsMessageToSelf", tBool, MessageToSelf},
    {415, kMethod, "IsOperation", tBool, MessageIsOperation},
    {416, kMethod, "GetOperation", tObj, GetRef, {}, F::MsgOperation},
    {417, kMethod, "GetLink", tObj, MessageLink},
    {12652, kGet, "GetSynchronization", tShort, GetShort, {}, F::MsgSynchronization},
    {12652, kPut, "SetSynchronization", tShort, PutShort, {}, F::MsgSynchronization},
    {12653, kGet, "GetFrequency", tShort, GetShort, {}, F::MsgFrequency},
    {12653, kPut, "SetFrequency", tShort, PutShort, {}, F::MsgFrequency},
};

// The number 415 belongs to the client's visibility and 417 to the supplier's, while the shared
// marks are the other way round: 414 is the supplier's and 418 the client's. Check the slot
// against the name when changing a row.
Member kLink[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetSupplier", tObj, GetRef, {}, F::LnkSupplier},
    {413, kGet, "GetClient", tObj, GetParent},
    {414, kGet, "GetSupplierShared", tBool, GetBool, {}, F::LnkSupplierShared},
    {414, kPut, "SetSupplierShared", tBool, PutBool, {}, F::LnkSupplierShared},
    {415, kGet, "GetClientVisibility", tObj, GetEnum, {}, F::LnkClientVisibility},
    {417, kGet, "GetSupplierVisibility", tObj, GetEnum, {}, F::LnkSupplierVisibility},
    {418, kGet, "GetClientShared", tBool, GetBool, {}, F::LnkClientShared},
    {418, kPut, "SetClientShared", tBool, PutBool, {}, F::LnkClientShared},
};

Member kStateMachine[] = {
    VEMO_NAMED_MEMBERS,
    {202, kGet, "GetStateDiagram", tObj, GetOnly, {}, L::SmDiagram},
    {217, kMethod, "AddState", tObj, AddChild, {tStr}, L::SmStates},
    {222, kGet, "GetStates", tObj, GetList, {}, L::SmStates},
};

// The events and the three action lists can only be read here: no row adds to them. AddTransition
// is the one member that makes more than a single element.
Member kState[] = {
    VEMO_ELEMENT_MEMBERS,
    {413, kGet, "GetStateMachine", tObj, GetStateMachineOfState},
    {421, kGet, "GetHistory", tBool, GetBool, {}, F::StHistory},
    {421, kPut, "SetHistory", tBool, PutBool, {}, F::StHistory},
    {422, kGet, "GetTransitions", tObj, GetList, {}, L::StTransitions},
    {423, kGet, "GetStateKind", tObj, GetEnum, {}, F::StKind},
    {426, kMethod, "AddTransition", tObj, AddTransition, {tStr, tObj}, L::StTransitions},
    {428, kMethod, "AddSubState", tObj, AddChild, {tStr}, L::StSubStates},
    {444, kGet, "GetSubStates", tObj, GetList, {}, L::StSubStates},
    {12623, kMethod, "GetEvents", tObj, GetList, {}, L::StEvents},
    {12625, kMethod, "GetOnEntryActions", tObj, GetList, {}, L::StOnEntry},
    {12626, kMethod, "GetOnExitActions", tObj, GetList, {}, L::StOnExit},
    {12627, kMethod, "GetEntryUntilExitActions", tObj, GetList, {}, L::StEntryUntilExit},
};

// Event, action and send action are lists of at most one element, read with GetOnly. They are
// filled when AddTransition makes the transition; one that lacks them answers with no object.
Member kTransition[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetString412", tStr, GetStr, {}, F::TrString412},
    {412, kPut, "SetString412", tStr, PutStr, {}, F::TrString412},
    {12629, kMethod, "GetAction", tObj, GetOnly, {}, L::TrAction},
    {12630, kMethod, "GetSendAction", tObj, GetOnly, {}, L::TrSendAction},
    {12631, kMethod, "GetTargetState", tObj, GetRef, {}, F::TrTarget},
    {12632, kMethod, "GetSourceState", tObj, GetParent},
    {12633, kMethod, "GetEvent", tObj, GetOnly, {}, L::TrEvent},
};

// Every kind of action.
Member kAction[] = {
    VEMO_ELEMENT_MEMBERS,
    {12620, kGet, "GetArguments", tStr, GetStr, {}, F::ActArguments},
    {12620, kPut, "SetArguments", tStr, PutStr, {}, F::ActArguments},
    {12621, kGet, "GetTarget", tStr, GetStr, {}, F::ActTarget},
    {12621, kPut, "SetTarget", tStr, PutStr, {}, F::ActTarget},
    {12668, kMethod, "GetKindName", tStr, GetStr, {}, F::ActKindName},
};

// An event has no name member of its own: its name is 216.
Member kEvent[] = {
    {101, kMethod, "SetUniqueID", tBool, SetUniqueID, {tStr}},
    {102, kMethod, "GetUniqueID", tStr, GetUniqueID},
    {110, kMethod, "WritePropertyValue", tBool, WritePropertyValue, {tStr, tStr, tStr}},
    {119, kMethod, "ReadPropertyValue", tStr, ReadPropertyValue, {tStr, tStr}},
    {123, kMethod, "GetPropertySet", tObj, GetPropertySet, {tStr}},
    {130, kMethod, "GetPropertySetNames", tObj, GetPropertySetNames},
    {215, kGet, "GetArguments", tStr, GetStr, {}, F::EvArguments},
    {215, kPut, "SetArguments", tStr, PutStr, {}, F::EvArguments},
    {216, kGet, "GetEventName", tStr, GetName},
    {216, kPut, "SetEventName", tStr, PutName},
    {12622, kGet, "GetCondition", tStr, GetStr, {}, F::EvCondition},
    {12622, kPut, "SetCondition", tStr, PutStr, {}, F::EvCondition},
    {12634, kMethod, "GetAction", tObj, GetOnly, {}, L::EvAction},
};

// AddModule and AddSubsystem give the view, where the class diagram's rows give a bool. The Remove
// rows accordingly take a view and carry no kind, so either of them takes off whichever view it is
// given.
Member kModuleDiagram[] = {
    VEMO_DIAGRAM_MEMBERS,
    {418, kMethod, "GetModules", tObj, GetShown, {}, VEMO_KIND(Module)},
    {419, kMethod, "GetSubsystems", tObj, GetShown, {}, VEMO_KIND(Subsystem)},
    {422, kGet, "GetModuleViews", tObj, GetViews, {}, VEMO_KIND(Module)},
    {423, kGet, "GetSubsystemViews", tObj, GetViews, {}, VEMO_KIND(Subsystem)},
    {424, kMethod, "AddModule", tObj, ShowElementView, {tObj}, VEMO_KIND(Module)},
    {425, kMethod, "RemoveModuleView", tBool, HideView, {tObj}},
    {426, kMethod, "AddSubsystem", tObj, ShowElementView, {tObj}, VEMO_KIND(Subsystem)},
    {427, kMethod, "RemoveSubsystemView", tBool, HideView, {tObj}},
};

// The two Add rows place the node as well as showing it, so calling one again for a node already
// shown moves it.
Member kDeploymentDiagram[] = {
    VEMO_DIAGRAM_MEMBERS,
    {411, kMethod, "GetProcessors", tObj, GetShown, {}, VEMO_KIND(Processor)},
    {412, kMethod, "GetDevices", tObj, GetShown, {}, VEMO_KIND(Device)},
    {413, kMethod, "AddProcessorView", tObj, PlaceNode, {tObj, tShort, tShort}, VEMO_KIND(Processor)},
    {414, kMethod, "AddDeviceView", tObj, PlaceNode, {tObj, tShort, tShort}, VEMO_KIND(Device)},
    {415, kMethod, "RemoveProcessor", tBool, HideElement, {tObj}, VEMO_KIND(Processor)},
    {416, kMethod, "RemoveDevice", tBool, HideElement, {tObj}, VEMO_KIND(Device)},
};

// Item views, state views and the views of modules and subsystems.
Member kView[] = {
    {202, kGet, "GetPosition1", tShort, ViewGet, {}, 0},
    {202, kPut, "SetPosition1", tShort, ViewPut, {}, 0},
    {203, kGet, "GetPosition2", tShort, ViewGet, {}, 1},
    {203, kPut, "SetPosition2", tShort, ViewPut, {}, 1},
    {204, kGet, "GetExtent1", tShort, ViewGet, {}, 2},
    {204, kPut, "SetExtent1", tShort, ViewPut, {}, 2},
    {205, kGet, "GetExtent2", tShort, ViewGet, {}, 3},
    {205, kPut, "SetExtent2", tShort, ViewPut, {}, 3},
};

// The position and extent rows have the same numbers as those of an item view, so callers can
// treat both alike. Behind them are fields of the note element and not the geometry of a view.
Member kNoteView[] = {
    VEMO_NAMED_MEMBERS,
    {202, kGet, "GetPosition1", tShort, GetShort, {}, F::NotePosition1},
    {202, kPut, "SetPosition1", tShort, PutShort, {}, F::NotePosition1},
    {203, kGet, "GetPosition2", tShort, GetShort, {}, F::NotePosition2},
    {203, kPut, "SetPosition2", tShort, PutShort, {}, F::NotePosition2},
    {204, kGet, "GetExtent1", tShort, GetShort, {}, F::NoteExtent1},
    {204, kPut, "SetExtent1", tShort, PutShort, {}, F::NoteExtent1},
    {205, kGet, "GetExtent2", tShort, GetShort, {}, F::NoteExtent2},
    {205, kPut, "SetExtent2", tShort, PutShort, {}, F::NoteExtent2},
    {423, kGet, "GetText", tStr, GetStr, {}, F::NoteText},
    {423, kPut, "SetText", tStr, PutStr, {}, F::NoteText},
    {424, kMethod, "GetNoteType", tShort, GetShort, {}, F::NoteType},
};


// The unit rows repeat those of a package with the same numbers and handlers, except for IsLoaded,
// which is 12435 here and 438 there.
Member kSubsystem[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetModules", tObj, GetList, {}, L::SubModules},
    {413, kGet, "GetSubsystems", tObj, GetList, {}, L::SubSubsystems},
    {414, kGet, "GetParentSubsystem", tObj, GetParentSubsystem},
    {415, kGet, "GetModuleDiagrams", tObj, GetList, {}, L::SubModuleDiagrams},
    {416, kMethod, "AddModule", tObj, AddChild, {tStr}, L::SubModules},
    {418, kMethod, "AddModuleDiagram", tObj, AddChild, {tStr}, L::SubModuleDiagrams},
    {419, kMethod, "AddSubsystem", tObj, AddChild, {tStr}, L::SubSubsystems},
    {424, kMethod, "GetAllSubsystems", tObj, GetAllSubsystems},
    {426, kMethod, "GetAssignedClasses", tObj, SubsystemAssignedClasses},
    {427, kMethod, "GetVisibleSubsystems", tObj, VisibleSubsystems},
    {429, kMethod, "Query429", tBool, GetBool, {}, F::SubQuery429},
    {621, kMethod, "IsRootPackage", tBool, IsRootPackage},
    {12433, kMethod, "IsControlled", tBool, IsControlled},
    {12434, kMethod, "MakeControlledUnit", tBool, MakeControlledUnit, {tStr}},
    {12435, kMethod, "IsLoaded", tBool, IsLoaded},
    {12436, kMethod, "ReloadUnit", tBool, ReloadUnit},
    {12438, kMethod, "IsModifiable", tBool, GetBool, {}, F::SubModifiable},
    {12441, kMethod, "GetFileName", tStr, GetFileName},
    {12442, kMethod, "SaveUnit", tBool, SaveUnit},
    {12443, kMethod, "SaveUnitAs", tBool, SaveUnitAs, {tStr}},
};

Member kModule[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetPath", tStr, GetStr, {}, F::ModPath},
    {412, kPut, "SetPath", tStr, PutStr, {}, F::ModPath},
    {413, kGet, "GetParentSubsystem", tObj, GetParentSubsystem},
    {416, kGet, "GetDeclarations", tStr, GetStr, {}, F::ModDeclarations},
    {416, kPut, "SetDeclarations", tStr, PutStr, {}, F::ModDeclarations},
    {418, kMethod, "GetAssignedClasses", tObj, ModuleAssignedClasses},
    {419, kMethod, "AddVisibilityToModule", tObj, AddVisibility, {tObj}, VEMO_KIND(Module)},
    {423, kMethod, "GetVisibilityRelationsTo", tObj, VisibilityRelationsTo, {tObj}},
    {428, kMethod, "AddVisibilityToSubsystem", tObj, AddVisibility, {tObj}, VEMO_KIND(Subsystem)},
    {12566, kGet, "GetAssignedLanguage", tStr, GetStr, {}, F::ModLanguage},
    {12566, kPut, "SetAssignedLanguage", tStr, PutStr, {}, F::ModLanguage},
};

// Setting the supplier name goes through PutVisibilitySupplierName, so the reference moves with
// the name. Reading uses plain GetStr, which shows the stored text and not the name of the element
// found.
Member kVisibility[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetSupplierName", tStr, GetStr, {}, F::VisSupplierName},
    {412, kPut, "SetSupplierName", tStr, PutVisibilitySupplierName},
    {615, kGet, "GetSupplierModule", tObj, SupplierOfKind, {}, VEMO_KIND(Module)},
    {618, kGet, "GetSupplierSubsystem", tObj, SupplierOfKind, {}, VEMO_KIND(Subsystem)},
};

// Connections are kept at both ends. Adding a device here also writes this processor into the
// device's refs.
Member kProcessor[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetProcesses", tObj, GetList, {}, L::PrcProcesses},
    {413, kGet, "GetCharacteristics", tStr, GetStr, {}, F::PrcCharacteristics},
    {413, kPut, "SetCharacteristics", tStr, PutStr, {}, F::PrcCharacteristics},
    {414, kGet, "GetScheduling", tObj, GetEnum, {}, F::PrcScheduling},
    {415, kMethod, "GetConnectedDevices", tObj, GetConnected, {}, VEMO_KIND(Device)},
    {416, kMethod, "GetConnectedProcessors", tObj, GetConnected, {}, VEMO_KIND(Processor)},
    {417, kMethod, "AddProcess", tObj, AddChild, {tStr}, L::PrcProcesses},
    {419, kMethod, "AddProcessorConnection", tBool, Connect, {tObj}, VEMO_KIND(Processor)},
    {421, kMethod, "AddDeviceConnection", tBool, Connect, {tObj}, VEMO_KIND(Device)},
};

// A device offers only its connected devices. A processor it is connected to is in its refs as
// well, but the kind in the row filters it out.
Member kDevice[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetCharacteristics", tStr, GetStr, {}, F::DevCharacteristics},
    {412, kPut, "SetCharacteristics", tStr, PutStr, {}, F::DevCharacteristics},
    {414, kMethod, "GetConnectedDevices", tObj, GetConnected, {}, VEMO_KIND(Device)},
    {417, kMethod, "AddDeviceConnection", tBool, Connect, {tObj}, VEMO_KIND(Device)},
};

Member kProcess[] = {
    VEMO_ELEMENT_MEMBERS,
    {412, kGet, "GetMyProcessor", tObj, GetParent},
    {413, kGet, "GetPriority", tStr, GetStr, {}, F::ProcPriority},
    {413, kPut, "SetPriority", tStr, PutStr, {}, F::ProcPriority},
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

// Count and item have the same numbers in the four item collections that follow this pattern, so a
// caller need not know whether it holds a snapshot or a live view. The string collection has
// numbers of its own.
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

// These descriptions are reached through kKinds and can stay local to this file. The ones declared
// in element.h are defined further down, outside the unnamed namespace, because a definition in
// here would be a different variable.
VEMO_INTERFACE(iModel, "IVemoModel", kModel);
VEMO_INTERFACE(iCategory, "IVemoCategory", kCategory);
VEMO_INTERFACE(iClass, "IVemoClass", kClass);
// Some interfaces serve several kinds: this one attributes and keys, iParameter both sorts of
// parameter, and iAction five kinds of action. Such kinds must share one field table, because the
// rows carry fixed slots.
VEMO_INTERFACE(iAttribute, "IVemoAttribute", kAttribute);
VEMO_INTERFACE(iOperation, "IVemoOperation", kOperation);
VEMO_INTERFACE(iParameter, "IVemoParameter", kParameter);
VEMO_INTERFACE(iHas, "IVemoHasRelationship", kHasRelationship);
VEMO_INTERFACE(iInherit, "IVemoInheritRelation", kInheritRelation);
VEMO_INTERFACE(iUses, "IVemoUsesRelation", kUsesRelation);
VEMO_INTERFACE(iAssociation, "IVemoAssociation", kAssociation);
VEMO_INTERFACE(iRole, "IVemoRole", kRole);
VEMO_INTERFACE(iUseCase, "IVemoUseCase", kUseCase);
VEMO_INTERFACE(iClassDiagram, "IVemoClassDiagram", kClassDiagram);
VEMO_INTERFACE(iScenarioDiagram, "IVemoScenarioDiagram", kScenarioDiagram);
VEMO_INTERFACE(iStateMachine, "IVemoStateMachine", kStateMachine);
VEMO_INTERFACE(iStateDiagram, "IVemoStateDiagram", kStateDiagram);
VEMO_INTERFACE(iObjectInstance, "IVemoObjectInstance", kObjectInstance);
VEMO_INTERFACE(iMessage, "IVemoMessage", kMessage);
VEMO_INTERFACE(iLink, "IVemoLink", kLink);
VEMO_INTERFACE(iState, "IVemoState", kState);
VEMO_INTERFACE(iTransition, "IVemoTransition", kTransition);
VEMO_INTERFACE(iAction, "IVemoAction", kAction);
VEMO_INTERFACE(iEvent, "IVemoEvent", kEvent);
VEMO_INTERFACE(iSubsystem, "IVemoSubsystem", kSubsystem);
VEMO_INTERFACE(iModule, "IVemoModule", kModule);
VEMO_INTERFACE(iVisibility, "IVemoModuleVisibilityRelationship", kVisibility);
VEMO_INTERFACE(iProcess, "IVemoProcess", kProcess);
VEMO_INTERFACE(iDeploymentDiagram, "IVemoDeploymentDiagram", kDeploymentDiagram);
VEMO_INTERFACE(iModuleDiagram, "IVemoModuleDiagram", kModuleDiagram);
VEMO_INTERFACE(iNoteView, "IVemoNoteView", kNoteView);
VEMO_INTERFACE(iProcessor, "IVemoProcessor", kProcessor);
VEMO_INTERFACE(iDevice, "IVemoDevice", kDevice);

// --- Element kinds: their fields and child lists, as the model file names them ----------------

const FieldDef fCategory[] = {{"global", fBool}, {"modifiable", fBool, eNone, 1}};
// The order must match the names in F::Class, since a slot is just the place in this array. A
// field inserted in the middle of one but not the other would make later rows read their
// neighbour. The same holds for every field table here.
const FieldDef fClass[] = {{"abstract", fBool},          {"cardinality", fStr},
                           {"persistence", fBool},       {"space", fStr},
                           {"fundamental", fBool},       {"exportControl", fEnum, eExportControl},
                           {"classKind", fEnum, eClassKind}, {"concurrency", fEnum, eConcurrency}};
const FieldDef fAttribute[] = {{"initValue", fStr}, {"type", fStr},
                               {"static", fBool},   {"derived", fBool},
                               {"exportControl", fEnum, eExportControl}, {"containment", fEnum, eContainment}};
// With 11 fields this is the longest table. An ElementLayout has room for 16 per kind, so that is
// the bound for any field added.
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
// The third and fourth values are the enumeration and the default: a subsystem, like a package,
// starts out modifiable, while a bool without them starts as 0.
const FieldDef fSubsystem[] = {{"q429", fBool}, {"modifiable", fBool, eNone, 1}};
const FieldDef fModule[] = {{"path", fStr}, {"declarations", fStr}, {"language", fStr}};
const FieldDef fProcessor[] = {{"characteristics", fStr}, {"scheduling", fEnum, eScheduling}};
const FieldDef fDevice[] = {{"characteristics", fStr}};
const FieldDef fVisibility[] = {{"supplierName", fStr}};
const FieldDef fProcess[] = {{"priority", fStr}};
// Persistence is a plain short here and so is read and set as a number, unlike the enum fields,
// which are handed out as objects with names.
const FieldDef fObject[] = {{"className", fStr}, {"multipleInstances", fBool}, {"persistence", fShort}};
const FieldDef fMessage[] = {{"sender", fStr},          {"receiver", fStr},  {"operation", fStr},
                             {"link", fStr},            {"synchronization", fShort}, {"frequency", fShort}};
const FieldDef fLink[] = {{"supplier", fStr}, {"supplierShared", fBool}, {"clientShared", fBool},
                          {"clientVisibility", fEnum, eLinkVisibility}, {"supplierVisibility", fEnum, eLinkVisibility}};
const FieldDef fState[] = {{"history", fBool}, {"stateKind", fEnum, eStateKind}};
const FieldDef fTransition[] = {{"string412", fStr}, {"target", fStr}};
const FieldDef fEvent[] = {{"arguments", fStr}, {"condition", fStr}};
// The five kinds of action share this table, so each starts with the kind name "Action". No row
// sets it; callers can only read it.
const FieldDef fAction[] = {{"arguments", fStr}, {"target", fStr}, {"kindName", fStr, eNone, 0, "Action"}};
const FieldDef fNote[] = {{"text", fStr},      {"type", fShort},    {"position1", fShort},
                          {"position2", fShort}, {"extent1", fShort}, {"extent2", fShort}};

// The optional third value is the most members the list may have, with kMaxItems when it is left
// out. The order must match L::Model. The lists of one are those that GetOnly reads.
const ListDef lModel[] = {{"root packages", Kind::Category, 2},
                          {"root subsystems", Kind::Subsystem, 1},
                          {"deployment diagrams", Kind::DeploymentDiagram, 1},
                          {"processors", Kind::Processor},
                          {"devices", Kind::Device}};
const ListDef lCategory[] = {{"packages", Kind::Category},        {"class diagrams", Kind::ClassDiagram},
                             {"scenario diagrams", Kind::ScenarioDiagram}, {"classes", Kind::Class},
                             {"associations", Kind::Association}, {"use cases", Kind::UseCase}};
// Each child kind occurs once in this table, which ListFor relies on. A second list of the same
// kind in one table would not be found from the kind, only by its slot.
const ListDef lClass[] = {{"attributes", Kind::Attribute}, {"has relationships", Kind::Has},
                          {"operations", Kind::Operation}, {"inherit relations", Kind::Inherit},
                          {"uses relations", Kind::Uses},  {"nested classes", Kind::Class},
                          {"class parameters", Kind::ClassParam}, {"state machines", Kind::StateMachine, 1}};
const ListDef lOperation[] = {{"parameters", Kind::Parameter}};
const ListDef lAssociation[] = {{"roles", Kind::Role, 2}};
const ListDef lRole[] = {{"keys", Kind::Key}};
const ListDef lUseCase[] = {{"inherit relations", Kind::Inherit}, {"class diagrams", Kind::ClassDiagram},
                            {"scenario diagrams", Kind::ScenarioDiagram}, {"state machines", Kind::StateMachine, 1}};
const ListDef lSubsystem[] = {{"subsystems", Kind::Subsystem}, {"modules", Kind::Module},
                              {"module diagrams", Kind::ModuleDiagram}};
// Shared by the diagrams that have no other children. The scenario diagram's own table also begins
// with notes, and so L::DiaNotes fits both.
const ListDef lDiagram[] = {{"notes", Kind::Note}};
const ListDef lModule[] = {{"visibility relations", Kind::Visibility}};
const ListDef lProcessor[] = {{"processes", Kind::Process}};
const ListDef lScenarioDiagram[] = {{"notes", Kind::Note}, {"objects", Kind::Object}, {"messages", Kind::Message}};
const ListDef lObject[] = {{"links", Kind::Link}};
const ListDef lStateMachine[] = {{"state diagrams", Kind::StateDiagram, 1}, {"states", Kind::State}};
const ListDef lState[] = {{"on-entry actions", Kind::OnEntryAction}, {"on-exit actions", Kind::OnExitAction},
                          {"entry-until-exit actions", Kind::EntryUntilExitAction}, {"events", Kind::Event},
                          {"sub-states", Kind::State}, {"transitions", Kind::Transition}};
const ListDef lTransition[] = {{"trigger events", Kind::Event, 1}, {"actions", Kind::Action, 1},
                               {"send actions", Kind::SendAction, 1}};
const ListDef lEvent[] = {{"actions", Kind::Action, 1}};

// Gives two values at once, the array and its length, for two neighbouring members of KindDef. It
// serves the list tables too. The length is taken from the array, so a new field needs no count
// changed.
#define VEMO_FIELDS(a) a, static_cast<int>(std::size(a))
#define VEMO_NO_FIELDS nullptr, 0

// Indexed by the number of the Kind, so the rows must stand in exactly the order of that
// enumeration. A missing row at the end would leave an entry with null names and no interface, and
// a swapped pair would give elements the wrong fields. A new kind needs its row at the same place
// as its name.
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
    {"ClassDiagram", "class diagram", &iClassDiagram, VEMO_FIELDS(fClassDiagram), VEMO_FIELDS(lDiagram)},
    {"ScenarioDiagram", "scenario diagram", &iScenarioDiagram, VEMO_FIELDS(fScenarioDiagram), VEMO_FIELDS(lScenarioDiagram)},
    {"StateMachine", "state machine", &iStateMachine, VEMO_NO_FIELDS, VEMO_FIELDS(lStateMachine)},
    {"SubSystem", "subsystem", &iSubsystem, VEMO_FIELDS(fSubsystem), VEMO_FIELDS(lSubsystem)},
    {"Module", "module", &iModule, VEMO_FIELDS(fModule), VEMO_FIELDS(lModule)},
    {"DeploymentDiagram", "deployment diagram", &iDeploymentDiagram, VEMO_NO_FIELDS, VEMO_FIELDS(lDiagram)},
    {"Processor", "processor", &iProcessor, VEMO_FIELDS(fProcessor), VEMO_FIELDS(lProcessor)},
    {"Device", "device", &iDevice, VEMO_FIELDS(fDevice), VEMO_NO_FIELDS},
    {"ModuleDiagram", "module diagram", &iModuleDiagram, VEMO_NO_FIELDS, VEMO_FIELDS(lDiagram)},
    {"Note", "note", &iNoteView, VEMO_FIELDS(fNote), VEMO_NO_FIELDS},
    {"Visibility", "visibility relation", &iVisibility, VEMO_FIELDS(fVisibility), VEMO_NO_FIELDS},
    {"Process", "process", &iProcess, VEMO_FIELDS(fProcess), VEMO_NO_FIELDS},
    {"Object", "object instance", &iObjectInstance, VEMO_FIELDS(fObject), VEMO_FIELDS(lObject)},
    {"Message", "message", &iMessage, VEMO_FIELDS(fMessage), VEMO_NO_FIELDS},
    {"Link", "link", &iLink, VEMO_FIELDS(fLink), VEMO_NO_FIELDS},
    {"StateDiagram", "state diagram", &iStateDiagram, VEMO_NO_FIELDS, VEMO_FIELDS(lDiagram)},
    {"State", "state", &iState, VEMO_FIELDS(fState), VEMO_FIELDS(lState)},
    {"Transition", "transition", &iTransition, VEMO_FIELDS(fTransition), VEMO_FIELDS(lTransition)},
    {"Event", "event", &iEvent, VEMO_FIELDS(fEvent), VEMO_FIELDS(lEvent)},
    {"Action", "action", &iAction, VEMO_FIELDS(fAction), VEMO_NO_FIELDS},
    {"SendAction", "send action", &iAction, VEMO_FIELDS(fAction), VEMO_NO_FIELDS},
    {"OnEntryAction", "on-entry action", &iAction, VEMO_FIELDS(fAction), VEMO_NO_FIELDS},
    {"OnExitAction", "on-exit action", &iAction, VEMO_FIELDS(fAction), VEMO_NO_FIELDS},
    {"EntryUntilExitAction", "entry-until-exit action", &iAction, VEMO_FIELDS(fAction), VEMO_NO_FIELDS},
};

} // namespace

// The kind must be a real one: Kind::Count lies one past the end of the table, and there is no
// check.
const KindDef& Def(Kind k)
{
    return kKinds[static_cast<int>(k)];
}

// Gives the first list whose members are of the child kind. For a class within a class that is 5,
// the nested classes; for a class within a package it is 3. A kind the parent cannot hold gives
// -1, which callers must test before using it as a slot.
int ListFor(Kind parent, Kind child)
{
    const KindDef& d = Def(parent);
    for (int i = 0; i < d.nLists; ++i)
        if (d.lists[i].kind == child) return i;
    return -1;
}

// Compares exactly, including case: "SubSystem" is a kind and "Subsystem" is not. When the name is
// unknown, *kind is left as it was. The file names differ from the captions and from the
// enumeration, as with "Class_Category" for a package.
bool KindFromFileName(std::string_view name, Kind* kind)
{
    // The names measured once: every form of a file asks.
    static const auto names = [] {
        // Filled once, on the first call; the language makes that one-time step hold even when
        // several threads arrive together. The views point at string literals in kKinds, which
        // last as long as the program.
        std::array<std::string_view, kKindCount> all;
        for (int i = 0; i < kKindCount; ++i) all[static_cast<size_t>(i)] = kKinds[i].fileKind;
        return all;
    }();
    for (int i = 0; i < kKindCount; ++i)
        if (name == names[static_cast<size_t>(i)]) {
            *kind = static_cast<Kind>(i);
            return true;
        }
    return false;
}

// The member tables of the objects that are not elements, named in element.h.
VEMO_INTERFACE(iExternalDocument, "IVemoExternalDocument", kExternalDocument);
VEMO_INTERFACE(iView, "IVemoItemView", kView);
VEMO_INTERFACE(iEnumValue, "IVemoEnumValue", kEnumValue);
VEMO_INTERFACE(iProperty, "IVemoProperty", kProperty);
// The four item collections present themselves under one interface name, although each has its own
// table and handlers. To a caller they look the same.
VEMO_INTERFACE(iSnapshotCollection, "IVemoItemCollection", kSnapshotCollection);
VEMO_INTERFACE(iListCollection, "IVemoItemCollection", kListCollection);
VEMO_INTERFACE(iExtDocCollection, "IVemoItemCollection", kExtDocCollection);
VEMO_INTERFACE(iPropertyCollection, "IVemoPropertyCollection", kPropertyCollection);
VEMO_INTERFACE(iStringCollection, "IVemoStringCollection", kStringCollection);

} // namespace vemo
