#include "platform/afx/resource.h"

#include <unordered_map>

namespace {
std::unordered_map<UINT, LPCTSTR>& StringTable()
{
    static std::unordered_map<UINT, LPCTSTR> table;
    return table;
}
}

void AfxSetStringTable(const AfxStringEntry* entries, size_t count)
{
    auto& table = StringTable();
    for (size_t i = 0; i < count; ++i) table[entries[i].id] = entries[i].text;
}

LPCTSTR AfxFindString(UINT id)
{
    auto& table = StringTable();
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}
