// The texts an element holds (name, unique id, fields, references): one pointer each, to
// characters that every copy of the same text shares. A model holds some million texts, most of
// them short and many of them alike (stereotypes, types, supplier names), so a 32-byte string
// each, and a copy per lookup key, would be most of its memory.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win/asan.h"

namespace vemo {

// Whether two texts hold the same characters: the sizes, then the bytes (the lookups compare
// many keys, and a three-way compare of views costs more than most of them do).
inline bool SameChars(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

class Text {
public:
    Text() = default;
    Text(std::string_view s) : m_block(Make(s)) {}
    Text(const std::string& s) : Text(std::string_view(s)) {}
    Text(const char* s) : Text(std::string_view(s)) {}
    Text(const Text& o) noexcept : m_block(o.m_block)
    {
        if (m_block) ++m_block->shares;
    }
    Text(Text&& o) noexcept : m_block(std::exchange(o.m_block, nullptr)) {}
    ~Text() { Drop(); }
    Text& operator=(const Text& o) noexcept
    {
        Text(o).swap(*this);
        return *this;
    }
    Text& operator=(Text&& o) noexcept
    {
        Text(std::move(o)).swap(*this);
        return *this;
    }
    Text& operator=(std::string_view s) { return *this = Text(s); }
    Text& operator=(const std::string& s) { return *this = Text(s); }
    Text& operator=(const char* s) { return *this = Text(s); }
    void swap(Text& o) noexcept { std::swap(m_block, o.m_block); }

    std::string_view view() const { return m_block ? std::string_view(m_block->chars, m_block->size) : std::string_view(); }
    operator std::string_view() const { return view(); }
    const char* c_str() const { return m_block ? m_block->chars : ""; }
    std::string str() const { return std::string(view()); }
    size_t size() const { return m_block ? m_block->size : 0; }
    bool empty() const { return !m_block; } // an empty text holds no characters at all
    void clear() { Text().swap(*this); }

    friend bool operator==(const Text& a, const Text& b) { return a.m_block == b.m_block || SameChars(a, b); }
    friend bool operator==(const Text& a, std::string_view b) { return SameChars(a, b); }
    friend bool operator==(const Text& a, const std::string& b) { return SameChars(a, b); }
    friend bool operator==(const Text& a, const char* b) { return SameChars(a, b); }
    friend std::string operator+(const std::string& a, const Text& b) { return a + std::string(b.view()); }
    friend std::string operator+(const char* a, const Text& b) { return a + std::string(b.view()); }
    friend std::string operator+(std::string&& a, const Text& b) { return std::move(a.append(b.view())); }
    friend std::ostream& operator<<(std::ostream& o, const Text& t) { return o << t.view(); }

private:
    friend class TextChunks;
    struct Block {
        uint32_t shares; // how many texts hold it, and kInChunk for a block cut from a chunk
        uint32_t size;
        char chars[1];   // size characters and a NUL
    };
    static constexpr uint32_t kInChunk = 0x80000000u;
    static size_t BlockBytes(size_t size) { return offsetof(Block, chars) + size + 1; }
    static void Fill(Block* b, std::string_view s, uint32_t shares)
    {
        b->shares = shares;
        b->size = static_cast<uint32_t>(s.size());
        std::memcpy(b->chars, s.data(), s.size());
        b->chars[s.size()] = '\0';
    }
    static Block* Make(std::string_view s)
    {
        if (s.empty()) return nullptr;
        auto* b = static_cast<Block*>(::operator new(BlockBytes(s.size())));
        Fill(b, s, 1);
        return b;
    }
    explicit Text(Block* b) : m_block(b) {}
    void Drop()
    {
        if (m_block && (--m_block->shares & ~kInChunk) == 0) Free(m_block);
    }
    static void Free(Block* b);

    Block* m_block = nullptr;
};

// Makes many texts at a time (a file read): their blocks are cut one after another from chunks
// of kChunkBytes, and a chunk goes back when the last text in it goes. A model of a million
// texts is then some thousand allocations rather than a million, made and freed one by one.
// A text's block, once free, is poisoned where AddressSanitizer watches, so that a use after it
// went is caught as it is for a text of its own; a text that leaks keeps its chunk, which
// LeakSanitizer then reports.
class TextChunks {
public:
    TextChunks() = default;
    TextChunks(const TextChunks&) = delete;
    TextChunks& operator=(const TextChunks&) = delete;
    ~TextChunks() { Leave(); }

    Text Make(std::string_view s)
    {
        if (s.empty()) return Text();
        const size_t bytes = (Text::BlockBytes(s.size()) + kAlign - 1) & ~(kAlign - 1);
        if (bytes > kChunkBytes / 16) return Text(s); // a long text has a block of its own
        if (static_cast<size_t>(m_end - m_next) < bytes) Enter();
        auto* b = reinterpret_cast<Text::Block*>(m_next);
        m_next += bytes;
        ++m_chunk->live;
        Text::Fill(b, s, 1 | Text::kInChunk);
        return Text(b);
    }

    // Called by a text whose block, cut from a chunk, no text holds any more.
    static void Give(Text::Block* b)
    {
        auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(b) & ~(kChunkBytes - 1));
        ASAN_POISON_MEMORY_REGION(b, Text::BlockBytes(b->size));
        if (--chunk->live == 0) Free(chunk);
    }

private:
    static constexpr size_t kChunkBytes = 65536; // a power of two: a block finds its chunk by its address
    static constexpr size_t kAlign = alignof(Text::Block);
    struct Chunk {
        // The texts cut from it and still held, and one for the maker while it cuts from it.
        size_t live;
    };
    void Enter()
    {
        Leave();
        m_chunk = static_cast<Chunk*>(::operator new(kChunkBytes, std::align_val_t(kChunkBytes)));
        m_chunk->live = 1;
        m_next = reinterpret_cast<char*>(m_chunk) + ((sizeof(Chunk) + kAlign - 1) & ~(kAlign - 1));
        m_end = reinterpret_cast<char*>(m_chunk) + kChunkBytes;
    }
    void Leave()
    {
        if (m_chunk && --m_chunk->live == 0) Free(m_chunk);
        m_chunk = nullptr;
        m_next = m_end = nullptr;
    }
    static void Free(Chunk* chunk)
    {
        ASAN_UNPOISON_MEMORY_REGION(chunk, kChunkBytes);
        ::operator delete(chunk, std::align_val_t(kChunkBytes));
    }

    Chunk* m_chunk = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
};

inline void Text::Free(Block* b)
{
    if (b->shares & kInChunk) TextChunks::Give(b);
    else ::operator delete(b);
}

// Hashes texts and the views that look them up alike, so that a table keyed by Text is searched
// with a string_view and no copy. The keys are short (ids, names), so the hash takes eight bytes
// a step and the last few in one: a general-purpose hash costs several times the probe it serves.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const
    {
        constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
        const char* p = s.data();
        size_t n = s.size();
        uint64_t h = n * kMul;
        for (; n >= 8; p += 8, n -= 8) h = (h ^ Load(p, 8)) * kMul;
        if (n >= 4) h = (h ^ (Load(p, 4) << 32 | Load(p + n - 4, 4))) * kMul;
        else if (n > 0) h = (h ^ (Byte(p[0]) << 16 | Byte(p[n / 2]) << 8 | Byte(p[n - 1]))) * kMul;
        // The multiplies mix upward: the high half is folded into the low half the tables use.
        h ^= h >> 32;
        h *= kMul;
        return static_cast<size_t>(h ^ (h >> 32));
    }
    size_t operator()(const Text& t) const { return (*this)(t.view()); }

private:
    static uint64_t Load(const char* p, size_t bytes) // 8 or 4 bytes, in the machine's order
    {
        if (bytes == 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return v;
        }
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    static uint64_t Byte(char c) { return static_cast<unsigned char>(c); }
};

} // namespace vemo
