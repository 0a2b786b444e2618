// The yes/no settings that the engine reads while it works. The application owns the settings
// (registry, dialogs) and keeps this copy in step with its own whenever one changes.
#pragma once

#include "platform/win/wintypes.h"

struct VdmEngineSettings {
    BOOL compareProperties = FALSE;      // tool properties take part in IsIdentical
    BOOL showProperties = FALSE;         // tool properties are listed
    BOOL showIdenticalTreeItems = FALSE;
    BOOL showIdenticalListItems = FALSE;
    BOOL compareControlledUnits = FALSE;
};

VdmEngineSettings& VdmSettings();
