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

// Called by whoever changes a setting, once the new values are in place: the application writes
// the changed ones at once, so that they outlive a run that ends in a fatal error.
void VdmSettingsChanged();
// The application's writer of changed settings (none: changes are kept in memory only).
void VdmSetSettingsChangedHook(void (*hook)());
