#include "core/vdmsettings.h"

VdmSettingValues& VdmSettings()
{
    static VdmSettingValues settings;
    return settings;
}
