// The model's lookups by unique id and by name (see element.cpp).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/tool/text.h"

namespace vemo {

class Element;

// A table keyed by texts. A model has about a million keys, so the table is one array (open
// addressing, linear probing) rather than a node per key: no allocation per key, and a lookup
// reads one slot where a node-based map reads a bucket, a node and the key. A slot keeps the
// hash, so that a probe compares characters only on a match; the key is the element's own text,
// shared. S: the slot, with a Text `key`, a uint32_t `hash` (0: the slot is free) and what the
// table keeps per key.
template <class S>
class TextTable {
public:
    typedef S Slot;

    // A key: a view, or a text, which matches the key of a slot that shares it without a look
    // at the characters.
    template <class Key>
    Slot* Find(const Key& key)
    {
        return Find(key, Hash(std::string_view(key)));
    }
    // The slot of the key; a new key gets a slot of default values. One probe finds the key or
    // the free slot it goes to: the room for one more is made before it.
    Slot& Get(const Text& key)
    {
        Reserve(m_size + 1);
        const uint32_t h = Hash(key);
        size_t i = Home(h);
        for (; m_slots[i].hash != 0; i = Next(i))
            if (m_slots[i].hash == h && m_slots[i].key == key) return m_slots[i];
        Slot& s = m_slots[i];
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
        for (size_t j = Next(i); m_slots[j].hash != 0; j = Next(j)) {
            if (Distance(Home(m_slots[j].hash), j) >= Distance(i, j)) {
                m_slots[i] = std::move(m_slots[j]);
                i = j;
            }
        }
        m_slots[i] = Slot();
        --m_size;
    }
    // Room for n keys, at most three quarters full: a table asked for room for all its keys
    // at once takes just that much, one growing key by key doubles.
    void Reserve(size_t n)
    {
        if (n * 4 <= m_slots.size() * 3) return;
        Rehash(std::max({size_t{16}, n * 4 / 3 + 1, m_slots.size() * 2}));
    }
    // Room for the keys it holds, when it has a quarter more (a table reserved from a guess).
    void Shrink()
    {
        const size_t capacity = std::max(size_t{16}, m_size * 4 / 3 + 1);
        if (m_slots.size() > capacity + capacity / 4) Rehash(capacity);
    }
    // Calls f on every slot that holds a key.
    template <class F>
    void ForEach(F&& f)
    {
        for (Slot& s : m_slots)
            if (s.hash != 0) f(s);
    }
    void Clear()
    {
        m_slots = {};
        m_size = 0;
    }

private:
    template <class Key>
    Slot* Find(const Key& key, uint32_t h)
    {
        if (m_slots.empty()) return nullptr;
        for (size_t i = Home(h);; i = Next(i)) {
            Slot& s = m_slots[i];
            if (s.hash == 0) return nullptr;
            if (s.hash == h && s.key == key) return &s;
        }
    }
    void Rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (Slot& s : old)
            if (s.hash != 0) FreeSlot(s.hash) = std::move(s);
    }
    static uint32_t Hash(std::string_view key)
    {
        return static_cast<uint32_t>(TextHash()(key)) | 1u; // never 0
    }
    // The slot a hash starts at: the hash scaled to the table (any size, no division).
    size_t Home(uint32_t h) const { return static_cast<size_t>((uint64_t{h} * m_slots.size()) >> 32); }
    size_t Next(size_t i) const { return i + 1 == m_slots.size() ? 0 : i + 1; }
    // How many steps of probing lead from slot `from` to slot `to`.
    size_t Distance(size_t from, size_t to) const { return to >= from ? to - from : to + m_slots.size() - from; }
    Slot& FreeSlot(uint32_t h)
    {
        size_t i = Home(h);
        while (m_slots[i].hash != 0) i = Next(i);
        return m_slots[i];
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};

// Per key: the first element in model order that bears it and how many do.
struct NameSlot {
    Text key;
    Element* first = nullptr;
    int32_t count = 0;
    uint32_t hash = 0;
};
typedef TextTable<NameSlot> NameTable;

// Per key: the elements that refer to it, in the order they were added.
struct RefsSlot {
    Text key;
    std::vector<Element*> items;
    uint32_t hash = 0;
};
typedef TextTable<RefsSlot> RefsTable;

} // namespace vemo
