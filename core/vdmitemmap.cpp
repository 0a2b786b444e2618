#include "core/vdmitemmap.h"

#include <cstdlib>
#include <cstring>
#include <functional>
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
    size_t h = std::hash<std::string_view>()(key);
    h ^= (static_cast<size_t>(side) * 1000003u + static_cast<size_t>(kind)) * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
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
        const Entry& e = m_entries[place.entry - 1];
        if (e.side == side && e.kind == kind && std::string_view(e.key, e.length) == key) return at;
    }
}

void VdmItemMap::Grow()
{
    m_places.assign(m_places.empty() ? 64 : m_places.size() * 2, Place{0, 0});
    const size_t mask = m_places.size() - 1;
    for (uint32_t i = 0; i < m_entries.size(); ++i) {
        size_t at = m_entries[i].hash & mask;
        while (m_places[at].entry != 0) at = (at + 1) & mask;
        m_places[at] = {m_entries[i].hash, i + 1};
    }
}

VdmTreeItem*& VdmItemMap::Slot(int side, int kind, std::string_view key)
{
    if (2 * (m_entries.size() + 1) > m_places.size()) Grow();
    const uint32_t hash = Hash(side, kind, key);
    Place& place = m_places[Probe(side, kind, key, hash)];
    if (place.entry == 0) {
        m_entries.push_back({m_keys.Copy(key.data(), key.size()), static_cast<uint32_t>(key.size()), hash, side, kind,
                             nullptr});
        place = {hash, static_cast<uint32_t>(m_entries.size())};
    }
    return m_entries[place.entry - 1].item;
}

VdmTreeItem* VdmItemMap::Find(int side, int kind, std::string_view key) const
{
    if (m_places.empty()) return nullptr;
    const Place& place = m_places[Probe(side, kind, key, Hash(side, kind, key))];
    return place.entry ? m_entries[place.entry - 1].item : nullptr;
}

void VdmItemMap::RemoveAll()
{
    for (Entry& e : m_entries) delete e.item;
    m_entries.clear();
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
    const uint32_t last = static_cast<uint32_t>(m_entries.size());
    if (gone != last) {
        const Entry& moved = m_entries[last - 1];
        size_t at = moved.hash & mask;
        while (m_places[at].entry != last) at = (at + 1) & mask;
        m_places[at].entry = gone;
        m_entries[gone - 1] = moved;
    }
    m_entries.pop_back();
    return TRUE;
}

POSITION VdmItemMap::GetStartPosition() const
{
    return m_entries.empty() ? NULL : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

void VdmItemMap::GetNextAssoc(POSITION& pos, CString& key, VdmTreeItem*& value) const
{
    const size_t i = reinterpret_cast<uintptr_t>(pos) - 1;
    const Entry& e = m_entries[i];
    key = ItemKey(e.side, e.kind, std::string_view(e.key, e.length));
    value = e.item;
    pos = i + 1 < m_entries.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(i + 2)) : NULL;
}
