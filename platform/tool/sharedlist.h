// A list held by one pointer, for the many lists of a model that are empty (a class has eight
// child lists, most of them empty) or short. The items sit in one block, and a copy of the list
// (a snapshot handed out) shares that block: a change to a shared block first gives the list a
// copy of its own, so that every snapshot keeps exactly what it saw.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace vemo {

// T: a handle of one pointer that may be moved by copying its bytes (Ref, Text).
template <class T>
class SharedList {
    static_assert(sizeof(T) == sizeof(void*), "the items are moved bytewise");

public:
    SharedList() = default;
    SharedList(const SharedList& o) noexcept : m_block(o.m_block)
    {
        if (m_block) ++m_block->shares;
    }
    SharedList(SharedList&& o) noexcept : m_block(std::exchange(o.m_block, nullptr)) {}
    ~SharedList() { Drop(); }
    SharedList& operator=(SharedList o) noexcept
    {
        std::swap(m_block, o.m_block);
        return *this;
    }

    size_t size() const { return m_block ? m_block->size : 0; }
    bool empty() const { return size() == 0; }
    // Read-only: a change goes through the members below, which unshare the block first.
    const T* begin() const { return m_block ? Items(m_block) : nullptr; }
    const T* end() const { return begin() + size(); }
    const T& operator[](size_t i) const { return begin()[i]; }
    const T& front() const { return begin()[0]; }
    const T& back() const { return begin()[size() - 1]; }

    void push_back(T item) { insert(size(), std::move(item)); }
    void insert(size_t pos, T item)
    {
        const size_t n = size();
        Own(n + 1);
        T* items = Items(m_block);
        std::memmove(static_cast<void*>(items + pos + 1), static_cast<const void*>(items + pos), (n - pos) * sizeof(T));
        new (items + pos) T(std::move(item));
        ++m_block->size;
    }
    void erase(const T* at)
    {
        const size_t pos = static_cast<size_t>(at - begin());
        Own(size());
        T* items = Items(m_block);
        T gone(std::move(items[pos])); // released last, when the list is whole again
        items[pos].~T();
        std::memmove(static_cast<void*>(items + pos), static_cast<const void*>(items + pos + 1),
                     (m_block->size - pos - 1) * sizeof(T));
        --m_block->size;
    }
    void set(size_t i, T item)
    {
        Own(size());
        Items(m_block)[i] = std::move(item);
    }
    void assign(size_t n, const T& item)
    {
        clear();
        for (size_t i = 0; i < n; ++i) push_back(item);
    }
    void clear() { SharedList().swap(*this); }
    void swap(SharedList& o) noexcept { std::swap(m_block, o.m_block); }

private:
    // Eight bytes ahead of the items: the tool's lists hold at most 32,767 items.
    struct Block {
        uint32_t shares; // how many lists hold it
        uint16_t size;
        uint16_t capacity;
    };
    static constexpr size_t kMaxCapacity = UINT16_MAX;
    static T* Items(Block* b) { return reinterpret_cast<T*>(b + 1); }
    static Block* Allocate(size_t capacity)
    {
        auto* b = static_cast<Block*>(::operator new(sizeof(Block) + capacity * sizeof(T)));
        b->shares = 1;
        b->size = 0;
        b->capacity = static_cast<uint16_t>(capacity);
        return b;
    }
    // Makes the block the list's own, with room for `room` items.
    void Own(size_t room)
    {
        if (m_block && m_block->shares == 1 && room <= m_block->capacity) return;
        if (room > kMaxCapacity) throw std::length_error("SharedList");
        // 1, 3, 7, 15 ... items: with the header, blocks of 16, 32, 64, 128 ... bytes.
        size_t capacity = m_block ? m_block->capacity : 0;
        while (capacity < room) capacity = std::min(capacity * 2 + 1, kMaxCapacity);
        Block* b = Allocate(capacity);
        if (m_block) {
            const size_t n = m_block->size;
            if (m_block->shares == 1) { // moved: only the bytes
                std::memcpy(static_cast<void*>(Items(b)), static_cast<const void*>(Items(m_block)), n * sizeof(T));
                ::operator delete(m_block);
            } else {                    // copied: the snapshots keep the old block
                for (size_t i = 0; i < n; ++i) new (Items(b) + i) T(Items(m_block)[i]);
                --m_block->shares;
            }
            b->size = static_cast<uint16_t>(n);
        }
        m_block = b;
    }
    void Drop()
    {
        if (!m_block || --m_block->shares != 0) return;
        Block* b = std::exchange(m_block, nullptr);
        for (size_t i = 0; i < b->size; ++i) Items(b)[i].~T();
        ::operator delete(b);
    }

    Block* m_block = nullptr;
};

} // namespace vemo
