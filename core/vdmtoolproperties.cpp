/*
 * Filters property names by a case-sensitive ending: "DataSet" is dropped, "Offset" is kept.
 */
#include "core/vdmtoolproperties.h"

BOOL IsKeptToolProperty(const CString& name)
{
    const std::string& s = name.str();
    const std::string tail = s.size() > 3 ? s.substr(s.size() - 3) : s;
    return tail != "Set";
}
