// The common file dialogs, shown by the desktop.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/win/winuser.h"

struct OPENFILENAME {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCTSTR lpstrFilter;  // "Description\0*.ext\0...\0\0"
    LPTSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;  // 1-based index of the filter shown first
    LPTSTR lpstrFile;    // in: initial name (may be empty); out: the full path chosen
    DWORD nMaxFile;      // size of lpstrFile in bytes
    LPTSTR lpstrFileTitle;  // out (optional): the name without its folder
    DWORD nMaxFileTitle;
    LPCTSTR lpstrInitialDir;
    LPCTSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;     // out: offset of the name in lpstrFile
    WORD nFileExtension;  // out: offset of the extension (after the dot), or 0
    LPCTSTR lpstrDefExt;  // appended (with a dot) to a name that has no extension
    LPARAM lCustData;
    void* lpfnHook;
    LPCTSTR lpTemplateName;
};
typedef OPENFILENAME* LPOPENFILENAME;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD OFN_ENABLESIZING = 0x00800000;

constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;

// TRUE with the path in lpstrFile when the user chose a file; FALSE when cancelled or when the
// path does not fit (CommDlgExtendedError then gives FNERR_BUFFERTOOSMALL).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();

// Shows a help file (text) in the desktop's help window, modal over owner. FALSE when the file
// cannot be read or the desktop has no help window.
BOOL WinShowHelpFile(HWND owner, LPCTSTR path);

// For the desktops: the filter as one line, "Description|*.ext|..." (pairs joined by '|').
std::string WinFilterText(LPCTSTR filter);
// The filter pairs (description, pattern).
std::vector<std::pair<std::string, std::string>> WinFilterPairs(LPCTSTR filter);
// Stores the chosen path in the structure: lpstrFile (lpstrDefExt appended to a name without an
// extension), lpstrFileTitle, nFileOffset, nFileExtension. FALSE, with FNERR_BUFFERTOOSMALL for
// CommDlgExtendedError, when it does not fit.
BOOL WinSetChosenFile(OPENFILENAME* ofn, const std::string& path);
