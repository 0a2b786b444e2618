// Generator of large package models in the tool's file format: a base model and a reference
// model that differs from it in a chosen share of its packages.
#pragma once

#include <string>

struct ModelGenOptions {
    long packages = 1000;   // packages below the logical view (the two root packages not counted)
    int breadth = 10;       // sub-packages per package, filled breadth first
    int depth = 0;          // deepest level of packages; 0: as deep as the count needs
    double changes = 0.1;   // share of packages (and of class members) changed in the reference
    unsigned seed = 1;
    // Each class's state machine holds `states` states, each with a transition to the next; 0: no
    // machine.
    int states = 0;
    // Each package holds `classes` classes; each class `attributes` attributes and `operations`
    // operations; each operation `parameters` parameters.
    int classes = 0;
    int attributes = 3;
    int operations = 2;
    int parameters = 2;
    // Shaped like real models: classes named in words (spaces, punctuation, non-ASCII letters)
    // with a stereotype, attributes that hold values, only a share of the classes documented,
    // and `relations` associations per class on average to other classes of the model.
    bool shaped = false;
    double documented = 0.2;
    double relations = 1.3;
    // Each package holds `scenarios` sequence diagrams of three objects, joined in a row by two
    // links, and four messages between them.
    int scenarios = 0;
    // With class relations, each class also has a has relationship to the next class of its
    // package, every second class an inherit relation and every third a uses relation; each class
    // owns the first role of an association to the next class (every fourth with a key on that
    // role); each package holds a use case for every four classes, the later ones inheriting from
    // the first, and each use case owns an association to the package's first class.
    bool classRelations = false;
    // A package that holds classes also holds `diagrams` class diagrams, each with one note,
    // showing a share `shown` of the package's classes.
    int diagrams = 0;
    double shown = 0.5;
    // The deployment view holds `nodes` processors, each running one process and connected to
    // the next, and a device for every second processor, connected to it and to the next device;
    // the diagram shows every node. A share `changes` of the processors differs in the reference.
    long nodes = 0;
};

// Options shaped like the real models: per element about 1.3 relationships and 0.4 attributes,
// one element in five documented, no operations.
ModelGenOptions ShapedOptions();

// The elements one package stands for: itself, its classes and their members, and with class
// relations the relations, associations with their roles and keys, and use cases; its diagrams
// and their notes.
long ElementsPerPackage(const ModelGenOptions& options);

struct ModelGenResult {
    long basePackages = 0;
    long referencePackages = 0;
    long changed = 0;  // packages whose documentation differs
    long removed = 0;  // base packages (with their subtrees) missing from the reference
    long added = 0;    // packages only the reference has
    long elements = 0;        // elements of the base below the logical view
    long changedMembers = 0;  // classes, attributes, operations, parameters and states changed, removed or added
    long changedDiagrams = 0; // diagrams moved (and their note changed), showing one class less, or one more
    long changedNodes = 0;    // processors whose characteristics and process priority differ
};

// Writes the two model files. Returns false when a file cannot be written.
bool GenerateModelPair(const ModelGenOptions& options, const std::string& basePath, const std::string& referencePath,
                       ModelGenResult* result = nullptr);
