#include "platform/win/savefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// The name a temporary has while it is linked: NAME.save-PID-NUMBER. Only the rename that follows
// at once, or a save without unnamed files, leaves one for a moment.
std::string TemporaryPrefix(const std::string& target) { return target + ".save-"; }

// Removes the temporaries beside target whose process has ended.
void RemoveStale(const std::string& dir, const std::string& name)
{
    DIR* folder = opendir(dir.c_str());
    if (!folder) return;
    const std::string prefix = TemporaryPrefix(name);
    while (dirent* entry = readdir(folder)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        char* end = nullptr;
        long pid = std::strtol(entry->d_name + prefix.size(), &end, 10);
        if (pid <= 0 || !end || *end != '-') continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}

bool WriteAll(int fd, const std::string& text)
{
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string WinFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool WinSaveFile(const std::string& path, const std::string& text, std::string* why)
{
    auto fail = [why](int err) {
        if (why) *why = std::strerror(err);
        return false;
    };
    struct stat old;
    const bool existed = ::stat(path.c_str(), &old) == 0;
    std::string target = path;
    if (existed) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        if (!S_ISREG(old.st_mode)) return fail(EINVAL);
        if (::access(path.c_str(), W_OK) != 0) return fail(errno);
        char resolved[PATH_MAX];
        if (!realpath(path.c_str(), resolved)) return fail(errno);
        target = resolved;
    }
    const std::string dir = WinFolderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);
    RemoveStale(dir, name);

    std::mt19937_64 random(std::random_device{}() ^ static_cast<unsigned long long>(getpid()));
    auto temporaryName = [&] {
        return TemporaryPrefix(target) + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000000);
    };
    std::string linked;  // the temporary's name once it has one
    int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a named one, which the next save removes if this one is killed.
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            linked = temporaryName();
            fd = ::open(linked.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) break;
        }
    }
    if (fd < 0) return fail(errno);

    mode_t mode;
    if (existed) {
        mode = old.st_mode & 07777;
        // The owner can be kept only by a privileged user; the group by its members.
        if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // neither may be set: the file is this user's, as any new file would be
        }
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    if (ok && linked.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            linked = temporaryName();
            ok = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0;
            if (ok || errno != EEXIST) break;
        }
        if (!ok) linked.clear();
    }
    if (ok) ok = std::rename(linked.c_str(), target.c_str()) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) {
        if (!linked.empty()) ::unlink(linked.c_str());
        return fail(err);
    }
    // The new name is kept when the folder reaches the disk.
    int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        ::close(folder);
    }
    return true;
}
