// The process entry of Parvex.
#include <csignal>

#include "app/toolcall.h"
#include "app/vdmapp.h"
#include "platform/desk/terminal.h"
#include "platform/tool/vemotool.h"
#include "res/resource.h"
#include "res/ui_dialogs.h"
#include "res/ui_resource.h"
#include "ui/progress.h"

int main(int argc, char** argv)
{
    // A write beyond the file-size limit fails with an error that the save reports, instead of
    // ending the process in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    WinStartWithLargePages(argv);
    // The application object is in a library: taking its address through a volatile keeps the
    // reference in every build, so the linker brings it in.
    VdmApp* volatile app = &theApp;
    (void)app;
    // A person at a terminal gets the terminal desktop; scripts and batch runs the scripted one.
    DeskSetTerminalFactory(&term::MakeTerminalDesktop);
    RegisterParvexResources();
    RegisterUiResources();
    UiRegisterDialogs();
    UiInstallProgressDialogs();
    // The tool is installed on this system: its automation server can be started by ProgID.
    VemoToolRegisterServer();
    VdmRegisterScriptActions();
    WinExitProcess(AfxWinMain(argc, argv));
}
