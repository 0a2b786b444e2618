// Fonts as the framework's panes are given them. The desktops draw in character cells, so a
// font is only its description: panes keep it and may show it (bold, size), nothing more.
#pragma once

#include "platform/afx/object.h"
#include "platform/win/winuser.h"

struct HFONT__ {
    int unused;
};
typedef HFONT__* HFONT;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    TCHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

class CDC;

class CFont : public CObject {
public:
    CFont() = default;
    ~CFont() override;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // From a description; lfHeight is the cell height.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // From a description whose lfHeight is in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
    int GetLogFont(LOGFONT* pLogFont) const;
    BOOL DeleteObject();

    operator HFONT() const { return m_hObject; }
    HFONT m_hObject = NULL;

    // The description behind a handle made here; NULL for any other handle.
    static const LOGFONT* DescriptionOf(HFONT hFont);
};
