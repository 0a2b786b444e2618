// The accelerators of the main frame (128).
#include <iterator>

#include "platform/win/winuser.h"
#include "res/ui_resource.h"

namespace {

constexpr BYTE V = FVIRTKEY;
constexpr BYTE CTRL = FVIRTKEY | FCONTROL;
constexpr BYTE SHIFT = FVIRTKEY | FSHIFT;
constexpr BYTE ALT = FVIRTKEY | FALT;

const ACCEL kMainAccelerators[] = {
    {CTRL, 'K', ID_COMPARE},
    {CTRL, 'O', ID_MERGE_OPTIONS},
    {CTRL, 'T', ID_SETTINGS},
    {V, VK_F1, ID_HELP},
    {SHIFT, VK_F1, ID_CONTEXT_HELP},
    {CTRL, 'S', ID_FILE_SAVE},
    {CTRL, 'M', ID_MERGE},
    {CTRL | FSHIFT, 'M', ID_AUTOMATIC_MERGE},
    {CTRL, 'R', ID_REFRESH},
    {CTRL, 'E', ID_SPECIFICATION},
    {CTRL, 'C', ID_EDIT_COPY},
    {CTRL, VK_INSERT, ID_EDIT_COPY},
    {CTRL, 'X', ID_EDIT_CUT},
    {SHIFT, VK_DELETE, ID_EDIT_CUT},
    {CTRL, 'V', ID_EDIT_PASTE},
    {SHIFT, VK_INSERT, ID_EDIT_PASTE},
    {CTRL, 'Z', ID_EDIT_UNDO},
    {ALT, VK_BACK, ID_EDIT_UNDO},
    {CTRL, 'P', ID_FILE_PRINT},
    {V, VK_F6, ID_NEXT_PANE},
    {SHIFT, VK_F6, ID_PREV_PANE},
};

}  // namespace

void RegisterUiAccelerators()
{
    WinSetAcceleratorResource(IDR_MAINFRAME, kMainAccelerators, static_cast<int>(std::size(kMainAccelerators)));
}
