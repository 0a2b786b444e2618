// Dialog templates: the controls of a dialog resource (kind, id, text, place), as the program's
// resource tables give them. The application hands its tables over once at start; CDialog
// builds its controls from the template of its resource id. Coordinates are character cells.
#pragma once

#include <cstddef>

#include "platform/win/wintypes.h"

enum class AfxControlKind {
    PushButton,     // a button
    DefPushButton,  // the dialog's default button (Enter)
    CheckBox,       // an automatic check box
    RadioButton,    // an automatic radio button; WS_GROUP starts a new group
    GroupBox,       // a frame with a caption around other controls
    Static,         // a text label
    Edit,           // a one-line text field
    Progress,       // a progress bar
    Icon,           // the picture of an icon resource (text: unused; iconId)
};

constexpr int IDC_STATIC = -1;

struct AfxDialogControlDef {
    AfxControlKind kind;
    int id;
    LPCTSTR text;
    int x, y, cx, cy;
    DWORD style;  // WS_GROUP, WS_DISABLED
    UINT iconId;  // Icon only
};

struct AfxDialogDef {
    UINT id;
    LPCTSTR caption;  // may be NULL: the program sets it
    int cx, cy;
    const AfxDialogControlDef* controls;
    size_t count;
};

// Installs dialog templates; a later template with the same id replaces the earlier one. The
// tables must outlive the program.
void AfxSetDialogTables(const AfxDialogDef* dialogs, size_t count);
// NULL when there is no such template.
const AfxDialogDef* AfxFindDialog(UINT id);
