// The command line as the framework hands it to CCommandLineInfo.
#include <strings.h>

#include "platform/afx/winapp.h"

// Flags are matched without regard to case and an unknown one is dropped, so it never ends up as
// the file name.
void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL)
{
    if (bFlag) {
        if (strcasecmp(pszParam, "Embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (strcasecmp(pszParam, "Automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        } else if (strcasecmp(pszParam, "Regserver") == 0 || strcasecmp(pszParam, "Register") == 0) {
            m_nShellCommand = AppRegister;
        } else if (strcasecmp(pszParam, "Unregserver") == 0 || strcasecmp(pszParam, "Unregister") == 0) {
            m_nShellCommand = AppUnregister;
        }
        return;
    }
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        // Only the default command gives way to the file, so "-Register a.txt" keeps AppRegister.
        // Later plain arguments are ignored.
        if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
    }
}

void AfxParseCommandLine(CCommandLineInfo& rCmdInfo, int argc, const char* const* argv)
{
    // Starts at 1 because argv[0] is the program. One dash is stripped: "-Embedding" arrives as
    // "Embedding" with bFlag TRUE.
    for (int i = 1; i < argc; ++i) {
        LPCTSTR param = argv[i] ? argv[i] : "";
        BOOL bFlag = param[0] == '-';
        if (bFlag) ++param;
        rCmdInfo.ParseParam(param, bFlag, i == argc - 1);
    }
}

