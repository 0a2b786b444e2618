// The document's item map: the registered tree item of each side, kind and matching key.
//
// Every item read is entered, so the map makes no allocation per entry: the key's bytes are
// copied once into the map's text arena (freed in bulk with the map), and the side, kind and key
// are hashed as they are, without a key text built for each entry or lookup. The entries' item
// holders (made by the caller) are the map's to delete (RemoveAll, the map's end).
//
// For a look at every entry (tests, diagnostics) the map also answers in whole key texts,
// "side kind key", as ItemKey spells them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/vdmtreeitem.h"
#include "platform/afx/coll.h"
#include "platform/afx/cstring.h"

class VdmItemMap {
public:
    VdmItemMap() = default;
    VdmItemMap(const VdmItemMap&) = delete;
    VdmItemMap& operator=(const VdmItemMap&) = delete;
    // Deletes every entry's holder.
    ~VdmItemMap() { RemoveAll(); }

    // The whole key text of an entry: "side kind key".
    static CString ItemKey(int side, int kind, std::string_view key);

    // The holder slot of that entry, a new one (NULL) entered when there is none.
    VdmTreeItem*& Slot(int side, int kind, std::string_view key);
    // The holder of that entry, or NULL.
    VdmTreeItem* Find(int side, int kind, std::string_view key) const;

    // Makes room for that many entries in all, so that entering them grows no table.
    void Reserve(size_t entries);

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_count); }
    // Deletes every holder and empties the map.
    void RemoveAll();

    // By whole key text: FALSE when no entry has that key (or the text is no item key).
    BOOL Lookup(const char* key, VdmTreeItem*& value) const;
    // Takes the entry out; its holder is the caller's to delete.
    BOOL RemoveKey(const char* key);
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& pos, CString& key, VdmTreeItem*& value) const;

private:
    struct Entry {
        const char* key;
        uint32_t length;
        uint32_t hash;
        int side;
        int kind;
        VdmTreeItem* item;
    };
    // A place of the open-addressed table: the entry's hash beside its index, so that a probe
    // reads the entry only on a matching hash (a new key, the common case, reads no entry).
    struct Place {
        uint32_t hash;
        uint32_t entry;  // index + 1; 0: free
    };
    static uint32_t Hash(int side, int kind, std::string_view key);
    static bool ParseKey(const char* text, int& side, int& kind, std::string_view& key);
    // The place of that entry, or else the free place where it would go.
    size_t Probe(int side, int kind, std::string_view key, uint32_t hash) const;
    void Grow() { Rehash(m_places.empty() ? 64 : m_places.size() * 2); }
    void Rehash(size_t size);
    Entry& At(uint32_t index) { return m_blocks[index >> kBlockShift][index & (kBlockEntries - 1)]; }
    const Entry& At(uint32_t index) const { return m_blocks[index >> kBlockShift][index & (kBlockEntries - 1)]; }

    // The entries in blocks of a fixed size: growing never copies them all, at the largest
    // moment, and an index finds its entry with a shift and a mask.
    static constexpr uint32_t kBlockShift = 12;
    static constexpr uint32_t kBlockEntries = 1u << kBlockShift;
    std::vector<std::unique_ptr<Entry[]>> m_blocks;
    uint32_t m_count = 0;
    std::vector<Place> m_places;  // a power of two, at most half full
    CTextArena m_keys;            // the entries' key bytes
};
