// Registry access for the settings: string values under a root key and a subkey path, and the
// Yes/No texts the settings are stored as.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/win/winreg.h"

// The bytes a value may take, its terminating zero included; a longer value counts as unreadable.
constexpr DWORD kRegistryValueBytes = 256;

// TRUE and the value's text, or FALSE when the key or the value cannot be read. The key is opened,
// never created.
BOOL ReadRegistryString(HKEY root, LPCTSTR subKey, LPCTSTR valueName, CString& value);
BOOL ReadRegistryStringId(HKEY root, LPCTSTR subKey, UINT valueNameId, CString& value);
// Reads the value by the yes rule; on a failed read the flag is FALSE and so is the result.
BOOL ReadRegistryYesNo(HKEY root, LPCTSTR subKey, UINT valueNameId, BOOL& flag);
// Creates or opens the key and writes the text as a string value.
BOOL WriteRegistryString(HKEY root, LPCTSTR subKey, LPCTSTR valueName, LPCTSTR text);
BOOL WriteRegistryYesNo(HKEY root, LPCTSTR subKey, UINT valueNameId, BOOL flag);

// The yes rule: a text whose first character is "y" or "Y" is yes; anything else, empty included, no.
BOOL IsYesText(LPCTSTR text);

// The key path made of string-table texts joined by backslashes.
CString JoinRegistryPath(UINT first, UINT second, UINT third);
