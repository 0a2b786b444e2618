/*
 * Links and unlinks the nodes of a doubly linked list of pointers. A POSITION is the address of
 * its node, so it survives changes elsewhere in the list but not the node's removal. Removing
 * frees the node and never what its data points to.
 */
#include "platform/afx/coll.h"

void* CPtrList::RemoveHead()
{
    // Read before RemoveAt deletes the node; an empty list throws in Head().
    void* p = Head()->data;
    RemoveAt(m_head);
    return p;
}

void* CPtrList::RemoveTail()
{
    void* p = Tail()->data;
    RemoveAt(m_tail);
    return p;
}

void CPtrList::RemoveAll()
{
    while (m_head) {
        Node* next = m_head->next;
        delete m_head;
        m_head = next;
    }
    m_tail = nullptr;
    m_count = 0;
}

void*& CPtrList::GetNext(POSITION& pos)
{
    Node* n = FromPos(pos);
    // The cursor moves on before the element is returned, so the caller may remove that element
    // and continue.
    pos = n->next;
    return n->data;
}

void* CPtrList::GetNext(POSITION& pos) const
{
    Node* n = FromPos(pos);
    pos = n->next;
    return n->data;
}

void*& CPtrList::GetPrev(POSITION& pos)
{
    Node* n = FromPos(pos);
    pos = n->prev;
    return n->data;
}

void* CPtrList::GetPrev(POSITION& pos) const
{
    Node* n = FromPos(pos);
    pos = n->prev;
    return n->data;
}

void CPtrList::RemoveAt(POSITION pos)
{
    Node* n = FromPos(pos);
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    delete n;
    --m_count;
}

POSITION CPtrList::InsertBefore(POSITION pos, void* p)
{
    Node* n = new Node;
    n->data = p;
    // A NULL pos means the head. In an empty list both neighbours are null, so m_head and m_tail
    // both become the new node.
    Node* at = pos ? FromPos(pos) : m_head;
    n->next = at;
    n->prev = at ? at->prev : m_tail;
    (n->prev ? n->prev->next : m_head) = n;
    (n->next ? n->next->prev : m_tail) = n;
    ++m_count;
    return n;
}

POSITION CPtrList::InsertAfter(POSITION pos, void* p)
{
    Node* n = new Node;
    n->data = p;
    Node* at = pos ? FromPos(pos) : m_tail;
    n->prev = at;
    n->next = at ? at->next : m_head;
    (n->prev ? n->prev->next : m_head) = n;
    (n->next ? n->next->prev : m_tail) = n;
    ++m_count;
    return n;
}

POSITION CPtrList::Find(void* p, POSITION startAfter) const
{
    // The search starts behind startAfter, so passing the last result finds the next duplicate.
    Node* n = startAfter ? FromPos(startAfter)->next : m_head;
    for (; n; n = n->next)
        if (n->data == p) return n;
    return NULL;
}

POSITION CPtrList::FindIndex(INT_PTR index) const
{
    // With three nodes, index 2 takes two steps to the tail and index 3 gives NULL.
    if (index < 0 || index >= m_count) return NULL;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return n;
}
