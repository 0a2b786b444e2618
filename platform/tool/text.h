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

namespace vemo {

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

    friend bool operator==(const Text& a, const Text& b) { return a.m_block == b.m_block || a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Text& a, const std::string& b) { return a.view() == std::string_view(b); }
    friend bool operator==(const Text& a, const char* b) { return a.view() == std::string_view(b); }
    friend std::string operator+(const std::string& a, const Text& b) { return a + std::string(b.view()); }
    friend std::string operator+(const char* a, const Text& b) { return a + std::string(b.view()); }
    friend std::string operator+(std::string&& a, const Text& b) { return std::move(a.append(b.view())); }
    friend std::ostream& operator<<(std::ostream& o, const Text& t) { return o << t.view(); }

private:
    struct Block {
        uint32_t shares; // how many texts hold it
        uint32_t size;
        char chars[1];   // size characters and a NUL
    };
    static Block* Make(std::string_view s)
    {
        if (s.empty()) return nullptr;
        auto* b = static_cast<Block*>(::operator new(offsetof(Block, chars) + s.size() + 1));
        b->shares = 1;
        b->size = static_cast<uint32_t>(s.size());
        std::memcpy(b->chars, s.data(), s.size());
        b->chars[s.size()] = '\0';
        return b;
    }
    void Drop()
    {
        if (m_block && --m_block->shares == 0) ::operator delete(m_block);
    }

    Block* m_block = nullptr;
};

// Hashes texts and the views that look them up alike, so that a table keyed by Text is searched
// with a string_view and no copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    size_t operator()(const Text& t) const { return (*this)(t.view()); }
};

} // namespace vemo
