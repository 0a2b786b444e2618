// Storage for the many small objects of one final class that a comparison makes for every element
// and lets go of all together at its end (the items' data, the item map's holders): slots of a
// node pool instead of an allocation each. The pool lives while one of its objects does; when
// the last goes it gives its blocks back, so that a closed comparison keeps no memory.
//     static void* operator new(size_t) { return VdmSlotPool<VdmBridge>::ForObject(); }
//     static void operator delete(void* p) { VdmSlotPool<VdmBridge>::ForObjectDelete(p); }
// One thread only, as the program's windows.
//
// Under AddressSanitizer the classes take an allocation of their own per object instead (through
// ForObject/ForObjectDelete), so that the leak check still names every object never deleted; the
// pools themselves stay under test there.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/afx/coll.h"

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kVdmPoolObjects = false;
#else
inline constexpr bool kVdmPoolObjects = true;
#endif

template <class T>
class VdmSlotPool {
public:
    // What a class's operator new and delete call.
    static void* ForObject() { return kVdmPoolObjects ? New() : ::operator new(sizeof(T)); }
    static void ForObjectDelete(void* object)
    {
        if (kVdmPoolObjects)
            Delete(object);
        else
            ::operator delete(object);
    }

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

namespace vdmpool_detail {
template <size_t N>
struct Bytes final {
    alignas(16) unsigned char bytes[16 * N];
};
template <size_t... I>
constexpr std::array<void* (*)(), sizeof...(I)> News(std::index_sequence<I...>)
{
    return {&VdmSlotPool<Bytes<I + 1>>::New...};
}
template <size_t... I>
constexpr std::array<void (*)(void*), sizeof...(I)> Deletes(std::index_sequence<I...>)
{
    return {&VdmSlotPool<Bytes<I + 1>>::Delete...};
}
}  // namespace vdmpool_detail

// The same for a class whose derived classes differ in size (the element kinds' wrappers): a
// pool for each size up to kLargest bytes in steps of 16, chosen by the size that new and a
// sized delete (the dynamic type's, through a virtual destructor) give. Larger objects get an
// allocation of their own.
//     static void* operator new(size_t size) { return VdmSizedPool::ForObject(size); }
//     static void operator delete(void* p, size_t size) { VdmSizedPool::ForObjectDelete(p, size); }
class VdmSizedPool {
public:
    static constexpr size_t kLargest = 256;

    // What a class's operator new and delete call.
    static void* ForObject(size_t size) { return kVdmPoolObjects ? New(size) : ::operator new(size); }
    static void ForObjectDelete(void* object, size_t size)
    {
        if (kVdmPoolObjects)
            Delete(object, size);
        else
            ::operator delete(object);
    }

    static void* New(size_t size) { return size > kLargest ? ::operator new(size) : kNew[Step(size)](); }
    static void Delete(void* object, size_t size)
    {
        if (size > kLargest)
            ::operator delete(object);
        else
            kDelete[Step(size)](object);
    }

private:
    static constexpr size_t kSteps = kLargest / 16;
    static constexpr size_t Step(size_t size) { return size ? (size - 1) / 16 : 0; }
    static constexpr std::array<void* (*)(), kSteps> kNew = vdmpool_detail::News(std::make_index_sequence<kSteps>());
    static constexpr std::array<void (*)(void*), kSteps> kDelete =
        vdmpool_detail::Deletes(std::make_index_sequence<kSteps>());
};
