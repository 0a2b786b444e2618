// parvex_genmodel: writes a base and a reference package model for benchmarks and trials.
//   parvex_genmodel [--packages N] [--breadth B] [--depth D] [--changes F] [--seed S]
//                   [--classes C] [--attributes A] [--operations O] [--parameters P]
//                   [--shaped [--documented F] [--relations R]] [--class-relations]
//                   [--diagrams G] [--shown W] [--states S] [--scenarios Q] [--nodes N] BASE REFERENCE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/modelgen.h"

// Turns the command line into a set of generator options and two file paths, has GenerateModelPair
// write both models, and prints what differs between them. Arguments are read in two passes, then
// range-checked as a whole, so no file is opened for a refused command line. The exit code is 2
// for a bad command line, 1 when generation fails and 0 otherwise.
int main(int argc, char** argv)
{
    ModelGenOptions options;
    // ShapedOptions replaces the whole option set, so it has to run before any other switch is
    // read. That way "--classes 5 --shaped" still gives 5 classes, not the shaped preset's 20.
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--shaped")) options = ShapedOptions();
    std::string paths[2];
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        // Returns null and leaves i alone unless the current argument is this switch, so the chain
        // below can try one name after another. On a match it steps i onto the value, and the
        // loop's own increment then moves past it.
        auto value = [&](const char* name) -> const char* {
            if (std::strcmp(argv[i], name) != 0) return nullptr;
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        // Text that is not a number reads as 0 here, which the range check refuses for the breadth
        // but accepts for the packages.
        if (const char* v = value("--packages")) options.packages = std::atol(v);
        else if (const char* v = value("--breadth")) options.breadth = std::atoi(v);
        else if (const char* v = value("--depth")) options.depth = std::atoi(v);
        else if (const char* v = value("--changes")) options.changes = std::atof(v);
        else if (const char* v = value("--seed")) options.seed = static_cast<unsigned>(std::atol(v));
        else if (const char* v = value("--classes")) options.classes = std::atoi(v);
        else if (const char* v = value("--attributes")) options.attributes = std::atoi(v);
        else if (const char* v = value("--operations")) options.operations = std::atoi(v);
        else if (const char* v = value("--parameters")) options.parameters = std::atoi(v);
        else if (const char* v = value("--documented")) options.documented = std::atof(v);
        else if (const char* v = value("--relations")) options.relations = std::atof(v);
        else if (const char* v = value("--scenarios")) options.scenarios = std::atoi(v);
        else if (!std::strcmp(argv[i], "--shaped")) continue;
        else if (!std::strcmp(argv[i], "--class-relations")) options.classRelations = true;
        else if (const char* v = value("--diagrams")) options.diagrams = std::atoi(v);
        else if (const char* v = value("--shown")) options.shown = std::atof(v);
        else if (const char* v = value("--states")) options.states = std::atoi(v);
        else if (const char* v = value("--nodes")) options.nodes = std::atol(v);
        else if (given < 2) paths[given++] = argv[i];
        else {
            std::fprintf(stderr, "unexpected argument %s\n", argv[i]);
            return 2;
        }
    }
    // These bounds also keep generated numbers apart: shaped associations are numbered class * 16
    // + r, and at most 15 relations a class keeps r below 16. The share shown is compared with a
    // draw in [0, 1), so 0 shows no class and 1 shows all of them.
    const bool membersFit = options.classes >= 0 && options.classes <= 16383 && options.attributes >= 0 &&
                            options.attributes <= 16383 && options.operations >= 0 && options.operations <= 32767 &&
                            options.parameters >= 0 && options.parameters <= 32767 && options.relations >= 0 && options.relations <= 15 &&
                            options.diagrams >= 0 && options.diagrams <= 16383 && options.shown >= 0 && options.shown <= 1 &&
                            options.states >= 0 && options.states <= 32766 &&
                            options.scenarios >= 0 && options.scenarios <= 32766 &&
                            options.nodes >= 0 && options.nodes <= 16383;
    if (given != 2 || options.packages < 0 || options.breadth < 1 || options.breadth > 32767 || !membersFit) {
        std::fprintf(stderr,
                     "usage: parvex_genmodel [--packages N] [--breadth B] [--depth D] [--changes F] [--seed S]\n"
                     "                       [--classes C] [--attributes A] [--operations O] [--parameters P]\n"
                     "                       [--shaped [--documented F] [--relations R]] [--class-relations]\n"
                     "                       [--diagrams G] [--shown W] [--states S] [--scenarios Q] [--nodes N]\n"
                     "                       BASE REFERENCE\n");
        return 2;
    }
    ModelGenResult result;
    // With breadth 2 and depth 1, a third package has no parent to go under, and the call fails
    // before either file is opened. A failure while writing the reference leaves the base file
    // behind.
    if (!GenerateModelPair(options, paths[0], paths[1], &result)) {
        std::fprintf(stderr, "cannot write the models (or the depth leaves no room for %ld packages)\n", options.packages);
        return 1;
    }
    // The removed count covers only packages picked for removal; the subpackages that vanish with
    // them are not added.
    std::printf("%ld packages, %ld elements; %ld packages changed, %ld removed, %ld added in the reference", result.basePackages,
                result.elements, result.changed, result.removed, result.added);
    if (options.classes > 0)
        std::printf("; %ld class members changed, removed or added; %ld diagrams changed", result.changedMembers,
                    result.changedDiagrams);
    if (options.nodes > 0) std::printf("; %ld processors changed", result.changedNodes);
    std::printf("\n");
    return 0;
}
