// Framework exceptions. As in the framework they are thrown by pointer and freed with Delete():
//     try { ... } catch (CException* e) { e->Delete(); }
#pragma once

#include "platform/afx/coll.h"

class CException : public CObject {
public:
    // Frees the exception; every catch that does not rethrow calls it.
    void Delete() { delete this; }
    // A short text for the exception, as the framework's error-message query gives it.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = NULL) const;
    virtual CString Describe() const { return CString("Unknown exception"); }
};

class CMemoryException : public CException {
public:
    CString Describe() const override { return CString("Out of memory."); }
};

class CFileException : public CException {
public:
    enum Cause { none, generic, fileNotFound, badPath, accessDenied, removeCurrentDir, diskFull, endOfFile };
    CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = NULL)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }
    CString Describe() const override;
    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CNotSupportedException : public CException {
public:
    CString Describe() const override { return CString("Operation not supported."); }
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = NULL);
[[noreturn]] void AfxThrowNotSupportedException();
