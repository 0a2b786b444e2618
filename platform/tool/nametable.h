// The model's lookups by unique id and by name (see element.cpp).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/tool/text.h"

namespace vemo {

class Element;

// Per key: the first element in model order that bears it and how many do. A model has about a
// million keys, so the table is one array (open addressing, linear probing) rather than a node
// per key: no allocation per key, and a lookup reads one slot where a node-based map reads a
// bucket, a node and the key. A slot keeps the hash, so that a probe compares characters only on
// a match; the key is the element's own text, shared.
class NameTable {
public:
    struct Slot {
        Text key;
        Element* first = nullptr;
        int32_t count = 0;
        uint32_t hash = 0; // 0: the slot is free
    };

    Slot* Find(std::string_view key)
    {
        if (m_slots.empty()) return nullptr;
        const uint32_t h = Hash(key);
        for (size_t i = h & Mask();; i = (i + 1) & Mask()) {
            Slot& s = m_slots[i];
            if (s.hash == 0) return nullptr;
            if (s.hash == h && s.key == key) return &s;
        }
    }
    // The slot of the key; a new key gets one with no element and a count of 0.
    Slot& Get(const Text& key)
    {
        if (Slot* s = Find(key)) return *s;
        Reserve(m_size + 1);
        const uint32_t h = Hash(key);
        Slot& s = FreeSlot(h);
        s.key = key;
        s.hash = h;
        ++m_size;
        return s;
    }
    void Erase(Slot* gone)
    {
        // Backward shift: each later slot of the run moves up when the free place does not lie
        // before its own place, so that no probe ever stops short of a key.
        size_t i = static_cast<size_t>(gone - m_slots.data());
        for (size_t j = (i + 1) & Mask(); m_slots[j].hash != 0; j = (j + 1) & Mask()) {
            const size_t home = m_slots[j].hash & Mask();
            if (((j - home) & Mask()) >= ((j - i) & Mask())) {
                m_slots[i] = std::move(m_slots[j]);
                i = j;
            }
        }
        m_slots[i] = Slot();
        --m_size;
    }
    // Room for n keys, at most three quarters full.
    void Reserve(size_t n)
    {
        size_t capacity = m_slots.empty() ? 16 : m_slots.size();
        while (n * 4 > capacity * 3) capacity *= 2;
        if (capacity == m_slots.size()) return;
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (Slot& s : old)
            if (s.hash != 0) FreeSlot(s.hash) = std::move(s);
    }
    void Clear()
    {
        m_slots = {};
        m_size = 0;
    }

private:
    static uint32_t Hash(std::string_view key)
    {
        return static_cast<uint32_t>(TextHash()(key)) | 0x80000000u; // never 0; the low bits pick the slot
    }
    size_t Mask() const { return m_slots.size() - 1; }
    Slot& FreeSlot(uint32_t h)
    {
        size_t i = h & Mask();
        while (m_slots[i].hash != 0) i = (i + 1) & Mask();
        return m_slots[i];
    }

    std::vector<Slot> m_slots; // a power of two of them
    size_t m_size = 0;
};


} // namespace vemo
