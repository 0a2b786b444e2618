// Fuzzes the tool's model-file reader: any input is read as a model and as a unit without a
// crash, a model's lookups by kind are those a walk finds, and what reads is written, read again
// and written again to the same text.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/tool/element.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vemo::Instance inst = std::make_shared<vemo::InstanceState>();
    const char* text = reinterpret_cast<const char*>(data);
    for (bool unit : {false, true}) {
        vemo::ReadResult first = vemo::ReadModelText(inst, text, size, unit, "fuzz");
        if (!first.root) {
            if (first.error.empty()) std::abort(); // a refusal always says why
            continue;
        }
        if (!unit) {
            // The lookups by kind the reader handed over are those a walk finds.
            std::vector<std::vector<vemo::Element*>> asRead;
            for (int k = 0; k < vemo::kKindCount; ++k)
                asRead.push_back(vemo::ElementsOfKind(*first.root, static_cast<vemo::Kind>(k)));
            vemo::IndexReset(*first.root);
            for (int k = 0; k < vemo::kKindCount; ++k)
                if (vemo::ElementsOfKind(*first.root, static_cast<vemo::Kind>(k)) != asRead[static_cast<size_t>(k)])
                    std::abort();
        }
        std::string written = vemo::WriteModelText(*first.root, unit);
        vemo::ReadResult again = vemo::ReadModelText(inst, written.data(), written.size(), unit, "fuzz");
        if (!again.root) std::abort();
        if (vemo::WriteModelText(*again.root, unit) != written) std::abort();
    }
    return 0;
}
