// What the window manager, the queue and the desktop share inside the platform layer.
#pragma once

#include <string>
#include <vector>

#include "platform/win/winuser.h"

namespace win {

struct MenuItem {
    UINT flags = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED...
    UINT_PTR id = 0;
    HMENU popup = nullptr;
    std::string text;
};

// The window's class name ("" for a window that does not exist), lent: it is asked for often,
// so it is not copied.
const std::string& ClassOf(HWND hwnd);
// The window's text as the window manager keeps it (no message sent).
std::string StoredText(HWND hwnd);
// The window's text through WM_GETTEXT.
std::string TextOf(HWND hwnd);
// Top-level windows in order, first on top.
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildrenOf(HWND hwnd);
HWND OwnerOf(HWND hwnd);
bool IsDialogWindow(HWND hwnd);
// A window whose text is a title: a top-level window, or a document window of an MDI client
// (WS_EX_MDICHILD, or a child of the client). The desktop learns at once only of these texts.
bool IsTitledWindow(HWND hwnd);
// The modal prompt that waits for the user now: the innermost RunModalLoop window, else a visible
// dialog whose owner is disabled. NULL when none.
HWND CurrentModalDialog();

// Menu items (NULL when the menu does not exist).
const std::vector<MenuItem>* MenuItems(HMENU menu);

// Posts a key message (WM_KEYDOWN, WM_CHAR...) with the modifiers held (MK_SHIFT, MK_CONTROL,
// MK_ALT in MSG::lPrivate).
BOOL PostKeyMessage(HWND hwnd, UINT message, WPARAM key, DWORD modifiers);

// Modifier state of the key message last taken.
void SetKeyModifiers(DWORD modifiers);

// Timers for the scripted desktop: the due tick of the earliest timer; with unfiredOnly, only
// among those that have not fired since MarkTimersUnfired. FALSE when there is none.
bool NextTimerDue(bool unfiredOnly, DWORD* due);
void MarkTimersUnfired();
DWORD Now();
void SleepUntil(DWORD tick);

// Whether user input may go to the window now: while a modal window runs, only it, its children
// and the windows it owns take input; while a message box, file dialog or popup menu is shown, no
// window does.
bool InputAllowed(HWND hwnd);
// Counts the prompts the desktop shows that are not windows (message boxes, file dialogs, popup
// menus); InputAllowed refuses every window while one is shown.
class PromptShown {
public:
    PromptShown();
    ~PromptShown();
    PromptShown(const PromptShown&) = delete;
    PromptShown& operator=(const PromptShown&) = delete;
};

// The queue drops what it holds for a window that goes.
void RemoveWindowFromQueue(HWND hwnd);

// Forget every window, class, menu, timer and message (tests). The desktop stays.
void ResetForTests();
void ResetWindowsForTests();
void ResetMenusForTests();
void ResetQueueForTests();

}  // namespace win
