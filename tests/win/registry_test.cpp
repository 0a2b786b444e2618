/*
 * Runs the registry functions against a text file named by PARVEX_REGISTRY and checks both the
 * status codes and what is left in the file. Each test has its own temporary folder, and Use
 * switches to another store by changing the variable, which the next registry call follows. Set
 * and Get wrap the value calls for strings, while Read and Write go round the registry to look at
 * the file or plant one. The later tests cover broken files, failed writes, a second process and
 * needless rewrites.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win/winreg.h"

namespace {

const char* kParvexKey = "SOFTWARE\\Kalvoran Software\\Parvex";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the X's in place, so this has to be a writable array.
        char pattern[] = "/tmp/parvex-registry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // The "sub" folder does not exist yet: the first registry write has to make it, and tests
        // that plant a file there make it themselves.
        file = dir + "/sub/registry.reg";
        Use(file);
    }
    void TearDown() override
    {
        // The folder is about to go, so the variable must not keep pointing into it.
        unsetenv("PARVEX_REGISTRY");
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    void Use(const std::string& path) { setenv("PARVEX_REGISTRY", path.c_str(), 1); }
    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& path, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before the next call.
        std::ofstream(path) << text;
    }
    // The size includes the terminating null, as REG_SZ data does: "abcdef" is passed as 7 bytes.
    // A null name sets the key's default value.
    LSTATUS Set(HKEY key, const char* name, const std::string& value)
    {
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1));
    }
    std::string Get(HKEY key, const char* name, LSTATUS* status = nullptr)
    {
        char buffer[256] = {};
        DWORD size = sizeof buffer, type = 0;
        LSTATUS s = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
        if (status) *status = s;
        return s == ERROR_SUCCESS ? std::string(buffer) : std::string("<none>");
    }
    std::string dir, file;
};

TEST_F(RegistryTest, ValuesSurviveInTheExportFormatWithEscapes)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    ASSERT_EQ(Set(key, "Path", "C:\\models\\a \"b\".mdl"), ERROR_SUCCESS);
    ASSERT_EQ(Set(key, "Merge", "Yes"), ERROR_SUCCESS);
    // Setting a value again replaces it where it stands, so the file below has a single "Merge",
    // still after "Path".
    ASSERT_EQ(Set(key, "Merge", "No"), ERROR_SUCCESS);
    RegCloseKey(key);
    // The keys above the new one get sections of their own, and each quote or backslash in a value
    // gets a backslash before it.
    EXPECT_EQ(Read(file),
              "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER]\n\n[HKEY_CURRENT_USER\\SOFTWARE]\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\Kalvoran Software]\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Kalvoran Software\\Parvex]\n"
              "\"Path\"=\"C:\\\\models\\\\a \\\"b\\\".mdl\"\n\"Merge\"=\"No\"\n");

    // Read back through another store file and back again: the file is what counts.
    Use(dir + "/other.reg");
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    Use(file);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\KALVORAN SOFTWARE\\parvex", 0, KEY_READ, &key), ERROR_SUCCESS)
        << "key names are not case-sensitive";
    // Value names ignore case as well: "path" finds "Path".
    EXPECT_EQ(Get(key, "path"), "C:\\models\\a \"b\".mdl");
    EXPECT_EQ(Get(key, "Merge"), "No");
    RegCloseKey(key);
}

TEST_F(RegistryTest, QuerySizesAndMissingValues)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    Set(key, "Name", "abcdef");
    DWORD size = 0;
    // Without a buffer the call only reports the size needed: six characters and the null make 7.
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 7u);
    char small[4];
    size = sizeof small;
    // Four bytes are too few; the call fails but still sets size to 7, so a caller can retry with
    // enough room.
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 7u);
    LSTATUS status;
    Get(key, "Absent", &status);
    EXPECT_EQ(status, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Set(key, "Lines", "a\nb"), ERROR_INVALID_PARAMETER) << "a value must stay on its line";
    EXPECT_EQ(RegSetValueEx(key, "Number", 0, 4, nullptr, 0), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValue(key, "Name"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "Name"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    // The first close ended the handle, although the key itself is still in the store.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DeleteKeyRefusesKeysWithSubkeysAndEnumListsChildren)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application\\CLSID", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    Set(key, nullptr, "{1234}");
    RegCloseKey(key);
    HKEY empty;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "Empty", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &empty, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(empty);
    EXPECT_NE(Read(file).find("[HKEY_CLASSES_ROOT\\Empty]\n"), std::string::npos) << "an empty key is kept";
    // Removed so that the enumeration below has a single child to find.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "Empty"), ERROR_SUCCESS);
    char name[64];
    EXPECT_EQ(RegEnumKey(HKEY_CLASSES_ROOT, 0, name, sizeof name), ERROR_SUCCESS);
    EXPECT_STREQ(name, "VemoDiffMerge.Application");
    // Only direct children are listed; CLSID lies one level deeper and does not count.
    EXPECT_EQ(RegEnumKey(HKEY_CLASSES_ROOT, 1, name, sizeof name), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application"), ERROR_ACCESS_DENIED);
    // A sibling whose name extends this one sorts between the key and its children.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application 2", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &empty, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(empty);
    // A space sorts before a backslash, so "Application 2" comes between "Application" and
    // "Application\CLSID". Looking only at the next key in order would miss the subkey and allow
    // the deletion.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application 2"), ERROR_SUCCESS);
    // Keys have to go from the bottom up: the parent can be deleted once CLSID is gone.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application\\CLSID"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "VemoDiffMerge.Application"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Read(file).find("VemoDiffMerge"), std::string::npos);
}

TEST_F(RegistryTest, HandWrittenFileLoadsWithCommentsDefaultValuesAndCrLf)
{
    mkdir((dir + "/sub").c_str(), 0777);
    // In the file, "@" names the default value, which an empty name reads back, and the doubled
    // backslash stands for one, giving x\y.
    Write(file, "; settings\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tool]\r\n@=\"default\"\r\n\"Help\"=\"x\\\\y\"\r\n");
    HKEY key;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tool", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(Get(key, ""), "default");
    EXPECT_EQ(Get(key, "Help"), "x\\y");
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS)
        << "the keys above a section exist";
}

TEST_F(RegistryTest, BrokenFileIsReportedAndNeverOverwritten)
{
    // In order: a string without its closing quote, a value outside any key, an unknown root, a
    // value that is not a string, an unknown escape and a section without its bracket.
    const char* cases[] = {
        "[HKEY_CURRENT_USER\\X]\n\"a\"=\"unterminated\n",
        "\"a\"=\"before any key\"\n",
        "[HKEY_NOWHERE\\X]\n",
        "[HKEY_CURRENT_USER\\X]\n\"n\"=dword:00000001\n",
        "[HKEY_CURRENT_USER\\X]\n\"a\"=\"b\\q\"\n",
        "[HKEY_CURRENT_USER\\X\n",
    };
    mkdir((dir + "/sub").c_str(), 0777);
    int n = 0;
    for (const char* text : cases) {
        // A new path for each text makes every round load a store that has not been seen before.
        std::string path = dir + "/sub/broken" + std::to_string(n++) + ".reg";
        Write(path, text);
        Use(path);
        testing::internal::CaptureStderr();
        HKEY key;
        // Nothing from a broken file is used: X is not found even where its section line is well
        // formed.
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "X", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND) << text;
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find("line"), std::string::npos) << message;
        // Creating a key would mean writing the file and losing the text that could not be read,
        // so it is refused.
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Y", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_WRITE_FAULT);
        EXPECT_EQ(Read(path), text) << "the broken file is left as it was";
    }
}

TEST_F(RegistryTest, FailedWriteKeepsTheOldValuesAndLeavesNoTemporaryFile)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(Set(key, "A", "1"), ERROR_SUCCESS);
    // The store file's place is taken by a folder that holds something: the rename must fail.
    ASSERT_EQ(unlink(file.c_str()), 0);
    // The store's folder can still be written to, so the failure comes late, when the new file is
    // to take its place.
    ASSERT_EQ(mkdir(file.c_str(), 0777), 0);
    Write(file + "/keep", "x");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Set(key, "A", "2"), ERROR_WRITE_FAULT);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot write the registry file"), std::string::npos) << message;
    EXPECT_EQ(Get(key, "A"), "1") << "a change that was not written is not kept";
    // The shell test succeeds only when no name in the folder contains "tmp".
    EXPECT_EQ(std::system(("test -z \"$(ls '" + dir + "/sub' | grep tmp)\"").c_str()), 0) << "no temporary file is left";
    RegCloseKey(key);
}

}  // namespace

namespace {

// The type needs the word struct because a function has the same name. If the file is missing the
// result stays all zero.
struct stat StatOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

}  // namespace

// Another process writes the store between two changes of this one: each change is made to the
// file as it is then, so neither loses the other's value; what the other wrote is also read.
TEST_F(RegistryTest, AChangeKeepsWhatAnotherProcessWroteMeanwhile)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(Set(key, "Mine", "1"), ERROR_SUCCESS);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A fresh process: it reads the file anew.
        HKEY other;
        bool ok = RegOpenKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, KEY_ALL_ACCESS, &other) == ERROR_SUCCESS &&
                  Set(other, "Theirs", "2") == ERROR_SUCCESS;
        // Leaves at once: if the child went on, it would run the rest of the test and then
        // TearDown, which deletes the folder the parent still uses.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // Waiting here fixes the order: the child's value is in the file before the parent reads or
    // writes again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The handle was opened before the child wrote, yet it shows the new value.
    EXPECT_EQ(Get(key, "Theirs"), "2") << "a value another process wrote is read";
    // Writing from a copy held since the first change would drop "Theirs".
    ASSERT_EQ(Set(key, "Mine", "3"), ERROR_SUCCESS);
    const std::string text = Read(file);
    EXPECT_NE(text.find("\"Theirs\"=\"2\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Mine\"=\"3\""), std::string::npos) << text;
    RegCloseKey(key);
}

// A change that changes nothing does not write the file; a write keeps the file's mode.
TEST_F(RegistryTest, WritesOnlyChangesAndKeepsTheFilesMode)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(Set(key, "A", "1"), ERROR_SUCCESS);
    // A write puts a new file in the old one's place, so the mode survives only if it is carried
    // over.
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    const struct stat before = StatOf(file);
    ASSERT_EQ(Set(key, "A", "1"), ERROR_SUCCESS);
    HKEY again;
    // Creating a key that already exists is no change either and must not cause a write.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kParvexKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &again, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(again);
    const struct stat same = StatOf(file);
    // A rewritten store is a new file with a new inode number, so an equal number means that no
    // write took place.
    EXPECT_EQ(same.st_ino, before.st_ino) << "the file was not written again";
    EXPECT_EQ(same.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    ASSERT_EQ(Set(key, "A", "2"), ERROR_SUCCESS);
    const struct stat after = StatOf(file);
    EXPECT_NE(after.st_ino, before.st_ino) << "written";
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    RegCloseKey(key);
}

// A store that cannot be written says so once, however many values fail.
TEST_F(RegistryTest, AnUnwritableStoreIsReportedOnce)
{
    // A plain file stands where a folder is needed, so making the store below it fails whatever
    // rights the user running the test has.
    Write(dir + "/blocker", "");
    Use(dir + "/blocker/registry.reg");
    // The predefined root is used directly, with no key opened first.
    HKEY key = HKEY_CURRENT_USER;
    testing::internal::CaptureStderr();
    for (const char* name : {"A", "B", "C"}) EXPECT_EQ(Set(key, name, "1"), ERROR_WRITE_FAULT);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
    // The first and last positions of the phrase are the same, so three failures did not repeat
    // it.
    EXPECT_EQ(message.find("cannot write"), message.rfind("cannot write")) << message;
}
