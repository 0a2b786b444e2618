#include "bench/modelgen.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace {

struct Package {
    long id;
    std::vector<long> children;
    int change = 0;  // 0 none, 1 documentation, 2 removed from the reference, 3 a sibling added after it
};

// A hash of the seed, a sort of element (tag) and its number: the same on both sides, so that
// both files agree without storing the decisions.
uint64_t Mix(const ModelGenOptions& options, unsigned tag, long id)
{
    uint64_t x = (static_cast<uint64_t>(options.seed) << 40) ^ (static_cast<uint64_t>(tag) << 56) ^ static_cast<uint64_t>(id);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A number in [0, 1) drawn from the seed, the tag and the number.
double Draw(const ModelGenOptions& options, unsigned tag, long id)
{
    return static_cast<double>(Mix(options, tag, id) >> 11) / static_cast<double>(1ull << 53);
}

// Whether the element numbered `id` of one sort (tag) is changed, and how (1..kinds).
int MemberChange(const ModelGenOptions& options, unsigned tag, long id, int kinds)
{
    const uint64_t x = Mix(options, tag, id);
    const double share = static_cast<double>(x >> 11) / static_cast<double>(1ull << 53);
    if (share >= options.changes) return 0;
    return 1 + static_cast<int>((x & 0xFF) % static_cast<uint64_t>(kinds));
}

enum Tag : unsigned { TagClass = 1, TagAttribute, TagOperation, TagParameter, TagShape, TagNode = 200 };

// How many of something a class has when it has `average` on the whole: the whole part, and one
// more for a share of the classes as large as the fraction.
int CountOf(const ModelGenOptions& options, double average, unsigned salt, long id)
{
    const int whole = static_cast<int>(average);
    return whole + (Draw(options, TagShape + salt, id) < average - whole ? 1 : 0);
}

// A class name of one to eight words, as people write them (the number keeps it unique).
std::string ShapedName(const ModelGenOptions& options, long cls)
{
    static const char* const kWords[] = {"Customer", "order",     "Betaling", "håndtering", "Заказ",  "клиента",
                                         "Service",  "&",         "Data",     "(external)", "Gegevens", "verwerking",
                                         "API",      "Kundeløp",  "Portal",   "-",          "Invoice",  "Ærlig"};
    constexpr unsigned kCount = sizeof kWords / sizeof kWords[0];
    const int words = 1 + static_cast<int>(Draw(options, TagShape + 10, cls) * 8);
    std::string name;
    for (int w = 0; w < words; ++w) {
        name += kWords[static_cast<unsigned>(Draw(options, TagShape + 11 + w, cls) * kCount)];
        name += ' ';
    }
    return name + std::to_string(cls);
}

const char* ShapedStereotype(const ModelGenOptions& options, long cls)
{
    static const char* const kTypes[] = {"BusinessActor", "BusinessProcess", "ApplicationComponent", "DataObject",
                                         "Node", "Requirement"};
    return kTypes[static_cast<unsigned>(Draw(options, TagShape + 20, cls) * 6)];
}

// The classes of a model shaped like the real ones, with their attributes, then the
// associations that start at them (in their package, as the tool keeps them).
void WriteShapedClasses(std::ofstream& out, const ModelGenOptions& options, long package, const std::string& pad,
                        bool reference, long* changedMembers)
{
    const long total = options.packages * options.classes;
    auto classChange = [&](long cls) { return MemberChange(options, TagClass, cls, 3); };
    for (int k = 0; k < options.classes; ++k) {
        const long cls = package * options.classes + k;
        const int change = classChange(cls);
        if (change && !reference && changedMembers) ++*changedMembers;
        if (reference && change == 2) continue;
        const std::string name = ShapedName(options, cls);
        out << pad << "(object Class \"" << name << "\"\n";
        out << pad << "    uid \"C" << cls << "\"\n";
        out << pad << "    stereotype \"" << ShapedStereotype(options, cls) << "\"\n";
        if (reference && change == 1) out << pad << "    documentation \"Changed: " << name << "\"\n";
        else if (Draw(options, TagShape + 1, cls) < options.documented)
            out << pad << "    documentation \"What " << name << " does, and for whom.\"\n";
        const int attributes = CountOf(options, 0.4, 2, cls);
        for (int a = 0; a < attributes; ++a) {
            const long id = cls * 4 + a;
            const bool changed = MemberChange(options, TagAttribute, id, 1) != 0;
            if (changed && !reference && changedMembers) ++*changedMembers;
            out << pad << "    (object Attribute \"property " << a << "\"\n";
            out << pad << "        uid \"T" << id << "\"\n";
            out << pad << "        initValue \"" << (reference && changed ? "changed value" : "value") << "\"\n";
            out << pad << "    )\n";
        }
        out << pad << ")\n";
        if (reference && change == 3) {
            out << pad << "(object Class \"Added " << name << "\"\n";
            out << pad << "    uid \"AC" << cls << "\"\n";
            out << pad << "    stereotype \"" << ShapedStereotype(options, cls) << "\"\n";
            out << pad << ")\n";
        }
    }
    if (total < 2) return;
    for (int k = 0; k < options.classes; ++k) {
        const long cls = package * options.classes + k;
        const int relations = CountOf(options, options.relations, 3, cls);
        for (int r = 0; r < relations; ++r) {
            const long id = cls * 16 + r;
            const long target = (cls + 1 + static_cast<long>(Draw(options, TagShape + 4, id) * (total - 1))) % total;
            // Both ends must be there: the reference leaves out what starts or ends at a removed class.
            if (reference && (classChange(cls) == 2 || classChange(target) == 2)) continue;
            out << pad << "(object Association \"\"\n";
            out << pad << "    uid \"AS" << id << "\"\n";
            out << pad << "    stereotype \"" << (r % 2 ? "Serving" : "Association") << "\"\n";
            out << pad << "    (object Role \"\"\n";
            out << pad << "        uid \"RS" << id << "\"\n";
            out << pad << "        supplierName \"" << ShapedName(options, cls) << "\"\n";
            out << pad << "        owner \"C" << cls << "\"\n";
            out << pad << "    )\n";
            out << pad << "    (object Role \"\"\n";
            out << pad << "        uid \"RT" << id << "\"\n";
            out << pad << "        supplierName \"" << ShapedName(options, target) << "\"\n";
            out << pad << "        owner \"C" << target << "\"\n";
            out << pad << "        navigable TRUE\n";
            out << pad << "    )\n";
            out << pad << ")\n";
        }
    }
}

// Tags of the relations, associations and use cases, apart from the shape draws above TagShape.
enum RelationTag : unsigned { TagRelation = 32, TagAssociation, TagUseCase };

// Relations per class and use cases per package, as the generator writes them.
int UseCasesOf(const ModelGenOptions& options) { return options.classRelations ? (options.classes + 3) / 4 : 0; }
long RelationsPerClass(const ModelGenOptions& options, int k)
{
    if (!options.classRelations) return 0;
    return 1 + (k % 2 == 1) + (k % 3 == 2);
}

// The name of class k of a package (its classes are numbered from package * classes).
std::string ClassName(const ModelGenOptions& options, long package, int k)
{
    return "Class" + std::to_string(package * options.classes + k);
}

// The has, inherit and uses relations of class k; a relation's change is its supplier cardinality.
template <class Changed>
void WriteRelations(std::ofstream& out, const ModelGenOptions& options, long package, int k, const std::string& pad,
                    Changed& changed)
{
    const long cls = package * options.classes + k;
    const std::string next = ClassName(options, package, (k + 1) % options.classes);
    const std::string first = ClassName(options, package, 0);
    out << pad << "(object HasRelationship \"parts\"\n";
    out << pad << "    uid \"H" << cls << "\"\n";
    out << pad << "    supplierName \"" << next << "\"\n";
    out << pad << "    supplierCardinality \"" << (changed(TagRelation, 3 * cls, 1) ? "1..n" : "n") << "\"\n";
    out << pad << ")\n";
    if (k % 2 == 1) {
        out << pad << "(object InheritRelation \"\"\n";
        out << pad << "    uid \"I" << cls << "\"\n";
        out << pad << "    supplierName \"" << first << "\"\n";
        out << pad << "    virtual " << (changed(TagRelation, 3 * cls + 1, 1) ? "TRUE" : "FALSE") << "\n";
        out << pad << ")\n";
    }
    if (k % 3 == 2) {
        out << pad << "(object UsesRelation \"\"\n";
        out << pad << "    uid \"U" << cls << "\"\n";
        out << pad << "    supplierName \"" << ClassName(options, package, k - 1) << "\"\n";
        out << pad << "    supplierCardinality \"" << (changed(TagRelation, 3 * cls + 2, 1) ? "1" : "n") << "\"\n";
        out << pad << ")\n";
    }
}

// One association of two roles: the first owned by the element with uid owner, the second by
// the class named supplier; a key on the first role when asked for. Its change is its
// documentation.
void WriteAssociation(std::ofstream& out, const std::string& pad, const std::string& uid, const std::string& ownerName,
                      const std::string& owner, const std::string& supplier, const std::string& supplierUid, bool key,
                      bool changedText)
{
    out << pad << "(object Association \"\"\n";
    out << pad << "    uid \"" << uid << "\"\n";
    out << pad << "    documentation \"" << (changedText ? "Changed link" : "A link") << "\"\n";
    out << pad << "    (object Role \"\"\n";
    out << pad << "        uid \"" << uid << "a\"\n";
    out << pad << "        supplierName \"" << ownerName << "\"\n";
    out << pad << "        owner \"" << owner << "\"\n";
    if (key) out << pad << "        (object Key \"id\" uid \"" << uid << "k\" type \"int\")\n";
    out << pad << "    )\n";
    out << pad << "    (object Role \"\"\n";
    out << pad << "        uid \"" << uid << "b\"\n";
    out << pad << "        supplierName \"" << supplier << "\"\n";
    out << pad << "        owner \"" << supplierUid << "\"\n";
    out << pad << "        navigable TRUE\n";
    out << pad << "    )\n";
    out << pad << ")\n";
}

// The associations and use cases of one package. An association with an end the reference
// removed is left out of the reference; a use case's change is its rank.
template <class Changed>
void WriteAssociationsAndUseCases(std::ofstream& out, const ModelGenOptions& options, long package,
                                  const std::string& pad, bool reference, Changed& changed)
{
    auto removed = [&](int k) {
        return reference && MemberChange(options, TagClass, package * options.classes + k, 3) == 2;
    };
    for (int k = 0; k < options.classes; ++k) {
        const long cls = package * options.classes + k;
        const int next = (k + 1) % options.classes;
        if (removed(k) || removed(next)) continue;
        WriteAssociation(out, pad, "S" + std::to_string(cls), ClassName(options, package, k),
                                  "C" + std::to_string(cls), ClassName(options, package, next),
                                  "C" + std::to_string(package * options.classes + next), k % 4 == 0,
                                  changed(TagAssociation, cls, 1) != 0);
    }
    const int useCases = UseCasesOf(options);
    for (int u = 0; u < useCases; ++u) {
        const std::string uid = "UC" + std::to_string(package * useCases + u);
        if (!removed(0))
            WriteAssociation(out, pad, "SU" + std::to_string(package * useCases + u),
                                      "Case" + std::to_string(package * useCases + u), uid, ClassName(options, package, 0),
                                      "C" + std::to_string(package * options.classes), false, false);
    }
    for (int u = 0; u < useCases; ++u) {
        const long id = package * useCases + u;
        out << pad << "(object UseCase \"Case" << id << "\"\n";
        out << pad << "    uid \"UC" << id << "\"\n";
        out << pad << "    rank \"" << (changed(TagUseCase, id, 1) ? "2" : "1") << "\"\n";
        if (u > 0) {
            out << pad << "    (object InheritRelation \"\"\n";
            out << pad << "        uid \"UI" << id << "\"\n";
            out << pad << "        supplierName \"Case" << package * useCases << "\"\n";
            out << pad << "    )\n";
        }
        out << pad << ")\n";
    }
}

// Tags of the diagrams, apart from the relation tags.
enum DiagramTag : unsigned { TagDiagram = 48, TagShown };

// Whether class `cls` is on the diagrams of its package: a share `shown` of the classes, drawn as
// the changes are.
bool IsShown(const ModelGenOptions& options, long cls)
{
    ModelGenOptions share = options;
    share.changes = options.shown;
    return MemberChange(share, TagShown, cls, 1) != 0;
}

// The class diagrams of one package, each with a note, showing the package's shown classes in a
// grid. A diagram's change is 1 its views moved and its note's text changed, 2 the last class it
// shows left out, 3 the first class it does not show shown as well. A class the reference does
// not hold is not shown there.
void WriteDiagrams(std::ofstream& out, const ModelGenOptions& options, long package, const std::string& pad,
                   bool reference, long* changedDiagrams)
{
    if (options.classes <= 0) return;
    for (int d = 0; d < options.diagrams; ++d) {
        const long diagram = package * options.diagrams + d;
        int change = MemberChange(options, TagDiagram, diagram, 3);
        if (change && !reference && changedDiagrams) ++*changedDiagrams;
        if (!reference) change = 0;
        std::vector<int> shown;
        int firstHidden = -1;
        for (int k = 0; k < options.classes; ++k) {
            const long cls = package * options.classes + k;
            if (reference && MemberChange(options, TagClass, cls, 3) == 2) continue;
            if (IsShown(options, cls))
                shown.push_back(k);
            else if (firstHidden < 0)
                firstHidden = k;
        }
        if (change == 2 && !shown.empty()) shown.pop_back();
        if (change == 3 && firstHidden >= 0) shown.push_back(firstHidden);
        const int moved = change == 1 ? 7 : 0;
        out << pad << "(object ClassDiagram \"Diagram" << diagram << "\"\n";
        out << pad << "    uid \"D" << diagram << "\"\n";
        out << pad << "    (object Note \"About diagram " << diagram << "\" uid \"N" << diagram << "\" text \""
            << (change == 1 ? "Changed note" : "Text of a note") << "\" position1 " << 10 + moved << " position2 10)\n";
        for (int k : shown) {
            out << pad << "    (object View element \"C" << package * options.classes + k << "\" position1 "
                << 100 * (k % 10) + moved << " position2 " << 80 * (k / 10) + moved << " extent1 80 extent2 40)\n";
        }
        out << pad << ")\n";
    }
}

// The state machine of a class: `states` states in a row on its diagram, each with a transition
// to the next (the last one back to the first). A state's change is 1 documentation, 2 its
// transition's trigger renamed, 3 a state added after it with a transition back to it.
constexpr unsigned TagState = 64;  // apart from every other sort of element

void WriteStateMachine(std::ofstream& out, const ModelGenOptions& options, long cls, const std::string& pad,
                       bool reference, long* changedMembers)
{
    if (options.states <= 0) return;
    const long first = cls * options.states;
    out << pad << "(object StateMachine \"State/Activity Model\"\n";
    out << pad << "    uid \"SM" << cls << "\"\n";
    out << pad << "    (object StateDiagram \"States " << cls << "\"\n";
    out << pad << "        uid \"SD" << cls << "\"\n";
    for (int k = 0; k < options.states; ++k)
        out << pad << "        (object View element \"ST" << first + k << "\" position1 " << 100 + 150 * (k % 8)
            << " position2 " << 100 + 120 * (k / 8 % 100) << " extent1 120 extent2 60)\n";
    out << pad << "    )\n";
    for (int k = 0; k < options.states; ++k) {
        const long id = first + k;
        const int change = MemberChange(options, TagState, id, 3);
        if (change && !reference && changedMembers) ++*changedMembers;
        const int shown = reference ? change : 0;
        out << pad << "    (object State \"state" << k << "\"\n";
        out << pad << "        uid \"ST" << id << "\"\n";
        if (k == 0) out << pad << "        stateKind 1\n";
        if (shown == 1) out << pad << "        documentation \"Changed state\"\n";
        out << pad << "        (object Transition \"go" << k << "\"\n";
        out << pad << "            uid \"TR" << id << "\"\n";
        out << pad << "            target \"ST" << first + (k + 1) % options.states << "\"\n";
        out << pad << "            (object Event \"" << (shown == 2 ? "moved" : "go") << k << "\"\n";
        out << pad << "                uid \"TE" << id << "\"\n";
        out << pad << "            )\n";
        out << pad << "        )\n";
        out << pad << "    )\n";
        if (shown == 3) {
            out << pad << "    (object State \"added" << k << "\"\n";
            out << pad << "        uid \"AST" << id << "\"\n";
            out << pad << "        (object Transition \"back" << k << "\"\n";
            out << pad << "            uid \"ATR" << id << "\"\n";
            out << pad << "            target \"ST" << id << "\"\n";
            out << pad << "            (object Event \"back" << k << "\"\n";
            out << pad << "                uid \"ATE" << id << "\"\n";
            out << pad << "            )\n";
            out << pad << "        )\n";
            out << pad << "    )\n";
        }
    }
    out << pad << ")\n";
}

// Classes of one package: a class's change is 1 documentation, 2 removed, 3 a class added after
// it; an attribute's, operation's or parameter's change is its type.
void WriteClasses(std::ofstream& out, const ModelGenOptions& options, long package, const std::string& pad,
                  bool reference, long* changedMembers)
{
    auto changed = [&](unsigned tag, long id, int kinds) {
        int c = MemberChange(options, tag, id, kinds);
        if (c && !reference && changedMembers) ++*changedMembers;
        return reference ? c : 0;
    };
    for (int k = 0; k < options.classes; ++k) {
        const long cls = package * options.classes + k;
        const int change = changed(TagClass, cls, 3);
        if (change == 2) continue;
        out << pad << "(object Class \"Class" << cls << "\"\n";
        out << pad << "    uid \"C" << cls << "\"\n";
        out << pad << "    documentation \"" << (change == 1 ? "Changed class" : "Text of a class") << "\"\n";
        for (int a = 0; a < options.attributes; ++a) {
            const long id = cls * options.attributes + a;
            out << pad << "    (object Attribute \"attribute" << a << "\"\n";
            out << pad << "        uid \"T" << id << "\"\n";
            out << pad << "        type \"" << (changed(TagAttribute, id, 1) ? "long" : "int") << "\"\n";
            out << pad << "    )\n";
        }
        for (int o = 0; o < options.operations; ++o) {
            const long op = cls * options.operations + o;
            out << pad << "    (object Operation \"operation" << o << "\"\n";
            out << pad << "        uid \"O" << op << "\"\n";
            out << pad << "        returnType \"" << (changed(TagOperation, op, 1) ? "bool" : "void") << "\"\n";
            for (int q = 0; q < options.parameters; ++q) {
                const long id = op * options.parameters + q;
                out << pad << "        (object Parameter \"p" << q << "\"\n";
                out << pad << "            uid \"R" << id << "\"\n";
                out << pad << "            type \"" << (changed(TagParameter, id, 1) ? "double" : "float") << "\"\n";
                out << pad << "        )\n";
            }
            out << pad << "    )\n";
        }
        if (options.classRelations) WriteRelations(out, options, package, k, pad + "    ", changed);
        WriteStateMachine(out, options, cls, pad + "    ", reference, changedMembers);
        out << pad << ")\n";
        if (change == 3) {
            out << pad << "(object Class \"Added" << cls << "\"\n";
            out << pad << "    uid \"AC" << cls << "\"\n";
            out << pad << ")\n";
        }
    }
    if (options.classRelations && options.classes > 0)
        WriteAssociationsAndUseCases(out, options, package, pad, reference, changed);
}

constexpr int kScenarioObjects = 3;
constexpr int kScenarioMessages = 4;
enum ScenarioTag : unsigned { TagMessage = 64 };

// Scenario diagrams of one package: a message's change is 1 its synchronization, 2 removed, 3 a
// message added after it.
void WriteScenarios(std::ofstream& out, const ModelGenOptions& options, long package, const std::string& pad,
                    bool reference, long* changedMembers)
{
    for (int k = 0; k < options.scenarios; ++k) {
        const std::string id = std::to_string(package) + "_" + std::to_string(k);
        out << pad << "(object ScenarioDiagram \"Scenario " << id << "\"\n";
        out << pad << "    uid \"SD" << id << "\"\n" << pad << "    type 1\n";
        for (int o = 0; o < kScenarioObjects; ++o) {
            out << pad << "    (object Object \"object" << o << "\"\n";
            out << pad << "        uid \"SO" << id << "_" << o << "\"\n";
            out << pad << "        className \"Class" << o << "\"\n";
            if (o + 1 < kScenarioObjects) {
                out << pad << "        (object Link \"link" << o << "\"\n";
                out << pad << "            uid \"SL" << id << "_" << o << "\"\n";
                out << pad << "            supplier \"SO" << id << "_" << o + 1 << "\"\n";
                out << pad << "        )\n";
            }
            out << pad << "    )\n";
        }
        for (int m = 0; m < kScenarioMessages; ++m) {
            const long number = (package * options.scenarios + k) * kScenarioMessages + m;
            const int c = MemberChange(options, TagMessage, number, 3);
            if (c && !reference && changedMembers) ++*changedMembers;
            const int change = reference ? c : 0;
            if (change == 2) continue;
            const int sender = m % kScenarioObjects, receiver = (m + 1) % kScenarioObjects;
            for (int added = 0; added < (change == 3 ? 2 : 1); ++added) {
                out << pad << "    (object Message \"" << (added ? "added" : "message") << m << "\"\n";
                out << pad << "        uid \"" << (added ? "SA" : "SM") << id << "_" << m << "\"\n";
                out << pad << "        sender \"SO" << id << "_" << sender << "\"\n";
                out << pad << "        receiver \"SO" << id << "_" << receiver << "\"\n";
                out << pad << "        synchronization " << (change == 1 ? 1 : 0) << "\n";
                out << pad << "    )\n";
            }
        }
        out << pad << ")\n";
    }
}

void WritePackage(std::ofstream& out, const ModelGenOptions& options, const std::vector<Package>& packages, long index,
                  int indent, bool reference, ModelGenResult* counts)
{
    const Package& p = packages[index];
    if (reference && p.change == 2) return;
    std::string pad(indent * 4, ' ');
    char uid[32];
    std::snprintf(uid, sizeof uid, "P%08lX", p.id);
    out << pad << "(object Class_Category \"Package " << p.id << "\"\n";
    out << pad << "    uid \"" << uid << "\"\n";
    out << pad << "    documentation \"" << (reference && p.change == 1 ? "Changed text" : "Text of a package") << "\"\n";
    for (long child : p.children) WritePackage(out, options, packages, child, indent + 1, reference, counts);
    long* changedMembers = counts ? &counts->changedMembers : nullptr;
    WriteDiagrams(out, options, p.id, pad + "    ", reference, counts ? &counts->changedDiagrams : nullptr);
    WriteScenarios(out, options, p.id, pad + "    ", reference, changedMembers);
    if (options.shaped) WriteShapedClasses(out, options, p.id - 1, pad + "    ", reference, changedMembers);
    else WriteClasses(out, options, p.id, pad + "    ", reference, changedMembers);
    out << pad << ")\n";
    if (reference && p.change == 3) {
        out << pad << "(object Class_Category \"Added " << p.id << "\"\n";
        out << pad << "    uid \"A" << uid << "\"\n";
        out << pad << ")\n";
    }
}

// The deployment diagram with the nodes it shows, then the processors (each with its process)
// and the devices. A connection is written at both of its ends.
void WriteDeployment(std::ofstream& out, const ModelGenOptions& options, bool reference, ModelGenResult* counts)
{
    auto id = [](char sort, long n) {
        char uid[32];
        std::snprintf(uid, sizeof uid, "%c%08lX", sort, n);
        return std::string(uid);
    };
    const long devices = options.nodes / 2;
    out << "    (object DeploymentDiagram \"Deployment View\"\n        uid \"D0000000001\"\n";
    for (long n = 1; n <= options.nodes + devices; ++n)
        out << "        (object View element \"" << (n <= options.nodes ? id('N', n) : id('V', n - options.nodes))
            << "\" position1 " << (n * 37) % 32000 << " position2 " << (n * 53) % 32000 << ")\n";
    out << "    )\n";
    for (long n = 1; n <= options.nodes; ++n) {
        const bool differs = MemberChange(options, TagNode, n, 1) != 0;
        if (differs && counts) ++counts->changedNodes;
        const bool changed = reference && differs;
        out << "    (object Processor \"Node " << n << "\"\n        uid \"" << id('N', n) << "\"\n";
        out << "        characteristics \"" << (changed ? "Changed" : "Standard") << "\"\n";
        if (n > 1) out << "        connection \"" << id('N', n - 1) << "\"\n";
        if (n < options.nodes) out << "        connection \"" << id('N', n + 1) << "\"\n";
        if (n % 2 == 0) out << "        connection \"" << id('V', n / 2) << "\"\n";
        out << "        (object Process \"Task " << n << "\"\n            uid \"" << id('T', n) << "\"\n";
        out << "            priority \"" << (changed ? 2 : 1) << "\"\n        )\n    )\n";
    }
    for (long d = 1; d <= devices; ++d) {
        out << "    (object Device \"Device " << d << "\"\n        uid \"" << id('V', d) << "\"\n";
        out << "        connection \"" << id('N', 2 * d) << "\"\n";
        if (d > 1) out << "        connection \"" << id('V', d - 1) << "\"\n";
        if (d < devices) out << "        connection \"" << id('V', d + 1) << "\"\n";
        out << "    )\n";
    }
}

bool WriteModel(const std::string& path, const ModelGenOptions& options, const std::vector<Package>& packages,
                const std::vector<long>& tops, bool reference, ModelGenResult* counts)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << "(object Model\n    uid \"M0000000001\"\n";
    out << "    (object Class_Category \"Logical View\"\n        uid \"L0000000001\"\n";
    for (long top : tops) WritePackage(out, options, packages, top, 2, reference, counts);
    out << "    )\n";
    out << "    (object Class_Category \"Use Case View\"\n        uid \"U0000000001\"\n    )\n";
    // The parts every model the tool writes holds.
    out << "    (object SubSystem \"Component View\"\n        uid \"S0000000001\"\n    )\n";
    WriteDeployment(out, options, reference, counts);
    out << ")\n";
    return static_cast<bool>(out.flush());
}

}  // namespace

bool GenerateModelPair(const ModelGenOptions& options, const std::string& basePath, const std::string& referencePath,
                       ModelGenResult* result)
{
    const int breadth = options.breadth > 0 ? options.breadth : 1;
    std::vector<Package> packages;
    packages.reserve(options.packages);
    std::vector<long> tops;
    std::vector<int> level;
    // Breadth first: the first `breadth` packages sit under the logical view, each next one under
    // the oldest package that still has room and is above the depth limit.
    long parent = -1;
    for (long k = 0; k < options.packages; ++k) {
        if (k < breadth) {
            tops.push_back(k);
            level.push_back(1);
        } else {
            if (parent < 0) parent = 0;
            while (static_cast<int>(packages[parent].children.size()) >= breadth ||
                   (options.depth > 0 && level[parent] >= options.depth)) {
                ++parent;
                if (parent >= k) return false;  // the depth limit leaves no room for more
            }
            packages[parent].children.push_back(k);
            level.push_back(level[parent] + 1);
        }
        packages.push_back(Package{k + 1, {}, 0});
    }

    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::uniform_int_distribution<int> kind(1, 3);
    ModelGenResult counts;
    counts.basePackages = options.packages;
    for (Package& p : packages) {
        // Shaped models change their classes only: associations reach across packages, and a
        // removed package would leave them pointing at nothing.
        if (options.shaped || share(random) >= options.changes) continue;
        p.change = kind(random);
        if (p.change == 1) ++counts.changed;
        if (p.change == 3) ++counts.added;
        if (p.change == 2) ++counts.removed;
    }
    counts.referencePackages = options.packages + counts.added - counts.removed;  // before subtrees
    counts.elements = options.packages * ElementsPerPackage(options);
    const bool written = WriteModel(basePath, options, packages, tops, false, &counts) &&
                         WriteModel(referencePath, options, packages, tops, true, nullptr);
    if (result) *result = counts;
    return written;
}

ModelGenOptions ShapedOptions()
{
    ModelGenOptions options;
    options.shaped = true;
    options.classes = 20;
    options.breadth = 5;
    options.changes = 0.05;
    return options;
}

long ElementsPerPackage(const ModelGenOptions& options)
{
    const long perScenario = 1 + kScenarioObjects + (kScenarioObjects - 1) + kScenarioMessages;
    const long scenarios = options.scenarios * perScenario;
    if (options.shaped) return 1 + options.classes + scenarios;  // as the real models count their elements
    const long perOperation = 1 + options.parameters;
    const long perMachine = options.states > 0 ? 1 + 2L * options.states : 0;  // the machine, states, transitions
    const long perClass = 1 + options.attributes + options.operations * perOperation + perMachine;
    long relations = 0;
    for (int k = 0; k < options.classes; ++k) relations += RelationsPerClass(options, k);
    // An association with its two roles for each class and use case, a key for every fourth
    // class's; each use case but the first inherits.
    const long useCases = UseCasesOf(options);
    const long associations = options.classRelations ? 3 * (options.classes + useCases) + (options.classes + 3) / 4 : 0;
    const long useCaseElements = useCases > 0 ? 2 * useCases - 1 : 0;
    const long perDiagrams = options.classes > 0 ? 2L * options.diagrams : 0;  // each with its note
    return 1 + options.classes * perClass + relations + associations + useCaseElements + perDiagrams + scenarios;
}
