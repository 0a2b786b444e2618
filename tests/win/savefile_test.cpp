// Replacing a file safely: the new contents take the old file's place whole, with its mode;
// a file this user may not write is refused with the system's reason; a save killed in the
// middle leaves nothing beside the file, and what an older killed save left is cleared away.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/win/savefile.h"

namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/parvex-savefile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(dir, error);
    }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static mode_t Mode(const std::string& path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
        return names;
    }
    std::string dir;
};

TEST_F(SaveFileTest, ReplacedFileKeepsItsMode)
{
    for (mode_t mode : {0600, 0640, 0755}) {
        SCOPED_TRACE(mode);
        const std::string path = Path("model.mdl");
        Write(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        std::string why;
        ASSERT_TRUE(WinSaveFile(path, "new", &why)) << why;
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Mode(path), mode);
    }
    EXPECT_EQ(Names(), std::set<std::string>{"model.mdl"}) << "nothing is left beside it";
}

TEST_F(SaveFileTest, ThroughALinkTheLinkedFileIsReplaced)
{
    Write(Path("real.mdl"), "old");
    fs::create_symlink("real.mdl", Path("link.mdl"));
    std::string why;
    ASSERT_TRUE(WinSaveFile(Path("link.mdl"), "new", &why)) << why;
    EXPECT_TRUE(fs::is_symlink(Path("link.mdl")));
    EXPECT_EQ(Read(Path("real.mdl")), "new");
}

// The superuser may write every file: the refusal is shown by the unprivileged user "nobody".
TEST_F(SaveFileTest, FileOrFolderThisUserMayNotWriteIsRefusedWithTheReason)
{
    const std::string path = Path("read-only.mdl");
    Write(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    // What the save said of the file and of a new file in the folder, once the folder is read-only.
    auto attempt = [&] {
        std::string file, folder;
        if (WinSaveFile(path, "new", &file)) file = "saved";
        if (chmod(dir.c_str(), 0555) != 0) return std::string("chmod failed");
        if (WinSaveFile(Path("new.mdl"), "new", &folder)) folder = "saved";
        return file + "|" + folder;
    };
    std::string said;
    if (!root) {
        said = attempt();
    } else {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(out[0]);
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            const std::string text = attempt();
            _exit(write(out[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
        }
        close(out[1]);
        char buffer[256];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(said, "Permission denied|Permission denied");
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Mode(path), 0444u);
}

TEST_F(SaveFileTest, FileSizeLimitIsAnErrorAndLeavesTheOldFile)
{
    const std::string path = Path("model.mdl");
    Write(path, "old");
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string why;
    const bool saved_ = WinSaveFile(path, std::string(5000, 'x'), &why);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved_);
    EXPECT_EQ(why, "File too large");
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"model.mdl"});
}

// The child dies of the size limit's signal inside its write, as a save killed midway.
TEST_F(SaveFileTest, SaveKilledMidwayLeavesNothingBehind)
{
    const std::string path = Path("model.mdl");
    Write(path, "old");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        std::string why;
        WinSaveFile(path, std::string(1 << 20, 'x'), &why);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was cut off";
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names(), std::set<std::string>{"model.mdl"});
}

TEST_F(SaveFileTest, TemporariesOfEndedSavesAreRemovedOthersKept)
{
    const std::string path = Path("model.mdl");
    Write(path, "old");
    // A process that has ended, one that runs (this one), and a file of another name.
    pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string stale = "model.mdl.save-" + std::to_string(ended) + "-17";
    const std::string running = "model.mdl.save-" + std::to_string(getpid()) + "-18";
    Write(Path(stale), "half");
    Write(Path(running), "half");
    Write(Path("other.mdl.save-" + std::to_string(ended) + "-19"), "not ours");
    std::string why;
    ASSERT_TRUE(WinSaveFile(path, "new", &why)) << why;
    EXPECT_EQ(Names(), (std::set<std::string>{"model.mdl", running, "other.mdl.save-" + std::to_string(ended) + "-19"}));
}

}  // namespace
