/*
 * Keeps image lists as records of where each picture comes from, a bitmap with an index or an
 * icon, and holds no pixels. A list must be created before icons can be added, and creating it
 * again drops its earlier images. Icon handles are resource ids cast to pointers, so the id can be
 * read back from them.
 */
#include "platform/afx/ctrls.h"

#include "platform/afx/restables.h"

namespace {
// The number of images a bitmap holds: one per glyph of its table.
int BitmapImageCount(UINT bitmapId)
{
    const AfxGlyphTable* glyphs = AfxFindGlyphs(bitmapId);
    return glyphs ? static_cast<int>(glyphs->count) : 0;
}
}  // namespace

// ---- CImageList ------------------------------------------------------------------------------

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    if (cx <= 0) return FALSE;
    m_images.clear();
    m_cx = cx;
    m_created = true;
    return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    if (!Create(cx, cx, 0, 0, grow)) return FALSE;
    // Without a glyph table the count is 0, and the list is created but empty.
    for (int i = 0; i < BitmapImageCount(bitmapId); ++i) m_images.push_back(Image{bitmapId, i, nullptr});
    return TRUE;
}

HICON AfxLoadIcon(UINT id)
{
    return id ? reinterpret_cast<HICON>(static_cast<UINT_PTR>(id)) : nullptr;
}

UINT AfxIconResource(HICON icon)
{
    return static_cast<UINT>(reinterpret_cast<UINT_PTR>(icon));
}

int CImageList::Add(HICON icon)
{
    if (!m_created || !icon) return -1;
    m_images.push_back(Image{AfxIconResource(icon), 0, icon});
    return GetImageCount() - 1;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_created) return FALSE;
    m_images.clear();
    m_created = false;
    return TRUE;
}

const CImageList::Image* CImageList::GetImage(int index) const
{
    // The pointer goes stale when images are added or the list is deleted.
    return index >= 0 && index < GetImageCount() ? &m_images[index] : nullptr;
}
