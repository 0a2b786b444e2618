// Image lists and the simple controls.
//
// The controls are windows of the classes below, registered by AfxRegisterControlClasses; their
// state lives in the window, as on the original platform, and each answers WM_DESK_DESCRIBE.
// - "Button": push buttons, check boxes (BS_AUTOCHECKBOX), radio buttons (BS_AUTORADIOBUTTON:
//   a click checks it and clears the others of its group, which runs from a WS_GROUP window to
//   the next), group boxes. A click (BM_CLICK, Space, the mouse) on an enabled button sends
//   WM_COMMAND (BN_CLICKED) to the parent.
// - "Static": a label (SS_ICON: a picture, described as an empty label).
// - "Edit": a one-line field (ES_MULTILINE: several lines); typed characters change the text
//   unless ES_READONLY; each change sends EN_CHANGE to the parent.
// - "msctls_progress32": a bar with a range (PBM_SETRANGE takes two unsigned 16-bit bounds),
//   a position kept within it, and a step; PBM_STEPIT past the upper bound starts again at the
//   lower one.
#pragma once

#include <vector>

#include "platform/afx/commctrl.h"
#include "platform/afx/wnd.h"

struct HICON__;
typedef HICON__* HICON;
typedef DWORD COLORREF;
#ifndef RGB
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#endif

#define WC_BUTTON "Button"
#define WC_STATIC "Static"
#define WC_EDIT "Edit"
#define PROGRESS_CLASS "msctls_progress32"

constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_RADIOBUTTON = 0x0004;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;

struct PBRANGE {
    int iLow;
    int iHigh;
};

// Registers the control classes once; creating a dialog calls it.
void AfxRegisterControlClasses();

// CImageList: a numbered strip of pictures. A picture is an image of a bitmap resource (cut into
// images of the list's width) or an icon; the desktop shows each as the glyph of its source.
// Icons of the program's resources. Here an icon is its resource: the handle names the id, so an
// image list can show an icon by the glyph of that resource.
HICON AfxLoadIcon(UINT id);
UINT AfxIconResource(HICON icon);

class CImageList {
public:
    struct Image {
        UINT bitmapId = 0;  // the bitmap it was cut from, or the resource of an icon (0: none known)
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

// ---- Controls ------------------------------------------------------------------------------
// Thin objects over the control windows: each call is a message to the window.

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
    UINT GetButtonStyle() const { return static_cast<UINT>(GetStyle() & BS_TYPEMASK); }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
};

class CStatic : public CWnd {
public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
};

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The bounds are taken as unsigned 16-bit values.
    void SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
    void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    int SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
    int OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
    int SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
    // PBM_STEPIT; a plain bar steps without the routing of a message (see ctrlwnd.cpp).
    int StepIt();
};
