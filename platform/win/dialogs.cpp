// Message boxes and the common file dialogs: the desktop shows them.
#include <cstring>

#include "platform/win/desktop.h"
#include "platform/win/commdlg.h"
#include "platform/win/wininternal.h"

namespace {
// Passes message boxes and file dialogs to the desktop in use and blocks the owner's top-level
// window while a prompt runs. A file dialog starts by clearing the shared error code, which
// CommDlgExtendedError reads afterwards. WinSetChosenFile writes the chosen path back into the
// caller's structure and can set that same code.
DWORD g_commDlgError = 0;

// While a prompt runs, its owner's top-level window takes no input.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND owner) : m_top(owner ? GetAncestor(owner, GA_ROOT) : nullptr)
    {
        // A window that is already disabled is left to whoever disabled it, so a nested prompt
        // does not enable it while the outer one still runs.
        if (m_top && IsWindowEnabled(m_top)) {
            EnableWindow(m_top, FALSE);
            m_disabled = true;
        }
    }
    ~OwnerDisabled()
    {
        // The window may have been destroyed while the prompt ran.
        if (m_disabled && IsWindow(m_top)) EnableWindow(m_top, TRUE);
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND m_top;
    bool m_disabled = false;
};

BOOL RunFileDialog(OPENFILENAME* ofn, bool save)
{
    g_commDlgError = 0;
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
        g_commDlgError = CDERR_INITIALIZATION;
        return FALSE;
    }
    OwnerDisabled disabled(ofn->hwndOwner);
    win::PromptShown shown;
    return DeskCurrent().FileDialog(ofn, save);
}
}  // namespace

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    // A stale owner counts as none; the active window is then blocked instead.
    if (owner && !IsWindow(owner)) owner = nullptr;
    OwnerDisabled disabled(owner ? owner : GetActiveWindow());
    win::PromptShown shown;
    return DeskCurrent().MessageBox(owner, text ? text : "", caption ? caption : "", type);
}

BOOL MessageBeep(UINT) { return TRUE; }

BOOL GetOpenFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, true); }
DWORD CommDlgExtendedError() { return g_commDlgError; }

std::vector<std::pair<std::string, std::string>> WinFilterPairs(LPCTSTR filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!filter) return pairs;
    while (*filter) {
        std::string description = filter;
        filter += description.size() + 1;
        // A description without a pattern gets an empty one, and filter stays on the final null,
        // which ends the loop.
        std::string pattern = *filter ? filter : "";
        if (*filter) filter += pattern.size() + 1;
        pairs.emplace_back(description, pattern);
    }
    return pairs;
}

std::string WinFilterText(LPCTSTR filter)
{
    std::string text;
    for (const auto& [description, pattern] : WinFilterPairs(filter)) {
        if (!text.empty()) text += '|';
        text += description + '|' + pattern;
    }
    return text;
}

BOOL WinSetChosenFile(OPENFILENAME* ofn, const std::string& chosen)
{
    std::string path = chosen;
    size_t slash = path.find_last_of('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.find_last_of('.');
    // A dot in a folder name or at the start of the name is no extension. With lpstrDefExt "mdl",
    // "/home/a/model" becomes "/home/a/model.mdl": nFileOffset 8, nFileExtension 14.
    bool hasExtension = dot != std::string::npos && dot > nameStart;
    if (!hasExtension && ofn->lpstrDefExt && *ofn->lpstrDefExt && nameStart < path.size()) {
        path += '.';
        path += ofn->lpstrDefExt;
        dot = path.find_last_of('.');
        hasExtension = true;
    }
    // The null needs room too; on failure the caller's buffers stay untouched.
    if (path.size() + 1 > ofn->nMaxFile) {
        g_commDlgError = FNERR_BUFFERTOOSMALL;
        return FALSE;
    }
    std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
    ofn->nFileOffset = static_cast<WORD>(nameStart);
    ofn->nFileExtension = hasExtension ? static_cast<WORD>(dot + 1) : 0;
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
        std::string title = path.substr(nameStart);
        // A title that is too long is cut, unlike the path.
        size_t n = std::min<size_t>(title.size(), ofn->nMaxFileTitle - 1);
        std::memcpy(ofn->lpstrFileTitle, title.data(), n);
        ofn->lpstrFileTitle[n] = '\0';
    }
    return TRUE;
}
