// The server object "VemoDiffMerge.AppServer" through which the tool starts a comparison.
#pragma once

#include "platform/afx/cmdtarget.h"
#include "platform/ole/olefactory.h"

class VdmAutomationServer : public CCmdTarget {
    DECLARE_DYNCREATE(VdmAutomationServer)
public:
    // Holds the application lock while it lives, so that Parvex stays while a client holds it.
    VdmAutomationServer();
    ~VdmAutomationServer() override;

    // DISPID 1: the tool's application object and the path of the model open in it.
    void SetVemoApplicationObject(LPDISPATCH application, LPCTSTR modelPath);

    const AFX_DISPMAP* GetDispatchMap() const override;

    // Its class factory: single use, ProgID "VemoDiffMerge.AppServer".
    static COleObjectFactory& Factory();
};
