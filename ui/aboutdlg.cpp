/*
 * Binds the About dialog to its template, leaving behaviour to CDialog.
 */
#include "ui/aboutdlg.h"

#include "res/ui_dialogs.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
