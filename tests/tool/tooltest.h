// Helpers for the tool's tests: typed calls through the framework's dispatch driver, a
// captured message reporter and a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/ole/dispdriver.h"
#include "platform/tool/vemotool.h"

// A dispatch driver with one typed helper per result type.
class D : public COleDispatchDriver {
public:
    D() = default;
    explicit D(LPDISPATCH p) : COleDispatchDriver(p, TRUE) {}

    CString Str(DISPID id) const
    {
        CString s;
        GetProperty(id, VT_BSTR, &s);
        return s;
    }
    bool Bool(DISPID id) const
    {
        BOOL b = FALSE;
        GetProperty(id, VT_BOOL, &b);
        return b != FALSE;
    }
    short Short(DISPID id) const
    {
        short n = 0;
        GetProperty(id, VT_I2, &n);
        return n;
    }
    D Obj(DISPID id) const
    {
        LPDISPATCH p = nullptr;
        GetProperty(id, VT_DISPATCH, &p);
        return D(p);
    }
    void Put(DISPID id, LPCTSTR s) { SetProperty(id, VT_BSTR, s); }
    void PutBool(DISPID id, bool b) { SetProperty(id, VT_BOOL, b ? TRUE : FALSE); }
    void PutShort(DISPID id, short n) { SetProperty(id, VT_I2, n); }

    // Methods: the parameter-type string, then the arguments.
    D CallObj(DISPID id, const char* params = nullptr, ...)
    {
        LPDISPATCH p = nullptr;
        va_list a;
        va_start(a, params);
        Invoke(id, VT_DISPATCH, &p, params, a);
        va_end(a);
        return D(p);
    }
    CString CallStr(DISPID id, const char* params = nullptr, ...)
    {
        CString s;
        va_list a;
        va_start(a, params);
        Invoke(id, VT_BSTR, &s, params, a);
        va_end(a);
        return s;
    }
    bool CallBool(DISPID id, const char* params = nullptr, ...)
    {
        BOOL b = FALSE;
        va_list a;
        va_start(a, params);
        Invoke(id, VT_BOOL, &b, params, a);
        va_end(a);
        return b != FALSE;
    }
    void CallVoid(DISPID id, const char* params = nullptr, ...)
    {
        va_list a;
        va_start(a, params);
        Invoke(id, VT_EMPTY, nullptr, params, a);
        va_end(a);
    }

    // Collections of elements: count and the item at a 1-based index.
    short Count() const { return Short(202); }
    D Item(short i) { return CallObj(203, VTS_I2, i); }
    // The names of a collection's elements, in order.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (short i = 1; i <= Count(); ++i) names.push_back(Item(i).Str(100).str());
        return names;
    }

private:
    void Invoke(DISPID id, VARTYPE rt, void* r, const char* params, va_list a)
    {
        InvokeHelperV(id, DISPATCH_METHOD, rt, r, reinterpret_cast<const BYTE*>(params), a);
    }
};

// What a failing call raised; code 0 when nothing was raised.
struct Raised {
    WORD code = 0;
    SCODE status = 0;
    std::string description, source, helpFile;
};
template <class F>
Raised RaisedBy(F&& f)
{
    Raised r;
    try {
        f();
    } catch (COleDispatchException* e) {
        r.code = e->m_wCode;
        r.status = e->m_scError;
        r.description = e->m_strDescription.str();
        r.source = e->m_strSource.str();
        r.helpFile = e->m_strHelpFile.str();
        e->Delete();
    } catch (COleException* e) {
        r.status = e->m_sc;
        e->Delete();
    }
    return r;
}

// Every test starts with the server registered, every hook off, and the tool's messages captured.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VemoToolRegisterServer();
        VemoToolResetHooks();
        Messages().clear();
        m_oldReporter = VemoToolSetReporter(Capture);
        m_live = VemoToolLiveObjects();
        m_dir = std::filesystem::temp_directory_path() /
                ("vemotool-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        VemoToolSetReporter(m_oldReporter);
        VemoToolResetHooks();
        std::filesystem::remove_all(m_dir);
    }

    D NewTool()
    {
        D app;
        EXPECT_TRUE(app.CreateDispatch("Vemo.Application"));
        return app;
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    static void Write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> messages;
        return messages;
    }
    // The live-object count is back to what it was when the test began.
    void ExpectAllReleased() const
    {
        EXPECT_EQ(VemoToolLiveObjects(), m_live) << "alive: " << VemoToolLiveObjectReport();
    }

    std::filesystem::path m_dir;

private:
    static void Capture(const char* text, UINT) { Messages().push_back(text); }
    VemoToolReporter m_oldReporter = nullptr;
    long m_live = 0;
};

// A tool instance with its new model and the model's first root package; at the end every
// object the test was given must have been released.
class ModelTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        app = NewTool();
        model = app.Obj(209);
        pkg = model.Obj(422);
    }
    void TearDown() override
    {
        ReleaseOwn();
        pkg.ReleaseDispatch();
        model.ReleaseDispatch();
        app.ReleaseDispatch();
        ExpectAllReleased();
        ToolTest::TearDown();
    }
    // Releases what a fixture built on this one holds.
    virtual void ReleaseOwn() {}

    D app, model, pkg;
};
