/*
 * Sorts each argument into a switch flag or, by position, a model path, with m_nArgs keeping count
 * between calls.
 */
#include "app/cmdline.h"

#include "app/fatal.h"
#include "platform/afx/msgbox.h"
#include "res/resource.h"

void VdmCommandLineInfo::ParseParam(LPCTSTR param, BOOL isSwitch, BOOL isLast)
{
    CString text(param);
    if (isSwitch) {
        // The registration switches in any case; the automation switches exactly as written.
        if (text.CompareNoCase("regserver") == 0) m_bRegServer = TRUE;
        else if (text.CompareNoCase("unregserver") == 0) m_bUnregServer = TRUE;
        else if (text == "Automation" || text == "Embedding") m_bAutomated = TRUE;
        // An unknown switch is ignored and is not counted as a file.
        return;
    }
    ++m_nArgs;
    if (m_nArgs == 1) {
        m_strBaseModel = text;
        return;
    }
    // "a b" is accepted; in "a b /Automation" b is not last, so the usage message follows.
    if (m_nArgs == 2 && isLast) {
        m_strReferenceModel = text;
        return;
    }
    AfxMessageBox(IDS_MSG_USAGE, MB_OK);
    VdmEndProcess(1);
}
