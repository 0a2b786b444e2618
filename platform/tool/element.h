// The tool's object model: elements of every kind, their fields and child lists, external
// documents, property sets, enumerated values and the collections handed out to callers.
// Every kind is described by one KindDef (file name, fields, lists, member table); one Element
// class holds any kind.
#pragma once

#include <string>
#include <vector>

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
    Count
};
constexpr int kKindCount = static_cast<int>(Kind::Count);

enum FieldType : uint8_t { fStr, fBool, fShort, fEnum };

// Enumerations whose values are handed out as IVemoEnumValue objects.
enum EnumKind : uint8_t { eNone, eExportControl, eContainment, eConcurrency, eClassKind, eScheduling, eEnumCount };

struct FieldDef {
    const char* key; // the field's name in the model file
    FieldType type;
    EnumKind en = eNone;
    short def = 0; // default of a bool, short or enum field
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
bool KindFromFileName(const std::string& name, Kind* kind);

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
enum Subsystem { SubSubsystems, SubModules };
} // namespace L

struct Value {
    std::string s;
    short n = 0;
};

struct Property {
    std::string name, value;
};
struct PropertySet {
    std::string name;
    std::vector<Property> props;
};

class Element;

class ExternalDocument : public ToolObject {
public:
    ExternalDocument(Instance i, Element* owner, bool link, std::string text)
        : ToolObject(std::move(i)), owner(owner), link(link), text(std::move(text))
    {
    }
    const Interface& Iface() const override;
    Element* owner; // cleared when the document is deleted or its element goes
    bool link;
    std::string text;
};

class Element : public ToolObject {
public:
    Element(Instance i, Kind k);
    ~Element() override;
    const Interface& Iface() const override { return *Def(kind).iface; }
    const KindDef& def() const { return Def(kind); }

    Kind kind;
    Element* parent = nullptr; // the holder; cleared when the holder goes
    std::string name, uid, stereotype, doc;
    std::vector<Value> vals;
    std::vector<Ref<ExternalDocument>> extdocs;
    std::vector<PropertySet> props;
    std::vector<std::vector<Ref<Element>>> lists;
    // Assigned modules of a class, by unique id.
    std::vector<std::string> refs;
    // Units (packages and subsystems) and models: the file; a unit that is not loaded is a stub.
    std::string file;
    bool controlled = false;
    bool loaded = true;
    // Model: enumeration tables the file overrides, and the lookups built from the tree.
    std::vector<std::vector<std::pair<short, std::string>>> enumTables;
    std::unique_ptr<struct ModelIndex> index;

    // The model this element belongs to, or nullptr when detached.
    Element* ModelOf();
    // Appends a child (raising when the list is full) and returns it.
    Element* Adopt(int list, Ref<Element> child, int pos = -1);
    // Takes over name, uid, fields and children of `from` (a unit read again from its file).
    void TakeContents(Element& from);
};

// Lookups over one model, built on first use and again after the model changed: elements by
// unique id and by name (the first in model order wins), and the associations of each owner.
struct ModelIndex;
ModelIndex& IndexOf(Element* model);
// Any change of structure, ids or names makes the lookups stale.
void ModelChanged();
Element* FindByUid(Element* model, const std::string& uid);
Element* FindByName(Element* model, Kind kind, const std::string& name);
// The owner of a role: its stored owner while that still exists, else the class (then the use
// case) named by its supplier name.
Element* RoleOwner(Element* role);
// The roles an owner (class or use case) owns, or nullptr; whether a class is a link class.
const std::vector<Element*>* RolesOwnedBy(Element* owner);
bool IsLinkClass(Element* cls);

// A new element with a fresh unique id.
Ref<Element> NewElement(const Instance& inst, Kind kind, const std::string& name);
// A fresh unique id: the same length every time, unique in the process and practically across runs.
std::string FreshUid();

// Enumerations: the value's name in the model's table (or the tool's), "" when unknown.
std::string EnumName(Element* model, EnumKind en, short value);
const char* EnumKindName(EnumKind en);
bool EnumKindFromName(const std::string& name, EnumKind* en);

// Collections.
class ListCollection : public ToolObject { // a live view on one child list
public:
    ListCollection(Ref<Element> owner, int list) : ToolObject(owner->inst), owner(std::move(owner)), list(list) {}
    const Interface& Iface() const override;
    Ref<Element> owner;
    int list;
};

class ExtDocCollection : public ToolObject { // a live view on an element's external documents
public:
    explicit ExtDocCollection(Ref<Element> owner) : ToolObject(owner->inst), owner(std::move(owner)) {}
    const Interface& Iface() const override;
    Ref<Element> owner;
};

class SnapshotCollection : public ToolObject { // the items as they were when fetched
public:
    explicit SnapshotCollection(Instance i) : ToolObject(std::move(i)) {}
    const Interface& Iface() const override;
    std::vector<Ref<ToolObject>> items;
    long total = 0; // the count-only lists report at most 32,767 of it
};

class PropertyObject : public ToolObject {
public:
    PropertyObject(Instance i, Property p) : ToolObject(std::move(i)), prop(std::move(p)) {}
    const Interface& Iface() const override;
    Property prop;
};

class PropertyCollection : public ToolObject {
public:
    explicit PropertyCollection(Instance i) : ToolObject(std::move(i)) {}
    const Interface& Iface() const override;
    std::vector<Property> props;
};

class StringCollection : public ToolObject {
public:
    explicit StringCollection(Instance i) : ToolObject(std::move(i)) {}
    const Interface& Iface() const override;
    std::vector<std::string> strings;
};

class EnumValue : public ToolObject { // writes through to its element's field
public:
    EnumValue(Ref<Element> owner, int field) : ToolObject(owner->inst), owner(std::move(owner)), field(field) {}
    const Interface& Iface() const override;
    Ref<Element> owner;
    int field;
};

// Model files (modelfile.cpp).
struct ReadResult {
    Ref<Element> root;
    std::string error; // the reason, naming the line and what was expected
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
// Shows information (the specification of an element).
void Inform(const std::string& text);

} // namespace vemo
