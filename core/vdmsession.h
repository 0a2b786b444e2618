// What the application, the windows and the engine share of the run, each fact once: the files
// of the comparison (the open one, or the next one while it is chosen), the unit's model id, the
// tool instances that read the two sides (the application makes and quits them), and the flags
// of the run.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/ole/dispdriver.h"

struct VdmSession {
    CString m_baseName;
    CString m_basePath;
    CString m_baseModelId;
    CString m_referenceName;
    CString m_referencePath;
    COleDispatchDriver* m_baseTool = nullptr;
    COleDispatchDriver* m_referenceTool = nullptr;
    BOOL m_startedByAutomation = FALSE;
    // A comparison is set up and read, or a merge runs: the tool's call is answered "busy" and
    // Compare and the merges are disabled.
    BOOL m_busy = FALSE;
};

VdmSession& VdmTheSession();
