/*
 * Detects changes to a file by cheap metadata first and by contents only when that leaves doubt.
 * VdmStampFile records size, identity, time and a content hash; VdmFileChangedSince compares a
 * fresh stat with them and hashes again only if the size matches but identity or time differs.
 * VdmSameFile is independent of the stamps.
 */
#include "core/vdmfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// A 64-bit hash of the file's bytes, eight at a time (FNV-1a steps over words), or 0 when it
// cannot be read.
uint64_t HashFile(const char* path, bool* ok)
{
    *ok = false;
    // O_NONBLOCK keeps the open from hanging if the path has become a FIFO since it was checked
    // with stat.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    uint64_t hash = 14695981039346656037ull;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal has failed without data and is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return 0;
        }
        if (n == 0) break;
        size_t at = 0;
        for (; at + 8 <= static_cast<size_t>(n); at += 8) {
            uint64_t word;
            std::memcpy(&word, buffer + at, 8);
            hash = (hash ^ word) * 1099511628211ull;
        }
        for (; at < static_cast<size_t>(n); ++at) hash = (hash ^ static_cast<unsigned char>(buffer[at])) * 1099511628211ull;
    }
    ::close(fd);
    *ok = true;
    return hash;
}

VdmFileStamp Stat(const char* path)
{
    VdmFileStamp stamp;
    stamp.taken = true;
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = static_cast<uint64_t>(st.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    stamp.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace

VdmFileStamp VdmStampFile(const CString& path)
{
    VdmFileStamp stamp = Stat(path);
    bool ok = false;
    if (stamp.exists) stamp.hash = HashFile(path, &ok);
    // A regular file that cannot be read is stamped as absent, with taken still set.
    if (!ok) stamp.exists = false;
    return stamp;
}

BOOL VdmFileChangedSince(const CString& path, const VdmFileStamp& stamp)
{
    if (!stamp.taken) return FALSE;
    const VdmFileStamp now = Stat(path);
    if (now.exists != stamp.exists) return TRUE;
    if (!now.exists) return FALSE;
    if (now.size != stamp.size) return TRUE;
    if (now.device == stamp.device && now.inode == stamp.inode && now.mtimeNs == stamp.mtimeNs) return FALSE;
    // Touched or written again: only other contents count as a change.
    bool ok = false;
    const uint64_t hash = HashFile(path, &ok);
    // A file that can no longer be read counts as changed.
    return !ok || hash != stamp.hash;
}

BOOL VdmSameFile(const CString& first, const CString& second)
{
    struct stat a, b;
    if (::stat(first, &a) == 0 && ::stat(second, &b) == 0) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // At least one path cannot be reached, such as a target not yet created, so the resolved paths
    // are compared instead; an error in resolving either answers FALSE.
    std::error_code e1, e2;
    const auto one = std::filesystem::weakly_canonical(std::string(first), e1);
    const auto two = std::filesystem::weakly_canonical(std::string(second), e2);
    return !e1 && !e2 && one == two;
}
