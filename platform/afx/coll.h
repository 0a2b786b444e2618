// Framework collections: CArray, CPtrList / CTypedPtrList and CMap.
// POSITION is an opaque cursor into a list or map; NULL ends an iteration.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/afx/object.h"
#include "platform/win/asan.h"

struct __POSITION {};
typedef __POSITION* POSITION;

// ---------------------------------------------------------------------------------------------
// CArray: a growable array; ARG_TYPE is the type in which elements are passed in.

// Storage for the nodes of a list, map or tree: slots cut from blocks of growing size and reused
// through a free list, so that nodes made one after another lie side by side in memory and a
// walk over them stays in few cache lines. The owner destroys every live node before the pool.
// Under AddressSanitizer a free slot is poisoned, so that a use after deletion is still caught.
template <class T>
class CNodePool {
public:
    CNodePool() = default;
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;
    ~CNodePool()
    {
        for (const Block& block : m_blocks) {
            Unpoison(block.slots, block.count * sizeof(Slot));
            ::operator delete(block.slots);
        }
    }

    T* New()
    {
        if (!m_free) Refill();
        Slot* slot = m_free;
        Unpoison(slot, sizeof(Slot));
        m_free = slot->next;
        return ::new (static_cast<void*>(slot)) T;
    }
    void Delete(T* node)
    {
        if (!node) return;
        node->~T();
        Slot* slot = reinterpret_cast<Slot*>(node);
        slot->next = m_free;
        m_free = slot;
        Poison(slot, sizeof(Slot));
    }

private:
    union Slot {
        Slot* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };
    struct Block {
        Slot* slots;
        size_t count;
    };
    void Refill()
    {
        const size_t count = m_nextCount;
        if (m_nextCount < kMaxBlock) m_nextCount *= 2;
        Slot* slots = static_cast<Slot*>(::operator new(count * sizeof(Slot)));
        m_blocks.push_back({slots, count});
        // Chained so that the first slot is handed out first.
        for (size_t i = count; i-- > 0;) {
            slots[i].next = m_free;
            m_free = &slots[i];
        }
        Poison(slots, count * sizeof(Slot));
    }
    static void Poison(void* p, size_t size) { ASAN_POISON_MEMORY_REGION(p, size); }
    static void Unpoison(void* p, size_t size) { ASAN_UNPOISON_MEMORY_REGION(p, size); }
    static constexpr size_t kMaxBlock = 4096;
    std::vector<Block> m_blocks;
    Slot* m_free = nullptr;
    size_t m_nextCount = 16;
};

// Storage for many short texts that go together: each is copied once, NUL-terminated, into
// blocks that are freed all at once (Clear, the arena's end), so that a text costs no allocation
// of its own. A text is never freed alone: its bytes stay until the arena is cleared.
class CTextArena {
public:
    CTextArena() = default;
    CTextArena(const CTextArena&) = delete;
    CTextArena& operator=(const CTextArena&) = delete;

    // A copy of the length bytes at text, followed by a NUL.
    char* Copy(const char* text, size_t length)
    {
        if (length >= m_left) {
            const size_t size = length + 1 > kBlock ? length + 1 : kBlock;
            m_blocks.emplace_back(new char[size]);
            m_free = m_blocks.back().get();
            m_left = size;
        }
        char* at = m_free;
        if (length) std::memcpy(at, text, length);
        at[length] = '\0';
        m_free += length + 1;
        m_left -= length + 1;
        return at;
    }
    void Clear()
    {
        m_blocks.clear();
        m_free = nullptr;
        m_left = 0;
    }

private:
    static constexpr size_t kBlock = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr;
    size_t m_left = 0;  // bytes free at m_free
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        (void)growBy;
        m_data.resize(static_cast<size_t>(newSize < 0 ? 0 : newSize));
    }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR i) const { return m_data.at(Check(i)); }
    void SetAt(INT_PTR i, ARG_TYPE e) { m_data.at(Check(i)) = e; }
    TYPE& ElementAt(INT_PTR i) { return m_data.at(Check(i)); }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return ElementAt(i); }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    INT_PTR Add(ARG_TYPE e)
    {
        m_data.push_back(e);
        return GetSize() - 1;
    }
    void SetAtGrow(INT_PTR i, ARG_TYPE e)
    {
        if (i >= GetSize()) m_data.resize(static_cast<size_t>(i) + 1);
        m_data[static_cast<size_t>(i)] = e;
    }
    void InsertAt(INT_PTR i, ARG_TYPE e, INT_PTR count = 1)
    {
        if (i > GetSize()) m_data.resize(static_cast<size_t>(i));
        m_data.insert(m_data.begin() + i, static_cast<size_t>(count), e);
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        Check(i);
        if (count < 0 || i + count > GetSize()) throw std::out_of_range("CArray::RemoveAt");
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }
    INT_PTR Append(const CArray& other)
    {
        INT_PTR at = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return at;
    }
    void Copy(const CArray& other) { m_data = other.m_data; }

    // Iteration for the standard algorithms (sorting the rows, for one).
    typename std::vector<TYPE>::iterator begin() { return m_data.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_data.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_data.end(); }

private:
    size_t Check(INT_PTR i) const
    {
        if (i < 0 || i >= GetSize()) throw std::out_of_range("CArray index");
        return static_cast<size_t>(i);
    }
    std::vector<TYPE> m_data;
};

// ---------------------------------------------------------------------------------------------
// CPtrList: a doubly linked list of untyped pointers.

class CPtrList : public CObject {
public:
    CPtrList() = default;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;
    ~CPtrList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    void*& GetHead() { return Head()->data; }
    void* GetHead() const { return Head()->data; }
    void*& GetTail() { return Tail()->data; }
    void* GetTail() const { return Tail()->data; }

    POSITION AddHead(void* p) { return InsertBefore(GetHeadPosition(), p); }
    POSITION AddTail(void* p) { return InsertAfter(GetTailPosition(), p); }
    void* RemoveHead();
    void* RemoveTail();
    void RemoveAll();

    POSITION GetHeadPosition() const { return ToPos(m_head); }
    POSITION GetTailPosition() const { return ToPos(m_tail); }
    void*& GetNext(POSITION& pos);
    void* GetNext(POSITION& pos) const;
    void*& GetPrev(POSITION& pos);
    void* GetPrev(POSITION& pos) const;
    void*& GetAt(POSITION pos) { return FromPos(pos)->data; }
    void* GetAt(POSITION pos) const { return FromPos(pos)->data; }
    void SetAt(POSITION pos, void* p) { FromPos(pos)->data = p; }
    void RemoveAt(POSITION pos);
    POSITION InsertBefore(POSITION pos, void* p);
    POSITION InsertAfter(POSITION pos, void* p);
    POSITION Find(void* p, POSITION startAfter = NULL) const;
    POSITION FindIndex(INT_PTR index) const;

private:
    struct Node : __POSITION {
        Node* next = nullptr;
        Node* prev = nullptr;
        void* data = nullptr;
    };
    static POSITION ToPos(Node* n) { return n; }
    static Node* FromPos(POSITION p)
    {
        if (!p) throw std::out_of_range("CPtrList: NULL position");
        return static_cast<Node*>(p);
    }
    Node* Head() const
    {
        if (!m_head) throw std::out_of_range("CPtrList: empty");
        return m_head;
    }
    Node* Tail() const
    {
        if (!m_tail) throw std::out_of_range("CPtrList: empty");
        return m_tail;
    }
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
public:
    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    TYPE& GetNext(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(pos)); }
    TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(BASE_CLASS::GetNext(pos)); }
    TYPE& GetPrev(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(pos)); }
    TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(pos)); }
    TYPE& GetAt(POSITION pos) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(pos)); }
    TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(BASE_CLASS::GetAt(pos)); }
    POSITION AddHead(TYPE p) { return BASE_CLASS::AddHead(p); }
    POSITION AddTail(TYPE p) { return BASE_CLASS::AddTail(p); }
    void SetAt(POSITION pos, TYPE p) { BASE_CLASS::SetAt(pos, p); }
};

// ---------------------------------------------------------------------------------------------
// CMap: a chained hash table that doubles its bucket count as it fills, so inserting n keys
// costs O(n). ARG_KEY is the type keys are passed in (const char* for CString keys).

template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    return static_cast<UINT>(std::hash<std::decay_t<ARG_KEY>>()(key));
}

template <>
inline UINT HashKey<const char*>(const char* key)
{
    // FNV-1a over the bytes.
    uint32_t h = 2166136261u;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; ++p) {
        h ^= *p;
        h *= 16777619u;
    }
    return h;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    CMap() = default;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    // Sets the starting bucket count; it still grows as the map fills.
    void InitHashTable(UINT size, BOOL allocNow = TRUE)
    {
        (void)allocNow;
        if (m_count == 0 && size > 0) m_buckets.assign(size, nullptr);
    }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const Assoc* a = Find(key);
        if (!a) return FALSE;
        value = a->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key)
    {
        if (Assoc* a = Find(key)) return a->value;
        return Insert(key)->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty()) return FALSE;
        const UINT hash = HashKey<ARG_KEY>(key);
        Assoc** link = &m_buckets[hash % m_buckets.size()];
        for (; *link; link = &(*link)->next) {
            if ((*link)->hash == hash && (*link)->key == key) {
                Assoc* gone = *link;
                *link = gone->next;
                m_pool.Delete(gone);
                --m_count;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (Assoc*& head : m_buckets) {
            while (head) {
                Assoc* next = head->next;
                m_pool.Delete(head);
                head = next;
            }
        }
        m_count = 0;
    }

    POSITION GetStartPosition() const
    {
        for (Assoc* head : m_buckets)
            if (head) return head;
        return NULL;
    }
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        const Assoc* a = static_cast<const Assoc*>(pos);
        key = a->key;
        value = a->value;
        if (a->next) {
            pos = a->next;
            return;
        }
        for (size_t b = a->bucket + 1; b < m_buckets.size(); ++b) {
            if (m_buckets[b]) {
                pos = m_buckets[b];
                return;
            }
        }
        pos = NULL;
    }

private:
    struct Assoc : __POSITION {
        Assoc* next = nullptr;
        size_t bucket = 0;
        UINT hash = 0;  // kept, so that a lookup compares keys only on a match and growing hashes nothing
        KEY key;
        VALUE value{};
    };
    Assoc* Find(ARG_KEY key) const
    {
        if (m_buckets.empty()) return nullptr;
        const UINT hash = HashKey<ARG_KEY>(key);
        for (Assoc* a = m_buckets[hash % m_buckets.size()]; a; a = a->next)
            if (a->hash == hash && a->key == key) return a;
        return nullptr;
    }
    Assoc* Insert(ARG_KEY key)
    {
        if (m_buckets.empty()) m_buckets.assign(17, nullptr);
        if (static_cast<size_t>(m_count) >= m_buckets.size()) Grow();
        const UINT hash = HashKey<ARG_KEY>(key);
        size_t b = hash % m_buckets.size();
        Assoc* a = m_pool.New();
        a->key = key;
        a->hash = hash;
        a->bucket = b;
        a->next = m_buckets[b];
        m_buckets[b] = a;
        ++m_count;
        return a;
    }
    void Grow()
    {
        std::vector<Assoc*> old(m_buckets.size() * 2 + 1, nullptr);
        old.swap(m_buckets);
        for (Assoc* head : old) {
            while (head) {
                Assoc* next = head->next;
                size_t b = head->hash % m_buckets.size();
                head->bucket = b;
                head->next = m_buckets[b];
                m_buckets[b] = head;
                head = next;
            }
        }
    }
    std::vector<Assoc*> m_buckets;
    INT_PTR m_count = 0;
    CNodePool<Assoc> m_pool;  // declared last: destroyed after RemoveAll has run
};
