// CDialog: a window of class "#32770" built from a dialog template (dlgtemplate.h), modal
// (DoModal runs a modal loop on the queue; the owner and every other window get no input until
// it ends) or modeless (Create). Data exchange moves values between members and controls.
//
// Dialog keys: Enter clicks the focused push button, else the default button; Escape sends
// IDCANCEL; Tab and Shift+Tab move between the WS_TABSTOP controls; the arrow keys move within a
// radio group and check the radio button they reach. WM_CLOSE counts as Cancel.
#pragma once

#include "platform/afx/except.h"
#include "platform/afx/wnd.h"

// Thrown by CDataExchange::Fail; UpdateData catches it.
class CUserException : public CException {};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control with the id; a missing control is a programming error: Fail.
    HWND PrepareCtrl(int nIDC);
    // Gives the focus to the last control prepared and ends the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND m_hWndLastControl = NULL;
};

// Check box: 0, 1 or 2.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Radio group that starts at nIDC: the index of the checked radio button (-1 for none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A number; text that is not one shows "Please enter an integer." and fails.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Attaches the control object to the dialog's control (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Shows the dialog modally; the result given to EndDialog, or -1 when the dialog could not
    // be created (no template, no window) or the loop ended without EndDialog.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless and visible (unless the template says otherwise).
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    void EndDialog(int nResult);

    // FALSE when a value failed to be exchanged.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    // The default button's id (the template's default push button).
    DWORD GetDefID() const;
    void SetDefID(UINT nID);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) {}
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    LRESULT HandleClose(WPARAM, LPARAM);
    LRESULT HandleActivate(WPARAM, LPARAM);
    // Builds the window and its controls and runs OnInitDialog.
    BOOL CreateIndirect(HWND hWndOwner, bool modal);
    // The dialog's handling of a key (Enter, Escape, Tab, arrows); TRUE when it took it.
    BOOL IsDialogMessage(MSG* pMsg);

    DECLARE_MESSAGE_MAP()

private:
    static BOOL ModalFilter(HWND window, MSG* msg);
    HWND OwnerWindow() const;
    HWND DefaultButton() const;
    HWND NextTabStop(HWND from, bool backwards) const;
    // Shows the dialog and gives the focus to the control OnInitDialog left it to, unless
    // OnInitDialog placed the focus itself.
    void Show();

    INT_PTR m_nModalResult = -1;
    bool m_modal = false;
    bool m_ended = false;
    HWND m_initialFocus = NULL;
};
