#include "bench/modelgen.h"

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

void WritePackage(std::ofstream& out, const std::vector<Package>& packages, long index, int indent, bool reference)
{
    const Package& p = packages[index];
    if (reference && p.change == 2) return;
    std::string pad(indent * 4, ' ');
    char uid[32];
    std::snprintf(uid, sizeof uid, "P%08lX", p.id);
    out << pad << "(object Class_Category \"Package " << p.id << "\"\n";
    out << pad << "    uid \"" << uid << "\"\n";
    out << pad << "    documentation \"" << (reference && p.change == 1 ? "Changed text" : "Text of a package") << "\"\n";
    for (long child : p.children) WritePackage(out, packages, child, indent + 1, reference);
    out << pad << ")\n";
    if (reference && p.change == 3) {
        out << pad << "(object Class_Category \"Added " << p.id << "\"\n";
        out << pad << "    uid \"A" << uid << "\"\n";
        out << pad << ")\n";
    }
}

bool WriteModel(const std::string& path, const std::vector<Package>& packages, const std::vector<long>& tops, bool reference)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << "(object Model\n    uid \"M0000000001\"\n";
    out << "    (object Class_Category \"Logical View\"\n        uid \"L0000000001\"\n";
    for (long top : tops) WritePackage(out, packages, top, 2, reference);
    out << "    )\n";
    out << "    (object Class_Category \"Use Case View\"\n        uid \"U0000000001\"\n    )\n";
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
        if (share(random) >= options.changes) continue;
        p.change = kind(random);
        if (p.change == 1) ++counts.changed;
        if (p.change == 3) ++counts.added;
        if (p.change == 2) ++counts.removed;
    }
    counts.referencePackages = options.packages + counts.added - counts.removed;  // before subtrees
    if (result) *result = counts;
    return WriteModel(basePath, packages, tops, false) && WriteModel(referencePath, packages, tops, true);
}
