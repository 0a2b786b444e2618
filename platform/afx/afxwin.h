// The framework: application, documents, templates, windows, frames, views, splitters, bars,
// menus and command routing.
#pragma once

#include "platform/afx/afxres.h"
#include "platform/afx/bars.h"
#include "platform/afx/cmdtarget.h"
#include "platform/afx/doc.h"
#include "platform/afx/doctempl.h"
#include "platform/afx/frame.h"
#include "platform/afx/mdi.h"
#include "platform/afx/menu.h"
#include "platform/afx/splitter.h"
#include "platform/afx/view.h"
#include "platform/afx/winapp.h"
#include "platform/afx/wnd.h"
