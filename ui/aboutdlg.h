// The About dialog (100): the program's icon, its title and version, OK.
#pragma once

#include "platform/afx/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
