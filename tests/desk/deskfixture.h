// A scripted desktop per test, with stand-in controls that describe themselves as the
// framework's controls do.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desk/script.h"
#include "platform/win/screen.h"
#include "platform/win/wininternal.h"
#include "tests/win/wintest.h"

// Stand-in controls: the kind is kept in GWLP_USERDATA, the check state in the extra bytes.
struct Controls {
    static constexpr const char* kClass = "TestControl";
    // Has to run before Make or any dialog is created, since windows are created by class name.
    // The zeroed structures leave unused fields null.
    static void Register()
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = Proc;
        // One LONG_PTR per window, read and written at offset 0 as the check state.
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
        WNDCLASS dialog{};
        dialog.lpfnWndProc = DefWindowProc;
        dialog.cbWndExtra = DLGWINDOWEXTRA;
        dialog.lpszClassName = DESK_DIALOG_CLASS;
        RegisterClass(&dialog);
        WNDCLASS client{};
        client.lpfnWndProc = DefWindowProc;
        client.lpszClassName = DESK_MDICLIENT_CLASS;
        RegisterClass(&client);
    }
    static HWND Make(HWND parent, int id, DeskPaneKind kind, const char* text, DWORD style = 0)
    {
        // For a child window the menu argument carries the control id, hence the cast of id to
        // HMENU.
        HWND hwnd = CreateWindowEx(0, kClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 1, parent,
                                   reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
        // Set only after creation, so messages sent while the window is being created reach Proc
        // with the kind not yet stored.
        SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(kind));
        return hwnd;
    }
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto kind = static_cast<DeskPaneKind>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
        switch (message) {
        case BM_SETCHECK:
            // Stores this one control's state and touches no neighbour, so clearing the other
            // radios of a group is left to the sender.
            SetWindowLongPtr(hwnd, 0, static_cast<LONG_PTR>(wParam));
            return 0;
        case BM_GETCHECK:
            return GetWindowLongPtr(hwnd, 0);
        case WM_DESK_DESCRIBE: {
            auto* pane = reinterpret_cast<DeskPane*>(lParam);
            pane->kind = kind;
            // Edit and Text controls report their content as text; the other kinds report it as a
            // title, like a button's caption.
            if (kind == DeskPaneKind::Edit || kind == DeskPaneKind::Text)
                pane->text = win::StoredText(hwnd);
            else
                pane->title = win::StoredText(hwnd);
            pane->check = static_cast<int>(GetWindowLongPtr(hwnd, 0));
            return TRUE;
        }
        default:
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
    }
};

class DeskTest : public WinTest {
protected:
    void SetUp() override
    {
        WinTest::SetUp();
        Controls::Register();
    }
    // Installs a scripted desktop with these script lines.
    ScriptDesktop& Script(std::vector<std::string> lines)
    {
        // Starts the transcript afresh, so after a second Script call a test sees just the lines
        // of the newer script.
        out.str("");
        auto owned = std::make_unique<ScriptDesktop>(std::move(lines), out);
        // Taken before the move, because owned is empty afterwards; the reference returned is good
        // while this desktop stays installed.
        ScriptDesktop* s = owned.get();
        DeskInstall(std::move(owned));
        return *s;
    }
    std::vector<std::string> Transcript() const
    {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::ostringstream out;
};

// For runs that end the process: the transcript goes to a file that the test reads afterwards.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
