/*
 * Reads and writes settings as registry strings, opening and closing the key within each call. The
 * Yes/No functions and those taking a string-table id are layers over ReadRegistryString and
 * WriteRegistryString, which do the registry work.
 */
#include "app/settings.h"

#include <cstring>

#include "res/text.h"

BOOL IsYesText(LPCTSTR text)
{
    return text && (text[0] == 'y' || text[0] == 'Y');
}

CString JoinRegistryPath(UINT first, UINT second, UINT third)
{
    return VdmLoadText(first) + "\\" + VdmLoadText(second) + "\\" + VdmLoadText(third);
}

BOOL ReadRegistryString(HKEY root, LPCTSTR subKey, LPCTSTR valueName, CString& value)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return FALSE;
    // One byte more than a value may fill, so the zero added below fits even after 256 bytes of
    // data. "Yes" stored with its zero gives size 4, and buffer[4] is set.
    BYTE buffer[kRegistryValueBytes + 1];
    DWORD size = kRegistryValueBytes;
    DWORD type = REG_NONE;
    LONG rc = RegQueryValueEx(key, valueName, nullptr, &type, buffer, &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || size > kRegistryValueBytes) return FALSE;
    // Whatever the value's type, its bytes are taken as a text that ends at the first zero (or at
    // the end of the data when it has none).
    buffer[size] = 0;
    value = reinterpret_cast<const char*>(buffer);
    return TRUE;
}

BOOL ReadRegistryStringId(HKEY root, LPCTSTR subKey, UINT valueNameId, CString& value)
{
    return ReadRegistryString(root, subKey, VdmLoadText(valueNameId), value);
}

BOOL ReadRegistryYesNo(HKEY root, LPCTSTR subKey, UINT valueNameId, BOOL& flag)
{
    CString text;
    if (!ReadRegistryStringId(root, subKey, valueNameId, text)) {
        flag = FALSE;
        return FALSE;
    }
    // Any readable text counts as a successful read, so "maybe" gives FALSE in the flag but TRUE
    // as the result; callers use the result to tell "no" from a missing value.
    flag = IsYesText(text);
    return TRUE;
}

BOOL WriteRegistryString(HKEY root, LPCTSTR subKey, LPCTSTR valueName, LPCTSTR text)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    char emptyClass[] = "";
    if (RegCreateKeyEx(root, subKey, 0, emptyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                       &disposition) != ERROR_SUCCESS)
        return FALSE;
    const char* data = text ? text : "";
    // The size includes the terminating zero: "Yes" is written as 4 bytes.
    if (RegSetValueEx(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                      static_cast<DWORD>(std::strlen(data) + 1)) != ERROR_SUCCESS) {
        RegCloseKey(key);
        return FALSE;
    }
    // The flush counts towards success: if it fails the caller gets FALSE, although the value was
    // already set.
    LONG rc = RegFlushKey(key);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

BOOL WriteRegistryYesNo(HKEY root, LPCTSTR subKey, UINT valueNameId, BOOL flag)
{
    return WriteRegistryString(root, subKey, VdmLoadText(valueNameId), flag ? "Yes" : "No");
}
