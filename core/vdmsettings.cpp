#include "core/vdmsettings.h"

VdmEngineSettings& VdmSettings()
{
    static VdmEngineSettings settings;
    return settings;
}
