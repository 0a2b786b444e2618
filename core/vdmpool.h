// Storage for the many small objects of one final class that a comparison makes for every element
// and lets go of all together at its end (the items' data, the item map's holders): slots of a
// node pool instead of an allocation each. The pool lives while one of its objects does; when
// the last goes it gives its blocks back, so that a closed comparison keeps no memory.
//     static void* operator new(size_t) { return VdmSlotPool<VdmBridge>::New(); }
//     static void operator delete(void* p) { VdmSlotPool<VdmBridge>::Delete(p); }
// One thread only, as the program's windows.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/afx/coll.h"

template <class T>
class VdmSlotPool {
public:
    static void* New()
    {
        static_assert(std::is_final_v<T>, "one slot size serves every object of the class");
        if (!s_pool) s_pool = new CNodePool<Slot>;
        ++s_alive;
        return s_pool->New();
    }
    static void Delete(void* object)
    {
        if (!object) return;
        s_pool->Delete(static_cast<Slot*>(object));
        if (--s_alive == 0) {
            delete s_pool;
            s_pool = nullptr;
        }
    }

private:
    struct Slot {
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    static inline CNodePool<Slot>* s_pool = nullptr;  // none while no object is alive
    static inline size_t s_alive = 0;
};
