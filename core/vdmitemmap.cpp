#include "core/vdmitemmap.h"

#include <cstdlib>
#include <cstring>
#include <string>

CString VdmItemMap::ItemKey(int side, int kind, std::string_view key)
{
    std::string text = std::to_string(side);
    text += ' ';
    text += std::to_string(kind);
    text += ' ';
    text += key;
    return CString(std::move(text));
}

uint32_t VdmItemMap::Hash(int side, int kind, std::string_view key)
{
    // The keys are mostly ids of 16 bytes or short names: mixed eight bytes at a time, inline,
    // which costs a few instructions where a general byte hash costs a call and a loop.
    uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(side)) << 32 | static_cast<uint32_t>(kind)) ^ key.size();
    const char* at = key.data();
    size_t left = key.size();
    for (; left >= 8; at += 8, left -= 8) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    if (left) {
        // The last eight bytes (overlapping those mixed already) when there are as many: a copy of
        // a fixed size stays inline.
        uint64_t word = 0;
        if (key.size() >= 8)
            std::memcpy(&word, key.data() + key.size() - 8, 8);
        else
            for (size_t i = 0; i < left; ++i) word = word << 8 | static_cast<unsigned char>(at[i]);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    }
    // A multiply carries a byte's change only upwards: the high bits are folded down, so that
    // the table's low bits depend on every byte.
    h ^= h >> 32;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<uint32_t>(h);
}

bool VdmItemMap::ParseKey(const char* text, int& side, int& kind, std::string_view& key)
{
    if (!text) return false;
    char* end = nullptr;
    side = static_cast<int>(std::strtol(text, &end, 10));
    if (end == text || *end != ' ') return false;
    const char* rest = end + 1;
    kind = static_cast<int>(std::strtol(rest, &end, 10));
    if (end == rest || *end != ' ') return false;
    key = std::string_view(end + 1);
    return true;
}

size_t VdmItemMap::Probe(int side, int kind, std::string_view key, uint32_t hash) const
{
    const size_t mask = m_places.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Place& place = m_places[at];
        if (place.entry == 0) return at;
        if (place.hash != hash) continue;
        const Entry& e = At(place.entry - 1);
        if (e.side == side && e.kind == kind && std::string_view(e.key, e.length) == key) return at;
    }
}

void VdmItemMap::Reserve(size_t entries)
{
    size_t size = m_places.empty() ? 64 : m_places.size();
    while (size < 2 * entries) size *= 2;
    if (size > m_places.size()) Rehash(size);
}

void VdmItemMap::Rehash(size_t size)
{
    // The places keep each entry's hash, so that the larger table is made from them alone.
    std::vector<Place> places(size, Place{0, 0});
    const size_t mask = places.size() - 1;
    for (const Place& old : m_places) {
        if (old.entry == 0) continue;
        size_t at = old.hash & mask;
        while (places[at].entry != 0) at = (at + 1) & mask;
        places[at] = old;
    }
    m_places.swap(places);
}

VdmTreeItem*& VdmItemMap::Slot(int side, int kind, std::string_view key)
{
    if (2 * (static_cast<size_t>(m_count) + 1) > m_places.size()) Grow();
    const uint32_t hash = Hash(side, kind, key);
    Place& place = m_places[Probe(side, kind, key, hash)];
    if (place.entry == 0) {
        if ((m_count & (kBlockEntries - 1)) == 0) m_blocks.emplace_back(new Entry[kBlockEntries]);
        At(m_count) = {m_keys.Copy(key.data(), key.size()), static_cast<uint32_t>(key.size()), hash, side, kind, nullptr};
        place = {hash, ++m_count};
    }
    return At(place.entry - 1).item;
}

VdmTreeItem* VdmItemMap::Find(int side, int kind, std::string_view key) const
{
    if (m_places.empty()) return nullptr;
    const Place& place = m_places[Probe(side, kind, key, Hash(side, kind, key))];
    return place.entry ? At(place.entry - 1).item : nullptr;
}

void VdmItemMap::RemoveAll()
{
    for (uint32_t i = 0; i < m_count; ++i) delete At(i).item;
    m_blocks.clear();
    m_count = 0;
    m_places.clear();
    m_keys.Clear();
}

BOOL VdmItemMap::Lookup(const char* key, VdmTreeItem*& value) const
{
    int side = 0, kind = 0;
    std::string_view rest;
    if (!ParseKey(key, side, kind, rest)) return FALSE;
    VdmTreeItem* item = Find(side, kind, rest);
    if (!item) return FALSE;
    value = item;
    return TRUE;
}

BOOL VdmItemMap::RemoveKey(const char* key)
{
    int side = 0, kind = 0;
    std::string_view rest;
    if (!ParseKey(key, side, kind, rest) || m_places.empty()) return FALSE;
    const size_t mask = m_places.size() - 1;
    size_t hole = Probe(side, kind, rest, Hash(side, kind, rest));
    const uint32_t gone = m_places[hole].entry;
    if (gone == 0) return FALSE;
    // The places after the hole up to the next free one move back where their probe allows.
    for (size_t at = (hole + 1) & mask; m_places[at].entry != 0; at = (at + 1) & mask) {
        const size_t home = m_places[at].hash & mask;
        if (((at - home) & mask) >= ((at - hole) & mask)) {
            m_places[hole] = m_places[at];
            hole = at;
        }
    }
    m_places[hole] = Place{0, 0};
    // The last entry moves into the freed index (its key bytes stay where they are).
    const uint32_t last = m_count;
    if (gone != last) {
        const Entry& moved = At(last - 1);
        size_t at = moved.hash & mask;
        while (m_places[at].entry != last) at = (at + 1) & mask;
        m_places[at].entry = gone;
        At(gone - 1) = moved;
    }
    if ((--m_count & (kBlockEntries - 1)) == 0) m_blocks.pop_back();
    return TRUE;
}

POSITION VdmItemMap::GetStartPosition() const
{
    return m_count == 0 ? NULL : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

void VdmItemMap::GetNextAssoc(POSITION& pos, CString& key, VdmTreeItem*& value) const
{
    const size_t i = reinterpret_cast<uintptr_t>(pos) - 1;
    const Entry& e = At(static_cast<uint32_t>(i));
    key = ItemKey(e.side, e.kind, std::string_view(e.key, e.length));
    value = e.item;
    pos = i + 1 < m_count ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(i + 2)) : NULL;
}
