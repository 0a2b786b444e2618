// The drivers are written inline in their header; this unit checks that the header stands on
// its own and that no driver adds data to the framework's driver.
#include "vemo/vemo_model.h"

VEMO_CHECK_LAYOUT(IVemoApplication);
VEMO_CHECK_LAYOUT(IVemoModel);
VEMO_CHECK_LAYOUT(IVemoCategory);
VEMO_CHECK_LAYOUT(IVemoItem);
VEMO_CHECK_LAYOUT(IVemoItemCollection);
VEMO_CHECK_LAYOUT(IVemoModuleCollection);
VEMO_CHECK_LAYOUT(IVemoStringCollection);
VEMO_CHECK_LAYOUT(IVemoPropertyCollection);
VEMO_CHECK_LAYOUT(IVemoProperty);
VEMO_CHECK_LAYOUT(IVemoEnumValue);
VEMO_CHECK_LAYOUT(IVemoExternalDocument);
