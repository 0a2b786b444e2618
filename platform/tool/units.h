// Controlled units and saving: the parts of the object model that touch files.
#pragma once

#include <string>

#include "platform/tool/element.h"

namespace vemo {

// Makes a package or subsystem a controlled unit at `path` and writes its unit file at once.
// false (and the tool shows why) when the file cannot be written.
bool MakeUnit(Element& unit, const std::string& path);
// Reads the unit again from its file into the same object. false (and the tool shows why) when
// the file cannot be read; the element is then unchanged.
bool ReloadUnitFromFile(Element& unit);
// Writes the unit file atomically; false (and the tool shows why) on failure.
bool SaveUnitTo(Element& unit, const std::string& path);
// Writes the model to `path`, and every loaded controlled unit of it to its own file.
// Raises a dispatch exception when something cannot be written; the old files stay whole.
void SaveModelTo(Element& model, const std::string& path, const std::string& what);

} // namespace vemo
