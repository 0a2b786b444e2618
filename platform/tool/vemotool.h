// The substitute Vemo tool: an in-process automation server "Vemo.Application".
// Parvex and the tests reach it only through IDispatch; this header is what else they call.
#pragma once

#include <string>

#include "platform/ole/oleauto.h"

extern const CLSID CLSID_VemoApplication;

// Registers "Vemo.Application" in the class table. Call once at start; later calls change nothing.
void VemoToolRegisterServer();

// The number of tool objects alive (applications, elements, collections, properties,
// documents, values): a run that released everything it was given returns to its start.
long VemoToolLiveObjects();
// Which objects are alive, counted by interface: "IVemoClass 2, IVemoItemCollection 1".
std::string VemoToolLiveObjectReport();

// Test hooks. The environment sets them when the tool is first used (VEMO_FAIL_CALL,
// VEMO_STOP_CALL, VEMO_STOP_AT, VEMO_NO_SERVER); these calls set them from a test. 0 turns a call hook off.
// The Nth dispatch call into the tool, counted over the process, raises a dispatch exception.
void VemoToolSetFailCall(long n);
// From the Nth call on, every call fails with RPC_E_SERVER_UNAVAILABLE.
void VemoToolSetStopCall(long n);
// From the first call of the member named "Interface::Member" on ("IVemoApplication::SaveModel"),
// every call fails as with VemoToolSetStopCall; VEMO_STOP_AT sets it from the environment, so a
// test can stop the tool at a step without counting the calls before it. "" turns it off.
void VemoToolSetStopAt(const std::string& member);
// Creating "Vemo.Application" fails.
void VemoToolSetNoServer(bool on);
// The next creation of "Vemo.Application" hands back this instance (with a reference of its own)
// instead of a new one; nullptr cancels a pending hand-back.
void VemoToolHandBackOnNextCreate(IDispatch* app);
// Dispatch calls into the tool so far.
long VemoToolCallCount();
// Sees every dispatch call as it reaches the tool, before anything else is done with it:
// the member, the Invoke flags and the arguments as sent. nullptr turns it off.
typedef void (*VemoToolCallObserver)(DISPID member, WORD flags, const DISPPARAMS* params);
void VemoToolSetCallObserver(VemoToolCallObserver observer);
// Every hook off (the observer too), the call count back to 0, a pending hand-back released.
void VemoToolResetHooks();

// How the tool shows a message in its own window: by default MessageBox(NULL, text, "Vemo",
// style), with style MB_OK|MB_ICONSTOP for a problem. Tests replace it; returns the previous one.
typedef void (*VemoToolReporter)(const char* text, UINT style);
VemoToolReporter VemoToolSetReporter(VemoToolReporter reporter);

// The tool starts a comparison of the model it has open: a new tool instance opens the model
// at modelPath and calls SetVemoApplicationObject (DISPID 1) of "VemoDiffMerge.AppServer" with
// its application object and the path. With an empty path the instance keeps the new model it
// starts with, which has no file yet, and calls with the empty path. The server object that the
// first call made is kept, and every later call goes through it. The instance keeps running
// until QuitTool. With VEMO_HAND_BACK=1 in the environment, the next creation of
// "Vemo.Application" hands back this instance. Returns S_OK, or the status of what failed
// (E_FAIL when the model cannot be opened: the tool has then shown why).
HRESULT VemoToolAutomatedStart(LPCTSTR modelPath);
// Quits and releases the instances that automated starts left running, and lets go of the
// server object.
void VemoToolQuitRunning();
