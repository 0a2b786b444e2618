/*
 * Wraps the system's open and save dialogs: the constructor fills the request structure, DoModal
 * shows the dialog, and the getters split the path left in the file buffer.
 */
#include "platform/afx/filedlg.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog)
{
    if (lpszFilter) {
        m_filter = lpszFilter;
        // "Text|*.txt||" becomes a list of NUL-separated pairs, the form the dialog reads.
        for (char& c : m_filter)
            if (c == '|') c = '\0';
    }
    m_filter.push_back('\0');  // the list ends with two NULs even without "||"
    if (lpszDefExt) m_defExt = lpszDefExt;
    if (lpszFileName) std::strncpy(m_file, lpszFileName, sizeof m_file - 1);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : NULL;
    // The structure points into this object's own members, so m_filter and m_defExt must not
    // change while it is in use.
    m_ofn.lpstrFilter = lpszFilter ? m_filter.c_str() : NULL;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_file;
    m_ofn.nMaxFile = sizeof m_file;
    m_ofn.lpstrDefExt = lpszDefExt ? m_defExt.c_str() : NULL;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    if (!m_ofn.hwndOwner) {
        CWnd* main = AfxGetMainWnd();
        // Without a parent, the owner is looked up only when the dialog is shown.
        m_ofn.hwndOwner = main ? main->m_hWnd : NULL;
    }
    BOOL ok = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_file); }

CString CFileDialog::GetFileName() const
{
    CString path(m_file);
    // Without a slash ReverseFind gives -1, so Mid(0) returns the whole string.
    return path.Mid(path.ReverseFind('/') + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // The last dot decides: "a.tar.gz" has the extension "gz" and the title "a.tar".
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
