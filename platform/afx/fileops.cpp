#include "platform/afx/fileops.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace {

[[noreturn]] void ThrowFor(int error, LPCTSTR fileName)
{
    int cause = CFileException::generic;
    if (error == ENOENT) cause = CFileException::fileNotFound;
    else if (error == EACCES || error == EPERM || error == EEXIST || error == EROFS) cause = CFileException::accessDenied;
    else if (error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP) cause = CFileException::badPath;
    else if (error == ENOSPC) cause = CFileException::diskFull;
    AfxThrowFileException(cause, error, fileName);
}

// A rename that refuses an existing target. The kernel's no-replace flag where the file system
// takes it; else a hard link (which also refuses an existing name) and the old name's removal.
int RenameNoReplace(const char* from, const char* to)
{
#ifdef SYS_renameat2
    constexpr unsigned kNoReplace = 1;  // RENAME_NOREPLACE
    if (::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, kNoReplace) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    if (::link(from, to) != 0) return -1;
    if (::unlink(from) != 0) {
        const int error = errno;
        ::unlink(to);
        errno = error;
        return -1;
    }
    return 0;
}

}  // namespace

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (RenameNoReplace(oldName, newName) != 0) ThrowFor(errno, errno == EEXIST ? newName : oldName);
}

void CFile::RenameOver(LPCTSTR oldName, LPCTSTR newName)
{
    if (::rename(oldName, newName) != 0) ThrowFor(errno, oldName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (::unlink(fileName) != 0) ThrowFor(errno, fileName);
}

BOOL CFile::Exists(LPCTSTR fileName)
{
    struct stat st;
    return ::lstat(fileName, &st) == 0;
}

BOOL CFile::Identity(LPCTSTR fileName, unsigned long long* device, unsigned long long* inode)
{
    struct stat st;
    if (::lstat(fileName, &st) != 0) return FALSE;
    *device = st.st_dev;
    *inode = st.st_ino;
    return TRUE;
}
