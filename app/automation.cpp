/*
 * Gives automation clients an object through which they hand over the tool's application object
 * and model path. The factory makes a server object for a client, the dispatch map leads DISPID 1
 * to its one method, and that method passes both arguments on to theApp, so the object keeps no
 * state of its own.
 */
#include "app/automation.h"

#include "app/vdmapp.h"
#include "platform/ole/dispmap.h"

// "VemoDiffMerge.Application", served through the first document template.
const CLSID CLSID_VdmApplication = {0x0b8451cb, 0xe72b, 0x4a0b, {0xa6, 0xff, 0xc5, 0x96, 0xf9, 0x43, 0xd5, 0x20}};
// "VemoDiffMerge.AppServer".
const CLSID CLSID_VdmAppServer = {0x0143f73c, 0xa72e, 0x4bae, {0x88, 0x10, 0x1d, 0x19, 0x61, 0x03, 0x67, 0xea}};
// The dispatch interface of the server object.
const IID IID_IVdmAppServer = {0x4add2366, 0xe0db, 0x4b8c, {0x98, 0xd0, 0xf9, 0x6f, 0x75, 0x63, 0x7c, 0xff}};

IMPLEMENT_DYNCREATE(VdmAutomationServer, CCmdTarget)

VdmAutomationServer::VdmAutomationServer()
{
    EnableAutomation();
    AfxOleLockApp();
}

VdmAutomationServer::~VdmAutomationServer()
{
    AfxOleUnlockApp();
}

const AFX_DISPMAP* VdmAutomationServer::GetDispatchMap() const
{
    // Both tables are static because the caller gets a pointer to them that must outlive this
    // call.
    static const AFX_DISPMAP_ENTRY entries[] = {
        DispMethod<&VdmAutomationServer::SetVemoApplicationObject>("SetVemoApplicationObject", 1),
    };
    static const AFX_DISPMAP map = {entries, std::size(entries)};
    return &map;
}

void VdmAutomationServer::SetVemoApplicationObject(LPDISPATCH application, LPCTSTR modelPath)
{
    theApp.OnSetVemoApplicationObject(application, modelPath);
}

COleObjectFactory& VdmAutomationServer::Factory()
{
    // Built on the first call, so start-up has to call this before it registers the factories.
    static COleObjectFactory factory(
        CLSID_VdmAppServer, [] { return static_cast<CCmdTarget*>(new VdmAutomationServer); }, TRUE,
        "VemoDiffMerge.AppServer");
    return factory;
}
