// The command line of Parvex: up to two model files (base, then reference) and the switches
// regserver, unregserver, Automation and Embedding.
#pragma once

#include "platform/afx/afxwin.h"

class VdmCommandLineInfo : public CCommandLineInfo {
public:
    // One argument, with a switch's prefix already removed. A misplaced or third file name shows
    // the usage message and ends the process with exit code 1. The framework's own fields stay
    // untouched.
    void ParseParam(LPCTSTR param, BOOL isSwitch, BOOL isLast) override;

    BOOL m_bAutomated = FALSE;
    int m_nArgs = 0;
    CString m_strBaseModel;
    CString m_strReferenceModel;
    BOOL m_bRegServer = FALSE;
    BOOL m_bUnregServer = FALSE;
};
