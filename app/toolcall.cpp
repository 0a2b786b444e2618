/*
 * Adds a script action that starts the tool's automation call with the given path and notes a
 * failure in the transcript, without ending the script.
 */
#include "app/toolcall.h"

#include <cstdio>

#include "platform/desk/desktop.h"
#include "platform/tool/vemotool.h"

void VdmRegisterScriptActions()
{
    DeskRegisterAction("tool-call", [](const std::string& path) {
        HRESULT hr = VemoToolAutomatedStart(path.c_str());
        if (FAILED(hr)) {
            char line[64];
            std::snprintf(line, sizeof line, "tool-call: failed, status %08x", static_cast<unsigned>(hr));
            DeskNote(line);
        }
    });
}
