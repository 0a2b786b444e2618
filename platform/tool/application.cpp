// The application object of a tool instance, its class factory, the test hooks and the
// automated start.
#include <cstdlib>
#include <vector>

#include "platform/ole/classtable.h"
#include "platform/ole/dispdriver.h"
#include "platform/tool/element.h"
#include "platform/tool/units.h"
#include "platform/tool/vemotool.h"
#include "platform/win/winuser.h"

const CLSID CLSID_VemoApplication = {0x5EB0C7A1, 0x3D2F, 0x4C8E, {0x9A, 0x61, 0x27, 0x0B, 0xD4, 0x13, 0x8F, 0x52}};

namespace vemo {

namespace {

void DefaultReporter(const char* text, UINT style)
{
    MessageBox(NULL, text, "Vemo", style);
}
// Report and Inform call this without a check, so it must not become null; VemoToolSetReporter
// puts DefaultReporter back when given null.
VemoToolReporter g_reporter = DefaultReporter;

// Unset, empty and non-numeric variables all give 0; strtol stops at the first character that is
// no digit, so "12ab" gives 12.
long EnvNumber(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : 0;
}

// A new model as the tool makes one: both root packages, the root subsystem and the
// deployment diagram, no file and no name.
Ref<Element> NewModel(const Instance& inst)
{
    Ref<Element> m = NewElement(inst, Kind::Model, "");
    m->Adopt(L::ModRootCategories, NewElement(inst, Kind::Category, "Logical View"));
    m->Adopt(L::ModRootCategories, NewElement(inst, Kind::Category, "Use Case View"));
    m->Adopt(L::ModRootSubsystem, NewElement(inst, Kind::Subsystem, "Component View"));
    m->Adopt(L::ModDeployment, NewElement(inst, Kind::DeploymentDiagram, "Deployment View"));
    return m;
}

extern Interface iApplication; // below, with its members

class Application : public ToolObject {
public:
    // Each application gets an InstanceState of its own. The base is initialized before the
    // members, so inst is ready when NewModel uses it for current.
    Application() : ToolObject(std::make_shared<InstanceState>(), iApplication), current(NewModel(inst)) {}

    // Opens a model file; no model (and the tool shows why) when it cannot be read.
    Ref<Element> Load(const std::string& path)
    {
        ReadResult r = ReadModelFile(inst, path, false);
        if (!r.root) {
            Report(r.error);
            return Ref<Element>();
        }
        // Reached only after a successful read, so a failed load leaves the current model in
        // place. SaveModel later writes to the file noted here.
        r.root->name = path;
        r.root->ChangeExtras().file = path;
        current = r.root;
        return r.root;
    }

    Ref<Element> current;
};

std::vector<Ref<Application>>& Running()
{
    static std::vector<Ref<Application>> running;
    return running;
}

Application& App(Call& c)
{
    return static_cast<Application&>(c.self);
}

void GetActiveModel(Call& c) { c.Return(App(c).current); }
void LoadModel(Call& c) { c.Return(App(c).Load(c.arg[0].s)); }
void CreateNewModel(Call& c)
{
    Application& app = App(c);
    app.current = NewModel(app.inst);
    c.Return(app.current);
}
// Marks the instance as quit and drops the reference that Running holds. Only automated starts are
// listed there; for an application made by Factory the loop finds nothing and the flag alone is
// set.
void QuitTool(Call& c)
{
    Application& app = App(c);
    app.inst->quit = true;
    auto& running = Running();
    for (auto it = running.begin(); it != running.end(); ++it)
        if (it->get() == &app) {
            running.erase(it); // `keep` in Invoke holds the object until the call returns
            break;
        }
}
void SaveModel(Call& c)
{
    Element& m = *App(c).current;
    const std::string& file = m.extras().file;
    if (file.empty()) Raise(kErrState, c.What() + ": the model has no file yet.");
    SaveModelTo(m, file, c.What());
}
void SaveModelAs(Call& c)
{
    Element& m = *App(c).current;
    if (c.arg[0].s.empty()) Raise(kErrFile, c.What() + ": no file name.");
    // Saving comes before the new file and name are noted: if it raises, the model keeps its old
    // file, and a later SaveModel still goes there.
    SaveModelTo(m, c.arg[0].s, c.What());
    m.ChangeExtras().file = c.arg[0].s;
    m.name = c.arg[0].s;
}

Member kApplication[] = {
    {209, kGet, "GetActiveModel", tObj, GetActiveModel},
    {210, kMethod, "LoadModel", tObj, LoadModel, {tStr}},
    {211, kMethod, "CreateNewModel", tObj, CreateNewModel},
    {212, kMethod, "QuitTool", tNone, QuitTool},
    {214, kMethod, "SaveModel", tNone, SaveModel, {tBool}},
    {215, kMethod, "SaveModelAs", tNone, SaveModelAs, {tStr, tBool}},
};
VEMO_INTERFACE(iApplication, "IVemoApplication", kApplication);

// One slot for an application that the next Factory::CreateInstance hands out in place of a new
// one. It holds a reference, so the object stays alive while it waits.
Ref<ToolObject>& HandBack()
{
    static Ref<ToolObject> pending;
    return pending;
}

class Factory : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; } // a static object
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return E_NOINTERFACE;
        // Tested before the slot is touched, so a refused creation leaves a pending application
        // for a later one.
        if (TheHooks().noServer) return CO_E_SERVER_EXEC_FAILURE;
        // Takes the pending application out of the slot, so it is handed out once and the
        // following call makes a new Application. The local reference ends on return; the client
        // lives on the one it gets from QueryInterface.
        Ref<ToolObject> app = std::move(HandBack());
        if (!app) app = Ref<ToolObject>(new Application());
        return app->QueryInterface(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

} // namespace


void Report(const std::string& text)
{
    g_reporter(text.c_str(), MB_OK | MB_ICONSTOP);
}

void Inform(const std::string& text)
{
    g_reporter(text.c_str(), MB_OK | MB_ICONINFORMATION);
}

} // namespace vemo

using namespace vemo;

void VemoToolRegisterServer()
{
    static bool done = false;
    if (done) return;
    done = true;
    // Static because the registration keeps the factory's address after this function returns;
    // this is also why its AddRef and Release need not count.
    static Factory factory;
    TheHooks();
    OleRegisterClass("Vemo.Application", CLSID_VemoApplication, &factory, REGCLS_MULTIPLEUSE, nullptr);
}

void VemoToolSetFailCall(long n) { TheHooks().failCall = n; }
void VemoToolSetStopCall(long n) { TheHooks().stopCall = n; }
// Stopping at a member replaces stopping at a call number, so the number set earlier is cleared.
void VemoToolSetStopAt(const std::string& member)
{
    TheHooks().stopAt = member;
    TheHooks().stopCall = 0;
}
void VemoToolSetNoServer(bool on) { TheHooks().noServer = on; }
void VemoToolSetCallObserver(VemoToolCallObserver observer) { TheHooks().observer = observer; }
long VemoToolCallCount() { return TheHooks().calls; }

void VemoToolHandBackOnNextCreate(IDispatch* app)
{
    HandBack() = Ref<ToolObject>(FromDispatch(app));
}

// Also releases an application still waiting in the slot, so it cannot turn up in a later
// creation.
void VemoToolResetHooks()
{
    Hooks& h = TheHooks();
    h = Hooks();
    HandBack() = Ref<ToolObject>();
}

VemoToolReporter VemoToolSetReporter(VemoToolReporter reporter)
{
    VemoToolReporter old = g_reporter;
    g_reporter = reporter ? reporter : DefaultReporter;
    return old;
}

namespace {
// The tool's connection to the server object, made by the first automated start and kept for
// the later ones. The server object is single use: a new creation would start another server
// process, so every later call goes through the object already held. All instances live in this
// one tool process and share it.
COleDispatchDriver& ServerConnection()
{
    static COleDispatchDriver server;
    return server;
}
} // namespace

// Makes an application, loads the model if a path is given, and passes both to the server over the
// shared connection. A null or empty path starts with a new model. MFC exceptions from the call
// are turned into result codes.
HRESULT VemoToolAutomatedStart(LPCTSTR modelPath)
{
    std::string path = modelPath ? modelPath : "";
    Ref<Application> app(new Application());
    if (!path.empty() && !app->Load(path)) return E_FAIL;
    // Listed only after the load succeeded, and before the server is called, so a QuitTool that
    // comes back during that call finds the application.
    Running().push_back(app);
    if (EnvNumber("VEMO_HAND_BACK") != 0) HandBack() = Ref<ToolObject>(app.get());
    try {
        COleDispatchDriver& server = ServerConnection();
        COleException error;
        // An existing connection is reused. The error code is passed on only if it is a failure
        // code; otherwise E_FAIL stands in, so a failed creation cannot return success.
        if (!server.m_lpDispatch && !server.CreateDispatch("VemoDiffMerge.AppServer", &error))
            return FAILED(error.m_sc) ? error.m_sc : E_FAIL;
        // The two literals join into one zero-terminated string with a byte for each argument;
        // their order must match the arguments below, first the object, then the path.
        static const BYTE kParams[] = VTS_DISPATCH VTS_BSTR;
        server.InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, kParams, static_cast<IDispatch*>(app.get()),
                            path.c_str());
    } catch (COleDispatchException* e) {
        // A dispatch exception may carry no result code; with 0 here the caller would read S_OK.
        // The code is copied out first because Delete frees the exception.
        HRESULT hr = e->m_scError ? e->m_scError : DISP_E_EXCEPTION;
        e->Delete();
        return hr;
    } catch (COleException* e) {
        HRESULT hr = e->m_sc;
        e->Delete();
        return hr;
    }
    return S_OK;
}

// Releases the server connection, so the next automated start creates a new one, and marks each
// listed application as quit. The list is moved to a local first: Running is already empty while
// the local references keep the objects alive for the loop.
void VemoToolQuitRunning()
{
    ServerConnection().ReleaseDispatch();
    auto running = std::move(Running());
    Running().clear();
    for (auto& app : running) app->inst->quit = true;
}
