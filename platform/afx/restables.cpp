/*
 * Keeps one map from identifier to table per resource kind; the setters fill the maps and the
 * finders search them. They hold pointers into the caller's arrays, not copies.
 */
#include "platform/afx/restables.h"

#include <unordered_map>

namespace {
template <class T>
std::unordered_map<UINT, const T*>& Registry()
{
    // Built on first use, so an install during static initialisation already finds a map.
    static std::unordered_map<UINT, const T*> table;
    return table;
}
template <class T>
void Install(const T* items, size_t count)
{
    for (size_t i = 0; i < count; ++i) Registry<T>()[items[i].id] = &items[i];
}
template <class T>
const T* Find(UINT id)
{
    auto& table = Registry<T>();
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}
}  // namespace

void AfxSetToolBarTables(const AfxToolBarDef* bars, size_t count) { Install(bars, count); }
void AfxSetGlyphTables(const AfxGlyphTable* tables, size_t count) { Install(tables, count); }

const AfxToolBarDef* AfxFindToolBar(UINT id) { return Find<AfxToolBarDef>(id); }
const AfxGlyphTable* AfxFindGlyphs(UINT id) { return Find<AfxGlyphTable>(id); }
