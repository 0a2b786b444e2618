#include "platform/afx/dlgtemplate.h"

#include <map>

namespace {
std::map<UINT, const AfxDialogDef*>& Dialogs()
{
    static std::map<UINT, const AfxDialogDef*> dialogs;
    return dialogs;
}
}  // namespace

void AfxSetDialogTables(const AfxDialogDef* dialogs, size_t count)
{
    for (size_t i = 0; i < count; ++i) Dialogs()[dialogs[i].id] = &dialogs[i];
}

const AfxDialogDef* AfxFindDialog(UINT id)
{
    auto it = Dialogs().find(id);
    return it == Dialogs().end() ? nullptr : it->second;
}
