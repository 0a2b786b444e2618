// CFileDialog: the common open and save dialogs. The filter is written "Text|*.ext|...||".
#pragma once

#include <string>

#include "platform/afx/wnd.h"
#include "platform/win/commdlg.h"

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                CWnd* pParentWnd = NULL);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;
    virtual ~CFileDialog() = default;

    // IDOK with the chosen path, or IDCANCEL.
    virtual INT_PTR DoModal();

    // The full path chosen.
    CString GetPathName() const;
    // The name without its folder.
    CString GetFileName() const;
    // The extension without its dot ("" when none).
    CString GetFileExt() const;
    // The name without its folder and extension.
    CString GetFileTitle() const;

    OPENFILENAME m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    std::string m_filter;  // the filter with each '|' turned into a NUL
    std::string m_defExt;
    std::string m_title;
    char m_file[4096] = {};
};
