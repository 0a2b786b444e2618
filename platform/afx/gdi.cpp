#include "platform/afx/gdi.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace {
struct FontObject : HFONT__ {
    LOGFONT description{};
};
std::unordered_map<HFONT, std::unique_ptr<FontObject>>& Fonts()
{
    static std::unordered_map<HFONT, std::unique_ptr<FontObject>> fonts;
    return fonts;
}
}  // namespace

CFont::~CFont()
{
    DeleteObject();
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont || m_hObject) return FALSE;
    auto font = std::make_unique<FontObject>();
    font->description = *lpLogFont;
    font->description.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_hObject = font.get();
    Fonts()[m_hObject] = std::move(font);
    return TRUE;
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC*)
{
    if (!lpLogFont) return FALSE;
    // Tenths of a point to cells: a line of the terminal holds a font of about ten points.
    LOGFONT cells = *lpLogFont;
    cells.lfHeight = lpLogFont->lfHeight > 0 ? (lpLogFont->lfHeight + 99) / 100 : 1;
    return CreateFontIndirect(&cells);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf{};
    lf.lfHeight = nPointSize;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName) std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, pDC);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    const LOGFONT* description = DescriptionOf(m_hObject);
    if (!description || !pLogFont) return 0;
    *pLogFont = *description;
    return static_cast<int>(sizeof(LOGFONT));
}

BOOL CFont::DeleteObject()
{
    if (!m_hObject) return FALSE;
    Fonts().erase(m_hObject);
    m_hObject = NULL;
    return TRUE;
}

const LOGFONT* CFont::DescriptionOf(HFONT hFont)
{
    auto it = Fonts().find(hFont);
    return it == Fonts().end() ? nullptr : &it->second->description;
}
