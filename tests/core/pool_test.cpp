#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/vdmpool.h"

namespace {

// Objects of every size the sized pool serves, each filled with its own byte, so that two
// objects given overlapping storage (a size in the wrong step) spoil each other's bytes.
struct Sized {
    virtual ~Sized() = default;
    static void* operator new(size_t size) { return VdmSizedPool::New(size); }
    static void operator delete(void* p, size_t size) { VdmSizedPool::Delete(p, size); }
    virtual size_t Size() const = 0;
    virtual unsigned char* Bytes() = 0;
};

template <size_t N>
struct Of final : Sized {
    unsigned char bytes[N];
    size_t Size() const override { return N; }
    unsigned char* Bytes() override { return bytes; }
};

Sized* Make(int which)
{
    switch (which % 6) {
    case 0: return new Of<1>;
    case 1: return new Of<8>;    // 16 bytes in all with the table pointer
    case 2: return new Of<9>;    // just past one step
    case 3: return new Of<100>;
    case 4: return new Of<248>;  // the largest pooled size
    default: return new Of<400>;  // an allocation of its own
    }
}

}  // namespace

TEST(SizedPool, ObjectsOfEverySizeKeepTheirOwnBytesAcrossReuse)
{
    std::vector<Sized*> live;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i) {
            Sized* s = Make(i);
            std::memset(s->Bytes(), static_cast<unsigned char>(live.size()), s->Size());
            live.push_back(s);
        }
        for (size_t k = 0; k < live.size(); ++k) {
            const unsigned char* b = live[k]->Bytes();
            for (size_t j = 0; j < live[k]->Size(); ++j) ASSERT_EQ(b[j], static_cast<unsigned char>(k)) << k;
        }
        // Every other one goes, then the rest are refilled by the next round's new objects.
        std::vector<Sized*> kept;
        for (size_t k = 0; k < live.size(); ++k) {
            if (k % 2) {
                delete live[k];
            } else {
                std::memset(live[k]->Bytes(), static_cast<unsigned char>(kept.size()), live[k]->Size());
                kept.push_back(live[k]);
            }
        }
        live = kept;
    }
    for (Sized* s : live) delete s;
}
