// The fatal-error policy: the reporters' texts, the end they bring (exit code 1, only the
// instances Parvex owns quit), and that nothing else of the program runs once the end began.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/automation.h"
#include "app/fatal.h"
#include "app/vdmapp.h"
#include "core/vdmsession.h"
#include "platform/win/winuser.h"
#include "res/resource.h"
#include "tests/app/fake_tool.h"

namespace {

// The first tests compare message texts directly. The others run a fatal end in a child process
// and judge it from outside, by exit code, by the quit lines on the error stream and by the
// transcript file. Parent and child share one folder, whose name travels through the environment.
// In the child, PrepareChild must come first: it selects the scripted desktop and puts a fake
// instance on each side, and only then is a reporter, signal or fatal end started.
TEST(FatalTextTest, AutomationStatusesAreShownInLowerCaseHexadecimalExceptTheServerGoneOne)
{
    RegisterParvexResources();
    struct Case {
        SCODE status;
        const char* text;
    };
    // The number is shown as unsigned and without padding: 0x1A becomes 1a, and 0x8000FFFF,
    // negative as an SCODE, becomes 8000ffff. Only the last status has a text of its own.
    const Case cases[] = {
        {static_cast<SCODE>(0x80020005u), "COleException caught, status code = 80020005.\nTerminating..."},
        {static_cast<SCODE>(0x8000FFFFu), "COleException caught, status code = 8000ffff.\nTerminating..."},
        {0x1A, "COleException caught, status code = 1a.\nTerminating..."},
        {0, "COleException caught, status code = 0.\nTerminating..."},
        {static_cast<SCODE>(0x800706BAu),
         "The Vemo server is not responding. Can not continue execution with invalid data.\nTerminating..."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatOleFailure(c.status), c.text);
}

TEST(FatalTextTest, ADispatchFailureNamesCodeDescriptionHelpFileAndSourceEvenWhenEmpty)
{
    RegisterParvexResources();
    // 65535 is the largest code that fits 16 bits, and it must appear as such and not as -1.
    COleDispatchException full("GetName: no such element", 0, 65535);
    full.m_strHelpFile = "vemo.hlp";
    full.m_strSource = "Vemo";
    EXPECT_EQ(FormatDispatchFailure(full),
              "COleDispatchException caught. Exception code: 65535, description: GetName: no such element, help "
              "file: vemo.hlp, source file: Vemo\nTerminating...");
    // Empty fields keep their labels, so the text reads "description: , help file: , source file:
    // ".
    COleDispatchException empty("", 0, 1);
    EXPECT_EQ(FormatDispatchFailure(empty),
              "COleDispatchException caught. Exception code: 1, description: , help file: , source file: "
              "\nTerminating...");
}

// The reporters end the process: each runs in a child with a scripted desktop that answers the
// message box, and the transcript it leaves is read afterwards.
class FatalEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // A death test's child runs SetUp again: it finds the parent's folder in its environment.
        if (const char* inherited = std::getenv("PARVEX_TEST_FOLDER")) {
            // The child must use the parent's folder, or the parent would look for the transcript
            // in a folder where nothing was written.
            folder = inherited;
        } else {
            char dir[] = "/tmp/parvex_fatal_XXXXXX";
            ASSERT_NE(mkdtemp(dir), nullptr);
            folder = dir;
            // Set before a death test starts, so that its child inherits the name.
            setenv("PARVEX_TEST_FOLDER", dir, 1);
        }
        script = folder + "/script";
        transcript = folder + "/transcript";
        // The child's SetUp writes the same line again, which changes nothing. One answer is
        // enough because a fatal end shows one message.
        std::ofstream(script) << "answer OK\n";
    }
    // The children end inside their statement, so this cleanup is the parent's. The files go first
    // because rmdir removes only an empty folder, and the variable is cleared so that the next
    // test makes a folder of its own.
    void TearDown() override
    {
        std::remove(script.c_str());
        std::remove(transcript.c_str());
        std::remove((folder + "/registry").c_str());
        rmdir(folder.c_str());
        unsetenv("PARVEX_TEST_FOLDER");
    }

    // In the child: the desktop and the string table, and two tool instances on the sides.
    void PrepareChild(BOOL ownsBase)
    {
        // These are set in the child before anything there asks for a desktop, and the parent's
        // own environment stays as it was.
        setenv("PARVEX_DESKTOP", "script", 1);
        setenv("PARVEX_SCRIPT", script.c_str(), 1);
        setenv("PARVEX_TRANSCRIPT", transcript.c_str(), 1);
        setenv("PARVEX_REGISTRY", (folder + "/registry").c_str(), 1);
        RegisterParvexResources();
        base.name = "base";
        reference.name = "reference";
        // Each driver below releases its instance when destroyed without having taken a reference,
        // so one is added for it here.
        base.AddRef();
        reference.AddRef();
        VdmTheSession().m_baseTool = new COleDispatchDriver(&base, TRUE);
        VdmTheSession().m_referenceTool = new COleDispatchDriver(&reference, TRUE);
        theApp.m_ownsBaseTool = ownsBase;
    }

    // The child's memory is gone by the time this runs, so the file is the only way to see its
    // messages. A file that doesn't exist gives an empty string.
    std::string Transcript() const
    {
        std::ifstream in(transcript);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::string folder, script, transcript;
    // Each quit writes its instance's name on the error stream.
    struct Instance : fake::Application {
        // Without a model these instances must not be asked for the active one, since the fake
        // would add a reference to it.
        Instance() : fake::Application(nullptr) {}
        HRESULT Invoke(DISPID member, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e,
                       UINT* a) override
        {
            // Written before the failure below is decided, so a quit that fails still leaves its
            // line.
            if (member == 212) std::fprintf(stderr, "quit %s\n", name.c_str());
            if (member == 212 && failQuit) return RPC_E_SERVER_UNAVAILABLE;
            return fake::Application::Invoke(member, iid, lcid, flags, p, r, e, a);
        }
        std::string name;
        bool failQuit = false;
    };
    Instance base, reference;
};

TEST_F(FatalEndTest, EachReporterShowsItsMessageQuitsTheOwnedInstancesAndEndsWithCodeOne)
{
    // The ownsBase flag decides whether "quit base" is expected. The quits pattern is anchored at
    // both ends, so it also fixes the order, base before reference, and rules out a second quit.
    struct Case {
        const char* name;
        void (*report)();
        BOOL ownsBase;
        const char* quits;  // what the error stream shows
        const char* message;
    };
    const Case cases[] = {
        {"dispatch", [] { ReportDispatchException(new COleDispatchException("GetName failed", 0, 1)); }, TRUE,
         "^quit base\nquit reference\n$",
         "COleDispatchException caught. Exception code: 1, description: GetName failed, help file: , source "
         "file: \\nTerminating..."},
        {"automation", [] { ReportOleException(new COleException(static_cast<SCODE>(0x80020005u))); }, FALSE,
         "^quit reference\n$", "COleException caught, status code = 80020005.\\nTerminating..."},
        {"not responding", [] { ReportOleException(new COleException(RPC_E_SERVER_UNAVAILABLE)); }, FALSE,
         "^quit reference\n$",
         "The Vemo server is not responding. Can not continue execution with invalid data.\\nTerminating..."},
        {"other", [] { ReportOtherException(new CMemoryException); }, TRUE, "^quit base\nquit reference\n$",
         "Exception caught.\\nTerminating..."},
        // The connect failure has nothing to quit.
        {"connect", [] { ReportConnectFailure(); }, TRUE, "^$", "Could not connect to Vemo server.\\nTerminating..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed so that the text read after this round can't be that of an earlier one.
        std::remove(transcript.c_str());
        EXPECT_EXIT(
            {
                PrepareChild(c.ownsBase);
                c.report();
            },
            ::testing::ExitedWithCode(1), c.quits);
        std::string text = Transcript();
        EXPECT_NE(text.find(std::string("message: ") + c.message), std::string::npos) << text;
        // "exit: 1" and its line break are 8 characters, so this compares the end of the
        // transcript. For a shorter text the start stays at 0, since the subtraction would wrap
        // around and substr would throw.
        EXPECT_EQ(text.substr(text.size() >= 8 ? text.size() - 8 : 0), "exit: 1\n") << text;
    }
}

TEST_F(FatalEndTest, AQuitThatFailsAtTheFatalEndStillEndsWithCodeOneAndTheOtherIsQuit)
{
    // The base is asked first and answers with an error, yet the reference must still be quit and
    // the exit code stay 1.
    EXPECT_EXIT(
        {
            PrepareChild(TRUE);
            base.failQuit = true;
            ReportOleException(new COleException(RPC_E_SERVER_UNAVAILABLE));
        },
        ::testing::ExitedWithCode(1), "^quit base\nquit reference\n$");
}

TEST_F(FatalEndTest, ASecondFailureWhileEndingEndsAtOnceWithoutASecondReport)
{
    struct Case {
        const char* name;
        void (*second)();
    };
    const Case cases[] = {
        {"a second report", [] { ReportOtherException(); }},
        {"a fatal signal", [] { std::raise(SIGSEGV); }},
        {"an uncaught exception", [] { throw 1; }},
    };
    // Static because a member function of the local class below can't use an automatic variable of
    // the test. The child runs the loop up to its own round, so it finds the right function here.
    static void (*s_second)() = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(transcript.c_str());
        s_second = c.second;
        EXPECT_EXIT(
            {
                PrepareChild(TRUE);
                // The base instance's quit fails a second time, from inside the end.
                struct Failing : Instance {
                    HRESULT Invoke(DISPID member, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* p, VARIANT* r,
                                   EXCEPINFO* e, UINT* a) override
                    {
                        // The second failure strikes when the base is asked to quit, which is
                        // after the first report was shown and while its end is under way.
                        if (member == 212) s_second();
                        return Instance::Invoke(member, iid, lcid, flags, p, r, e, a);
                    }
                };
                static Failing failing;
                failing.AddRef();
                delete VdmTheSession().m_baseTool;
                VdmTheSession().m_baseTool = new COleDispatchDriver(&failing, TRUE);
                ReportDispatchException(new COleDispatchException("first", 0, 1));
            },
            ::testing::ExitedWithCode(1), "");
        std::string text = Transcript();
        // The first and last positions are equal when there is a single message, but also when
        // there is none. The check for "first" below excludes that second case.
        EXPECT_EQ(text.find("message: "), text.rfind("message: ")) << "one report only:\n" << text;
        EXPECT_NE(text.find("first"), std::string::npos) << text;
    }
}

TEST_F(FatalEndTest, ACrashRunsTheFilterWhichQuitsOnlyTheOwnedInstances)
{
    for (BOOL owns : {TRUE, FALSE}) {
        SCOPED_TRACE(owns);
        // A crash keeps its own exit code, 128 + 11 = 139, instead of the reporters' 1, but
        // follows the same ownership rule for the quits.
        EXPECT_EXIT(
            {
                PrepareChild(owns);
                std::raise(SIGSEGV);
            },
            ::testing::ExitedWithCode(128 + SIGSEGV), owns ? "^quit base\nquit reference\n$" : "^quit reference\n$");
    }
}

TEST_F(FatalEndTest, OnceTheEndBeganNoTimerPostedMessageOrAutomationCallRuns)
{
    // The exit code names the step that failed: 2 if the end could not begin, 3 if the server
    // could still be created, 4 if the entry served a call, 5 if a message reached the window. The
    // timer and one message are set up before the end begins and another is posted after it. The
    // 20 ms sleep gives the 1 ms timer ample time to fall due.
    EXPECT_EXIT(
        {
            PrepareChild(FALSE);
            static int handled = 0;
            HWND window = CreateWindowHandle("Comparison", WS_OVERLAPPEDWINDOW, nullptr,
                                             [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                                                 // Only the messages this test sends are counted,
                                                 // because creating the window brings others before
                                                 // the end has begun. The counter is static so that
                                                 // the lambda needs no capture and can serve as a
                                                 // window procedure.
                                                 if (m == WM_TIMER || m == WM_USER || m == WM_COMMAND) ++handled;
                                                 return DefWindowProc(h, m, w, l);
                                             });
            VdmAutomationServer::Factory().Register();
            SetTimer(window, 1, 1, nullptr);
            PostMessage(window, WM_USER, 0, 0);
            if (!VdmBeginFatalEnd()) _exit(2);
            // What is queued now or comes later reaches the window no more.
            PostMessage(window, WM_COMMAND, 0, 0);
            Sleep(20);
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
            SendMessage(window, WM_COMMAND, 0, 0);
            // The tool can reach the program no more, and a call already made is not served.
            COleDispatchDriver server;
            if (server.CreateDispatch("VemoDiffMerge.AppServer")) _exit(3);
            fake::Model other("other.mdl");
            fake::Application caller(&other);
            delete VdmTheSession().m_baseTool;
            VdmTheSession().m_baseTool = nullptr;
            theApp.OnSetVemoApplicationObject(&caller, "");
            if (VdmTheSession().m_baseTool || caller.calls != 0) _exit(4);
            _exit(handled == 0 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
