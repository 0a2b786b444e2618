/*
 * Implements a property row as a plain value of name, value and kind, with copying, equality and
 * ordering. Both orderings rest on operator<, which compares names first and values only on a tie.
 */
#include "core/vdmholder.h"

#include <cstring>

#include "res/resource.h"

namespace {
int CompareBytes(const CString& a, const CString& b) { return std::strcmp(a, b); }
}  // namespace

VdmHolder::VdmHolder() : m_kind(PlainProperty) { m_name.LoadString(IDS_ROW_NONAME); }

VdmHolder::VdmHolder(LPCTSTR name, LPCTSTR value, int kind) : m_name(name), m_value(value), m_kind(kind) {}

VdmHolder::VdmHolder(LPCTSTR name, int kind) : m_name(name), m_kind(kind) {}

VdmHolder::VdmHolder(const VdmHolder& other) = default;

VdmHolder::~VdmHolder() = default;

VdmHolder& VdmHolder::operator=(const VdmHolder& other)
{
    m_name = other.m_name;
    m_value = other.m_value;
    m_kind = other.m_kind;
    return *this;
}

bool VdmHolder::operator==(const VdmHolder& other) const
{
    return m_name == other.m_name && m_value == other.m_value && m_kind == other.m_kind;
}

// Kind takes no part in the order: two rows differing only in kind are unequal, yet neither is
// less than the other.
bool VdmHolder::operator<(const VdmHolder& other) const
{
    int byName = CompareBytes(m_name, other.m_name);
    if (byName != 0) return byName < 0;
    return CompareBytes(m_value, other.m_value) < 0;
}

bool VdmHolder::operator>(const VdmHolder& other) const { return other < *this; }
