/*
 * Turns framework exceptions into text and throws them as heap objects. GetErrorMessage copies
 * whatever the virtual Describe returns, so a new exception class only has to override Describe.
 */
#include "platform/afx/except.h"

#include <cstring>

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    if (!buffer || maxLength == 0) return FALSE;
    CString text = Describe();
    // The copy does not terminate text that fills the space, so the next line does: with maxLength
    // 5, "Disk full" becomes "Disk".
    std::strncpy(buffer, text, maxLength - 1);
    buffer[maxLength - 1] = 0;
    return TRUE;
}

CString CFileException::Describe() const
{
    CString s;
    // The order must match the Cause enum, whose value is the index; values outside it get "File
    // error".
    static const char* const causes[] = {"No error", "Generic file error", "File not found", "Bad path",
                                          "Access denied", "Cannot remove the current folder", "Disk full",
                                          "End of file"};
    const char* cause = (m_cause >= 0 && m_cause <= endOfFile) ? causes[m_cause] : "File error";
    if (m_strFileName.IsEmpty()) s = cause;
    else s.Format("%s: %s", cause, static_cast<LPCTSTR>(m_strFileName));
    return s;
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
