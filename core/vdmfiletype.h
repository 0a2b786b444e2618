// The three kinds of file Parvex compares: a whole model, a package unit and a subsystem unit,
// each with its extension (compared exactly), the filter of its file dialogs and the extension a
// save dialog adds.
#pragma once

#include "platform/afx/cstring.h"

enum class VdmFileType { None, Model, Package, Subsystem };

// The type of a path by its last characters, exactly (".MDL" is none).
VdmFileType VdmFileTypeOfPath(const CString& path);
// The extension of a path, from the last dot after its last separator, or "".
CString VdmExtensionOf(const CString& path);
// The string id of the file dialogs' filter; for None the filter of all three.
UINT VdmFileFilterId(VdmFileType type);
// The extension a save dialog adds, without the dot; for None that of a model.
LPCTSTR VdmDefaultExtension(VdmFileType type);
// A package or subsystem unit: saved by its element, not by the tool's model.
inline bool VdmIsUnitType(VdmFileType type) { return type == VdmFileType::Package || type == VdmFileType::Subsystem; }
