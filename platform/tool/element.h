// The tool's object model: elements of every kind, their fields and child lists, external
// documents, property sets, enumerated values and the collections handed out to callers.
// Every kind is described by one KindDef (file name, fields, lists, member table); one Element
// class holds any kind.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tool/nametable.h"
#include "platform/tool/sharedlist.h"
#include "platform/tool/text.h"
#include "platform/tool/toolobject.h"

namespace vemo {

enum class Kind : uint8_t {
    Model,
    Category,
    Class,
    Attribute,
    Operation,
    Parameter,
    ClassParam,
    Has,
    Inherit,
    Uses,
    Association,
    Role,
    Key,
    UseCase,
    ClassDiagram,
    ScenarioDiagram,
    StateMachine,
    Subsystem,
    Module,
    DeploymentDiagram,
    Processor,
    Device,
    ModuleDiagram,
    Note,
    Visibility,
    Process,
    Object,
    Message,
    Link,
    StateDiagram,
    State,
    Transition,
    Event,
    Action,         // the action of an event or of a transition
    SendAction,     // the send action of a transition
    OnEntryAction,  // the actions of a state, one kind for each of its lists
    OnExitAction,
    EntryUntilExitAction,
    Count
};
constexpr int kKindCount = static_cast<int>(Kind::Count);

enum FieldType : uint8_t { fStr, fBool, fShort, fEnum };

// Enumerations whose values are handed out as IVemoEnumValue objects.
enum EnumKind : uint8_t { eNone, eExportControl, eContainment, eConcurrency, eClassKind, eScheduling, eStateKind,
                         eLinkVisibility, eEnumCount };

struct FieldDef {
    const char* key; // the field's name in the model file
    FieldType type;
    EnumKind en = eNone;
    short def = 0;                // default of a bool, short or enum field
    const char* text = nullptr;   // default of a text field, when not ""
};

struct ListDef {
    const char* what; // for messages: "sub-packages"
    Kind kind;        // the kind of its members
    int max = kMaxItems;
};

struct KindDef {
    const char* fileKind; // the form's name in the model file
    const char* caption;  // for messages: "package"
    Interface* iface;
    const FieldDef* fields;
    int nFields;
    const ListDef* lists;
    int nLists;
};
const KindDef& Def(Kind k);
// The list of `parent` that holds children of `child`, or -1.
int ListFor(Kind parent, Kind child);
// The kind a model file names, or false.
bool KindFromFileName(std::string_view name, Kind* kind);

// Field slots, in the order of each kind's FieldDef table.
namespace F {
enum Category { CatGlobal, CatModifiable };
enum Class { ClsAbstract, ClsCardinality, ClsPersistence, ClsSpace, ClsFundamental, ClsExportControl, ClsClassKind,
             ClsConcurrency };
enum Attribute { AttInitValue, AttType, AttStatic, AttDerived, AttExportControl, AttContainment };
enum Operation { OpReturnType, OpPreconditions, OpSemantics, OpPostconditions, OpProtocol, OpQualifications,
                 OpExceptions, OpSize, OpTime, OpExportControl, OpConcurrency };
enum Parameter { ParConst, ParType, ParInitValue };
enum Has { HasSupplierName, HasClientCard, HasSupplierCard, HasStatic, HasExportControl, HasContainment };
enum Inherit { InhSupplierName, InhVirtual, InhFriendship, InhExportControl };
enum Uses { UseSupplierName, UseClientCard, UseSupplierCard, UseFriendship, UseExportControl };
enum Association { AscDerived };
enum Role { RolSupplierName, RolAggregate, RolStatic, RolNavigable, RolCardinality, RolConstraints,
            RolExportControl, RolContainment };
enum UseCase { UcAbstract, UcRank };
enum ClassDiagram { CdUseCase };
enum ScenarioDiagram { SdType };
enum Subsystem { SubQuery429, SubModifiable };
enum Module { ModPath, ModDeclarations, ModLanguage };
enum Processor { PrcCharacteristics, PrcScheduling };
enum Device { DevCharacteristics };
enum Visibility { VisSupplierName };
enum Object { ObjClassName, ObjMultiple, ObjPersistence };
// The sender, receiver, operation and link of a message are unique ids.
enum Message { MsgSender, MsgReceiver, MsgOperation, MsgLink, MsgSynchronization, MsgFrequency };
enum Link { LnkSupplier, LnkSupplierShared, LnkClientShared, LnkClientVisibility, LnkSupplierVisibility };
enum State { StHistory, StKind };
enum Transition { TrString412, TrTarget };
enum Event { EvArguments, EvCondition };
enum Action { ActArguments, ActTarget, ActKindName };
enum Process { ProcPriority };
enum Note { NoteText, NoteType, NotePosition1, NotePosition2, NoteExtent1, NoteExtent2 };
} // namespace F

// List slots, in the order of each kind's ListDef table.
namespace L {
enum Model { ModRootCategories, ModRootSubsystem, ModDeployment, ModProcessors, ModDevices };
enum Category { CatCategories, CatClassDiagrams, CatScenarioDiagrams, CatClasses, CatAssociations, CatUseCases };
enum Class { ClsAttributes, ClsHas, ClsOperations, ClsInherits, ClsUses, ClsNested, ClsClassParams,
             ClsStateMachine };
enum Operation { OpParameters };
enum Association { AscRoles };
enum Role { RolKeys };
enum UseCase { UcInherits, UcClassDiagrams, UcScenarioDiagrams, UcStateMachine };
enum Subsystem { SubSubsystems, SubModules, SubModuleDiagrams };
enum Module { ModVisibilities };
enum Processor { PrcProcesses };
enum ScenarioDiagram { SdNotes, SdObjects, SdMessages };
enum Object { ObjLinks };
enum StateMachine { SmDiagram, SmStates };
enum State { StOnEntry, StOnExit, StEntryUntilExit, StEvents, StSubStates, StTransitions };
enum Transition { TrEvent, TrAction, TrSendAction };
enum Event { EvAction };
// Every diagram keeps its notes in its first list.
enum Diagram { DiaNotes };
} // namespace L

struct Property {
    std::string name, value;
};
struct PropertySet {
    std::string name;
    std::vector<Property> props;
};

class Element;
class View;

// As many slots as an element's kind has, in the element's own allocation (see Element).
template <class T>
class Slots {
public:
    Slots(T* items, size_t n) : m_items(items), m_count(static_cast<uint32_t>(n)) {}
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    size_t size() const { return m_count; }
    T& operator[](size_t i) { return m_items[i]; }
    const T& operator[](size_t i) const { return m_items[i]; }
    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_count; }

private:
    T* m_items;
    uint32_t m_count;
};

// Where an element of one kind keeps its lists and fields, behind the element itself: its lists,
// then the texts of its text fields, then the numbers of its bool, short and enum fields.
// A role also keeps there what it last resolved to (see HeldCache), between its lists and its texts.
struct ElementLayout {
    static constexpr int kMaxFields = 16;
    uint8_t slot[kMaxFields]; // per field: its place among the texts or among the numbers
    uint16_t heldAt, textsAt, numbersAt, bytes;
    uint8_t texts;
    bool cachesHeld; // the kind keeps a HeldCache at heldAt
};
// What a role held when the lookups of its model were last at `generation`: every change of the
// lookups takes a new generation (unique in the process), so that a role asked again before any
// change answers without a lookup. A model holds some hundred thousand roles, each asked for its
// owner several times, and a lookup by unique id misses the cache two or three times.
struct HeldCache {
    Element* held = nullptr;
    uint64_t generation = 0; // 0: never resolved
};
// Made from the kinds' tables when the program starts (no element is made before).
extern const std::array<ElementLayout, kKindCount> kElementLayouts;
inline const ElementLayout& LayoutOf(Kind k) { return kElementLayouts[static_cast<size_t>(k)]; }

// The member tables of the objects below that are not elements (an element's is its kind's).
extern Interface iExternalDocument, iView, iEnumValue, iProperty, iSnapshotCollection, iListCollection,
    iExtDocCollection, iPropertyCollection, iStringCollection;

class ExternalDocument : public ToolObject {
public:
    ExternalDocument(Instance i, Element* owner, bool link, std::string text)
        : ToolObject(std::move(i), iExternalDocument), owner(owner), link(link), text(std::move(text))
    {
    }
    Element* owner; // cleared when the document is deleted or its element goes
    bool link;
    std::string text;
};

// What few elements hold (units, models, diagrams, elements with documents or properties), kept
// apart so that the common element stays small.
struct ElementExtras {
    std::vector<Ref<ExternalDocument>> extdocs;
    std::vector<PropertySet> props;
    // Units (packages and subsystems) and models: the file.
    std::string file;
    // Model: enumeration tables the file overrides.
    std::vector<std::vector<std::pair<short, std::string>>> enumTables;
    // Diagrams: the views of the elements shown, in the order they were placed.
    std::vector<Ref<View>> views;
    std::shared_ptr<Element*> handle;
    // Model: the lookups built from the tree.
    std::unique_ptr<struct ModelIndex> index;
};

// An element and its lists and fields are one allocation, of the size its kind needs: a model
// holds a million elements, and most kinds have few fields and lists. Made with new (kind).
class Element final : public ToolObject {
public:
    Element(Instance i, Kind k);
    ~Element() override;
    static void* operator new(size_t size, Kind kind);
    static void operator delete(void* p);
    static void operator delete(void* p, Kind kind);
    const KindDef& def() const { return Def(kind); }

    // The members every walk over the tree reads come first, so that they share a cache line or two.
    Kind kind;
    // Units (packages and subsystems) and models: whether the element has a file of its own
    // (`file` of the extras); a unit that is not loaded is a stub.
    bool controlled = false;
    bool loaded = true;
    // Roles and has, uses and inherit relations: what they hold is the one refs names (nothing when
    // refs is empty), no longer the element their supplier name names. Set when one is created or
    // given a supplier name; one read with a reference holds it as well.
    bool linked = false;
    // Where the model's lookups put the element in model order (roles only).
    int32_t order = 0;
    Element* parent = nullptr; // the holder; cleared when the holder goes
    Slots<SharedList<Ref<Element>>> lists;
    // The fields, by their place in the kind's FieldDef table: the text of a text field, the
    // number of a bool, short or enum field.
    Text& Str(int field) { return Texts()[LayoutOf(kind).slot[field]]; }
    const Text& Str(int field) const { return const_cast<Element*>(this)->Str(field); }
    short& Num(int field) { return Numbers()[LayoutOf(kind).slot[field]]; }
    short Num(int field) const { return const_cast<Element*>(this)->Num(field); }
    // Roles only (see HeldCache).
    HeldCache& Held() { return *reinterpret_cast<HeldCache*>(Behind() + LayoutOf(kind).heldAt); }
    Text name, uid, stereotype, doc;
    // Other elements this one refers to, by unique id: the assigned modules of a class, the owner
    // of a role, the link class of an association, the supplier of a visibility, the nodes a
    // processor or device is connected to.
    SharedList<Text> refs;

    // The extras to read (empty ones when the element has none) and to change (made on first use).
    const ElementExtras& extras() const { return m_extras ? *m_extras : kNoExtras; }
    ElementExtras& ChangeExtras();

    // A handle that reads nullptr once the element is gone, for those who must not keep it alive.
    const std::shared_ptr<Element*>& Handle();

    // The model this element belongs to, or nullptr when detached.
    Element* ModelOf();
    // Appends a child (raising when the list is full) and returns it.
    Element* Adopt(int list, Ref<Element> child, int pos = -1);
    // Takes over name, uid, fields and children of `from` (a unit read again from its file).
    void TakeContents(Element& from);

private:
    char* Behind() { return reinterpret_cast<char*>(this + 1); }
    Text* Texts() { return reinterpret_cast<Text*>(Behind() + LayoutOf(kind).textsAt); }
    short* Numbers() { return reinterpret_cast<short*>(Behind() + LayoutOf(kind).numbersAt); }

    static const ElementExtras kNoExtras;
    std::unique_ptr<ElementExtras> m_extras;
};

// The view of one element on one diagram: its place and size. The diagram holds its views; a
// view does not keep its element alive. A view read from a file names its element by unique id
// until the element is first looked up.
class View : public ToolObject {
public:
    View(Instance i, Element* diagram) : ToolObject(std::move(i), iView), diagram(diagram) {}
    // The element shown, or nullptr when it is gone or cannot be found.
    Element* Shown();
    void Show(Element& e) { element = e.Handle(); pendingUid.clear(); }

    Element* diagram; // cleared when the diagram goes
    std::shared_ptr<Element*> element;
    std::string pendingUid;
    short geometry[4] = {0, 0, 0, 0}; // position 1, position 2, extent 1, extent 2
};

// Lookups over one model: elements by unique id and by name (the first in model order wins),
// and the roles each owner owns. Built on first use and then kept up to date by the changes
// below, so that a run of changes and queries does not rebuild it each time.
struct ModelIndex;
// After e's name or unique id changed from `old`.
void IndexRenamed(Element& e, const Text& old);
void IndexReidentified(Element& e, const Text& old);
// After a subtree was added to a model, before one is taken out of it.
void IndexAdded(Element& e);
void IndexRemoving(Element& e);
// Around a change of what a role or an association refers to (its refs, a role's supplier name).
void IndexRefsChanging(Element& e);
void IndexRefsChanged(Element& e);
// After anything else changed the tree of e's model (a unit read again).
void IndexReset(Element& e);

// Hands the model its lookups by kind, from its elements in model order with their kinds (a
// reader that met them in that order), so that the first lookup needs no walk over the tree.
void IndexSetKinds(Element& model, const std::vector<std::pair<Element*, Kind>>& inModelOrder);
// Hands the model its lookup by unique id, from a reader that met every element of the model
// with its id, each id once: the slots hold the elements (their counts are set to 1 here).
void IndexSetUids(Element& model, NameTable& uids);
// The elements of one kind in a model (the model included), in model order, at most 32,767.
const std::vector<Element*>& ElementsOfKind(Element& model, Kind kind);

Element* FindByUid(Element* model, std::string_view uid);
// Names are looked up for classes, use cases, modules and subsystems.
Element* FindByName(Element* model, Kind kind, std::string_view name);
// Roles and has, uses and inherit relations hold their owner or supplier by reference: a rename
// does not change what they hold, and the supplier name they show follows its name. Only a new
// supplier name links one anew, by name: a role to the class (then the use case) of that name, a
// relation to the class (the use case, for a use case's inherit relation). One read from a file
// without a reference stands for the element its supplier name names until the model's names
// first change, and then holds that element.
bool HoldsByReference(Kind kind);
// What a role or relation holds: its owner, its supplier; nullptr when none.
Element* HeldBy(Element* e);
// The supplier name a role or relation shows: the name of what it holds, else its own text.
const Text& ShownSupplierName(Element& e);
// Gives a role or relation a supplier name and links it to the element of that name.
void SetSupplierNameAndLink(Element& e, const Text& name);
// Before a class or use case is renamed, or one joins the model: every role and relation that
// still stands for one by name comes to hold it.
void LinkAllByName(Element& model);
// After a class or use case took a new name or id: what holds it shows the name and keeps it.
void HeldRenamed(Element& e);
void HeldReidentified(Element& e, const Text& old);
// The owner of a role.
Element* RoleOwner(Element* role);
// The roles an owner (class or use case) owns: in model order, those added later after them.
std::vector<Element*> RolesOwnedBy(Element* owner);
// The link class of an association, or nullptr; whether a class is a link class.
Element* LinkClassOf(Element* association);
bool IsLinkClass(Element* cls);

// A new element with a fresh unique id.
Ref<Element> NewElement(const Instance& inst, Kind kind, Text name);
// A fresh unique id: the same length every time, unique in the process and practically across runs.
std::string FreshUid();

// Enumerations: the value's name in the model's table (or the tool's), "" when unknown.
std::string EnumName(Element* model, EnumKind en, short value);
const char* EnumKindName(EnumKind en);
bool EnumKindFromName(const std::string& name, EnumKind* en);

// Collections.
class ListCollection : public ToolObject { // a live view on one child list
public:
    ListCollection(Ref<Element> owner, int list) : ToolObject(owner->inst, iListCollection), owner(std::move(owner)), list(list) {}
    Ref<Element> owner;
    int list;
};

class ExtDocCollection : public ToolObject { // a live view on an element's external documents
public:
    explicit ExtDocCollection(Ref<Element> owner) : ToolObject(owner->inst, iExtDocCollection), owner(std::move(owner)) {}
    Ref<Element> owner;
};

class SnapshotCollection : public ToolObject { // the items as they were when fetched
public:
    explicit SnapshotCollection(Instance i) : ToolObject(std::move(i), iSnapshotCollection) {}
    // The items: those gathered, or a child list as it was (it shares the list's block until
    // the list changes, so that a snapshot copies nothing).
    std::vector<Ref<ToolObject>> items; // the count-only model-wide lists stop at 32,767
    SharedList<Ref<Element>> list;
    size_t Count() const { return items.empty() ? list.size() : items.size(); }
    ToolObject* Item(size_t i) const { return items.empty() ? list[i].get() : items[i].get(); }
};

class PropertyObject : public ToolObject {
public:
    PropertyObject(Instance i, Property p) : ToolObject(std::move(i), iProperty), prop(std::move(p)) {}
    Property prop;
};

class PropertyCollection : public ToolObject {
public:
    explicit PropertyCollection(Instance i) : ToolObject(std::move(i), iPropertyCollection) {}
    std::vector<Property> props;
};

class StringCollection : public ToolObject {
public:
    explicit StringCollection(Instance i) : ToolObject(std::move(i), iStringCollection) {}
    std::vector<std::string> strings;
};

class EnumValue : public ToolObject { // writes through to its element's field
public:
    EnumValue(Ref<Element> owner, int field) : ToolObject(owner->inst, iEnumValue), owner(std::move(owner)), field(field) {}
    Ref<Element> owner;
    int field;
};

// Model files (modelfile.cpp).
struct ReadResult {
    Ref<Element> root;
    std::string error; // the reason, naming the line and what was expected
    // The units the text names by a path (controlled packages and subsystems), in file order.
    std::vector<Element*> units;
};
// Reads a model (`unit` false) or a unit file's text. `fileName` names the file in messages.
ReadResult ReadModelText(const Instance& inst, const char* data, size_t size, bool unit, const std::string& fileName);
// Reads a file; on failure the result holds no root and the error names the file.
ReadResult ReadModelFile(const Instance& inst, const std::string& path, bool unit);
std::string WriteModelText(Element& root, bool unit);
// Writes text atomically: a temporary file beside the target, then a rename. false + why on failure.
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* why);

// Reports a problem in the tool's own window (MessageBox, or the test reporter).
void Report(const std::string& text);
// Shows information in the tool's own window (what an element is, for its dialog).
void Inform(const std::string& text);

} // namespace vemo
