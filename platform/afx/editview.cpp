/*
 * Implements a scrollable text field directly on a view's window, with the window text as its only
 * storage. WindowProc ties the embedded edit object to the view's handle, and DefWindowProc
 * answers the edit messages, keys and wheel. The scroll position is a line index kept from 0 to
 * the line count less one. Edits write the whole text back through SetWindowText.
 */
#include "platform/afx/editview.h"

#include <string>

IMPLEMENT_DYNAMIC(CEditView, CView)

LRESULT CEditView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle is set before the base handles creation, so code that runs during creation can
    // already use GetEditCtrl.
    if (message == WM_CREATE || message == WM_NCCREATE) m_edit.m_hWnd = m_hWnd;
    LRESULT result = CView::WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY) m_edit.m_hWnd = NULL;
    return result;
}

LRESULT CEditView::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD style = GetStyle();
    switch (message) {
    case WM_DESK_DESCRIBE: {
        auto* pane = reinterpret_cast<DeskPane*>(lParam);
        pane->kind = DeskPaneKind::Text;
        CString text;
        GetWindowText(text);
        pane->text = text.str();
        pane->readOnly = (style & ES_READONLY) != 0;
        pane->scroll = m_scroll;
        return TRUE;
    }
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case EM_SETREADONLY: ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0); return TRUE;
    case EM_GETLINECOUNT: {
        CString text;
        GetWindowText(text);
        // Counting starts at 1: empty text is one line and "a\r\nb" is two.
        LRESULT lines = 1;
        for (char c : text.str()) lines += c == '\n';
        return lines;
    }
    case WM_KEYDOWN:
        if (wParam == static_cast<WPARAM>(VK_UP) || wParam == static_cast<WPARAM>(VK_PRIOR)) {
            m_scroll = m_scroll > 0 ? m_scroll - 1 : 0;
            Invalidate();
            return 0;
        }
        if (wParam == static_cast<WPARAM>(VK_DOWN) || wParam == static_cast<WPARAM>(VK_NEXT)) {
            // With three lines the last allowed position is 2, which keeps the final line in view.
            if (m_scroll + 1 < static_cast<int>(DefWindowProc(EM_GETLINECOUNT, 0, 0))) ++m_scroll;
            Invalidate();
            return 0;
        }
        break;
    case WM_MOUSEWHEEL: {
        int lines = static_cast<int>(DefWindowProc(EM_GETLINECOUNT, 0, 0));
        // The high word is signed. One notch up (120) subtracts 3 lines and two notches down
        // (-240) add 6; a movement smaller than one notch divides to 0. The clamps below then
        // restore the range.
        m_scroll -= 3 * (static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA);
        if (m_scroll > lines - 1) m_scroll = lines - 1;
        if (m_scroll < 0) m_scroll = 0;
        Invalidate();
        return 0;
    }
    case WM_CHAR: {
        // Typing is swallowed here, while SetWindowText from the program still changes read-only
        // text.
        if (style & ES_READONLY) return 0;
        CString text;
        GetWindowText(text);
        std::string t = text.str();
        if (wParam == static_cast<WPARAM>(VK_BACK)) {
            if (t.empty()) return 0;
            t.pop_back();
        } else if (wParam == static_cast<WPARAM>(VK_RETURN)) {
            t += "\r\n";
        } else if (wParam >= 0x20 && wParam < 0x100 && wParam != 0x7F) {
            t += static_cast<char>(wParam);
        } else {
            return 0;
        }
        SetWindowText(t.c_str());
        return 0;
    }
    case WM_SETTEXT: {
        LRESULT r = CView::DefWindowProc(message, wParam, lParam);
        // Starting again at the top keeps an old position from lying past the end of shorter text.
        m_scroll = 0;
        Invalidate();
        return r;
    }
    default: break;
    }
    return CView::DefWindowProc(message, wParam, lParam);
}
