// parvex_genmodel: writes a base and a reference package model for benchmarks and trials.
//   parvex_genmodel [--packages N] [--breadth B] [--depth D] [--changes F] [--seed S] BASE REFERENCE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/modelgen.h"

int main(int argc, char** argv)
{
    ModelGenOptions options;
    std::string paths[2];
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        auto value = [&](const char* name) -> const char* {
            if (std::strcmp(argv[i], name) != 0) return nullptr;
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        if (const char* v = value("--packages")) options.packages = std::atol(v);
        else if (const char* v = value("--breadth")) options.breadth = std::atoi(v);
        else if (const char* v = value("--depth")) options.depth = std::atoi(v);
        else if (const char* v = value("--changes")) options.changes = std::atof(v);
        else if (const char* v = value("--seed")) options.seed = static_cast<unsigned>(std::atol(v));
        else if (given < 2) paths[given++] = argv[i];
        else {
            std::fprintf(stderr, "unexpected argument %s\n", argv[i]);
            return 2;
        }
    }
    if (given != 2 || options.packages < 0 || options.breadth < 1 || options.breadth > 32767) {
        std::fprintf(stderr,
                     "usage: parvex_genmodel [--packages N] [--breadth B] [--depth D] [--changes F] [--seed S] BASE REFERENCE\n");
        return 2;
    }
    ModelGenResult result;
    if (!GenerateModelPair(options, paths[0], paths[1], &result)) {
        std::fprintf(stderr, "cannot write the models (or the depth leaves no room for %ld packages)\n", options.packages);
        return 1;
    }
    std::printf("%ld packages; %ld changed, %ld removed, %ld added in the reference\n", result.basePackages,
                result.changed, result.removed, result.added);
    return 0;
}
