// Image lists and the simple controls.
#pragma once

#include <vector>

#include "platform/afx/commctrl.h"

struct HICON__;
typedef HICON__* HICON;
typedef DWORD COLORREF;

// CImageList: a numbered strip of pictures. A picture is an image of a bitmap resource (cut into
// images of the list's width) or an icon; the desktop shows each as the glyph of its source.
class CImageList {
public:
    struct Image {
        UINT bitmapId = 0;  // the bitmap it was cut from, or 0 for an icon
        int index = 0;      // its index within that bitmap
        HICON icon = nullptr;
    };

    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // An empty list of images cx by cy.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // The images of bitmap bitmapId, each cx wide; the count of images comes from the bitmap's
    // glyph table (count = 0 when the program has none: the list is empty).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    // Appends an icon; returns its index, or -1.
    int Add(HICON icon);
    BOOL DeleteImageList();
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    const Image* GetImage(int index) const;
    HIMAGELIST GetSafeHandle() const { return m_created ? reinterpret_cast<HIMAGELIST>(const_cast<CImageList*>(this)) : nullptr; }
    int GetImageWidth() const { return m_cx; }

private:
    std::vector<Image> m_images;
    int m_cx = 0;
    bool m_created = false;
};
