/*
 * Keeps one shared set of setting values and an optional hook that VdmSettingsChanged calls.
 */
#include "core/vdmsettings.h"

namespace {
void (*g_changedHook)() = nullptr;
}

VdmSettingValues& VdmSettings()
{
    static VdmSettingValues settings;
    return settings;
}

void VdmSettingsChanged()
{
    if (g_changedHook) g_changedHook();
}

void VdmSetSettingsChangedHook(void (*hook)()) { g_changedHook = hook; }
