// The registry entries of the program's automation classes under the classes root. Apart from
// the factories themselves, so that a program that only serves objects needs no registry.
#include <climits>
#include <unistd.h>
#include <vector>

#include "platform/ole/olefactory.h"

namespace {
// Creates the key if needed and writes one string value, flushing it before the key is closed. A
// null name sets the key's default value. The first error is returned, and the key is closed in
// either case.
LONG SetStringValue(HKEY root, const CString& subKey, LPCTSTR name, const CString& value)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    LONG rc = RegCreateKeyEx(root, subKey, 0, const_cast<LPTSTR>(""), REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                             nullptr, &key, &disposition);
    if (rc != ERROR_SUCCESS) return rc;
    rc = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(value)),
                       static_cast<DWORD>(value.GetLength() + 1));
    if (rc == ERROR_SUCCESS) rc = RegFlushKey(key);
    RegCloseKey(key);
    return rc;
}
}

BOOL COleObjectFactory::UpdateRegistry(BOOL registerIt)
{
    // An empty ProgID must stop here: as a subkey it would name the classes root itself, and the
    // removal below would work on everything under it.
    if (m_progID.IsEmpty()) return FALSE;
    if (registerIt) return AfxOleRegisterServerClass(m_clsid, m_progID, m_progID, OAT_DISPATCH_OBJECT);
    CString clsidKey = CString("CLSID\\") + StringFromGuid(m_clsid).text;
    BOOL ok = AfxRegDeleteTree(HKEY_CLASSES_ROOT, m_progID) == ERROR_SUCCESS;
    // The class id's key is removed even if removing the ProgID failed; the result is TRUE only
    // when both succeed.
    if (AfxRegDeleteTree(HKEY_CLASSES_ROOT, clsidKey) != ERROR_SUCCESS) ok = FALSE;
    return ok;
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL registerIt)
{
    BOOL ok = TRUE;
    // A failure is remembered but does not keep the remaining factories from their turn.
    for (COleObjectFactory* f = GetFirst(); f; f = f->GetNext())
        if (!f->UpdateRegistry(registerIt)) ok = FALSE;
    return ok;
}

// ---- Registry entries ------------------------------------------------------------------------

CString AfxOleServerPath()
{
    std::vector<char> buffer(PATH_MAX + 1);
    // readlink writes no terminating null, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return CString("parvex");
    return CString(buffer.data(), static_cast<int>(n));
}

BOOL AfxOleRegisterServerClass(REFCLSID clsid, LPCTSTR progID, LPCTSTR description, OLE_APPTYPE type)
{
    if (!progID || !*progID) return FALSE;
    CString guid = StringFromGuid(clsid).text;
    CString clsidKey = CString("CLSID\\") + guid;
    CString server = AfxOleServerPath();
    if (type == OAT_DISPATCH_OBJECT) server += " -Automation";
    CString progKey(progID);
    const struct {
        CString key;
        CString value;
    } entries[] = {
        {progKey, CString(description)},
        {progKey + "\\CLSID", guid},
        {clsidKey, CString(description)},
        {clsidKey + "\\ProgID", CString(progID)},
        {clsidKey + "\\LocalServer32", server},
    };
    // Stops at the first failure; entries written before it stay in the registry.
    for (const auto& e : entries)
        if (SetStringValue(HKEY_CLASSES_ROOT, e.key, nullptr, e.value) != ERROR_SUCCESS) return FALSE;
    return TRUE;
}

LONG AfxRegDeleteTree(HKEY root, LPCTSTR subKey)
{
    HKEY key = nullptr;
    LONG rc = RegOpenKeyEx(root, subKey, 0, KEY_ALL_ACCESS, &key);
    // A missing key counts as removed, so unregistering twice succeeds.
    if (rc == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (rc != ERROR_SUCCESS) return rc;
    // Collect the subkeys first: deleting while enumerating would shift the indexes.
    std::vector<CString> children;
    char name[256];
    for (DWORD i = 0; RegEnumKey(key, i, name, sizeof name) == ERROR_SUCCESS; ++i) children.emplace_back(name);
    // Closed before the recursion, so no handle is open on a key while it and its children are
    // deleted.
    RegCloseKey(key);
    CString prefix = CString(subKey) + "\\";
    for (const CString& child : children) {
        // Children go first because RegDeleteKey refuses a key that still has subkeys: for A with
        // child B, A\B is deleted, then A. An error below leaves the parent in place.
        rc = AfxRegDeleteTree(root, prefix + child);
        if (rc != ERROR_SUCCESS) return rc;
    }
    rc = RegDeleteKey(root, subKey);
    if (rc == ERROR_FILE_NOT_FOUND) rc = ERROR_SUCCESS;
    if (rc == ERROR_SUCCESS) {
        // Make the removal reach the store file.
        if (RegOpenKeyEx(root, "", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
            RegFlushKey(key);
            RegCloseKey(key);
        }
    }
    return rc;
}
