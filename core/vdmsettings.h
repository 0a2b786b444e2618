// The ten yes/no settings, in one place: the application reads and writes them in the registry,
// the dialogs edit them and the engine reads them while it works.
#pragma once

#include "platform/win/wintypes.h"

struct VdmSettingValues {
    BOOL mergeChanged = FALSE;
    BOOL mergeReferenceOnly = FALSE;
    BOOL mergeDeep = FALSE;
    BOOL mergeKeepBase = FALSE;
    BOOL showIdenticalTreeItems = FALSE;
    BOOL showIdenticalListItems = FALSE;
    BOOL showMergeOptions = FALSE;
    BOOL showProperties = FALSE;      // tool properties are listed
    BOOL compareProperties = FALSE;   // tool properties take part in IsIdentical
    BOOL compareControlledUnits = FALSE;
};

VdmSettingValues& VdmSettings();
