// The registry: keys and string values kept in one text file in the format of registry export
// files. The file is read on first use and again whenever another process has changed it. Each
// change is made under a lock on the store's folder to the file as it is then, re-read, and
// written only when it changes something, atomically and keeping the file's mode: two programs
// that use the store at once keep each other's values. A missing file is an empty registry. A
// file that cannot be read is left as it is: reads find nothing and writes are refused, so
// nothing of it is lost.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/desktop.h"
#include "platform/win/savefile.h"
#include "platform/win/winreg.h"

namespace {

constexpr const char* kHeader = "Windows Registry Editor Version 5.00";

struct Root {
    HKEY handle;
    const char* name;
};
const Root kRoots[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
};

std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Value {
    std::string name;  // "" for the default value
    std::string data;
    bool operator==(const Value& other) const { return name == other.name && data == other.data; }
};

struct Key {
    std::string path;  // as written, "HKEY_CURRENT_USER\\SOFTWARE\\..."
    std::vector<Value> values;
    Value* Find(const std::string& name)
    {
        for (Value& v : values)
            if (Lower(v.name) == Lower(name)) return &v;
        return nullptr;
    }
    bool operator==(const Key& other) const { return path == other.path && values == other.values; }
};

// Keys by their lower-case path; parents sort before their children.
using Store = std::map<std::string, Key>;

// What identifies one version of the store file: another process's write makes a new file.
struct FileVersion {
    bool exists = false;
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec mtime{};
    bool operator==(const FileVersion& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileVersion VersionOf(const std::string& file)
{
    FileVersion v;
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) return v;
    v.exists = true;
    v.regular = S_ISREG(st.st_mode);
    v.device = st.st_dev;
    v.inode = st.st_ino;
    v.size = st.st_size;
    v.mtime = st.st_mtim;
    return v;
}

struct Registry {
    bool loaded = false;
    std::string file;
    FileVersion version;  // of the file as last read or written
    bool broken = false;
    bool writeReported = false;  // a failed write is told once a run, not once a value
    std::string readReported;    // the last unreadable file's message told
    Store store;
    std::map<HKEY, std::string> open;  // handle -> lower-case path
    uintptr_t nextHandle = 0x40000;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

std::string StoreFile()
{
    if (const char* file = std::getenv("PARVEX_REGISTRY"); file && *file) return file;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/parvex/registry.reg";
}

void Report(const std::string& message)
{
    std::fprintf(stderr, "parvex: %s\n", message.c_str());
    DeskNote("registry: " + DeskEscape(message));
}

// Reads a quoted string starting at text[pos] (the opening quote); pos ends after the closing one.
std::optional<std::string> Quoted(const std::string& text, size_t& pos)
{
    if (pos >= text.size() || text[pos] != '"') return std::nullopt;
    std::string out;
    for (++pos; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        if (c == '\\') {
            if (++pos >= text.size() || (text[pos] != '\\' && text[pos] != '"')) return std::nullopt;
            c = text[pos];
        }
        out += c;
    }
    return std::nullopt;
}

std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + '"';
}

bool KnownRoot(const std::string& path)
{
    std::string first = Lower(path.substr(0, path.find('\\')));
    for (const Root& r : kRoots)
        if (first == Lower(r.name)) return true;
    return false;
}

// Normalises a key path: no empty parts, no leading or trailing backslash.
std::string Clean(const std::string& path)
{
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            if (!out.empty()) out += '\\';
            out += path.substr(start, end - start);
        }
        start = end + 1;
    }
    return out;
}

// Whether the key has keys below it. (Its children need not follow it directly in the order:
// "a b" sorts between "a" and "a\\x".)
bool HasChildren(const Store& store, const std::string& lower)
{
    std::string prefix = lower + "\\";
    auto it = store.lower_bound(prefix);
    return it != store.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

// Adds the key and every key above it.
Key& Ensure(Store& store, const std::string& path)
{
    std::string clean = Clean(path);
    for (size_t pos = clean.find('\\'); pos != std::string::npos; pos = clean.find('\\', pos + 1)) {
        std::string parent = clean.substr(0, pos);
        Key& k = store[Lower(parent)];
        if (k.path.empty()) k.path = parent;
    }
    Key& key = store[Lower(clean)];
    if (key.path.empty()) key.path = clean;
    return key;
}

bool Parse(const std::string& file, Store& store, std::string* error)
{
    std::ifstream in(file, std::ios::binary);
    Key* current = nullptr;
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        *error = "the registry file \"" + file + "\" cannot be read: line " + std::to_string(number) + ": " + why +
                 "; it is left as it is and no setting is saved";
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.size() >= 3 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';') continue;
        line = line.substr(first);
        if (number == 1 && (line == kHeader || line == "REGEDIT4")) continue;
        if (line[0] == '[') {
            if (line.back() != ']' || line.size() < 3) return fail("a key line is [PATH]");
            std::string path = line.substr(1, line.size() - 2);
            if (!KnownRoot(path)) return fail("unknown root in [" + path + "]");
            current = &Ensure(store, path);
            continue;
        }
        if (!current) return fail("a value before the first key");
        size_t pos = 0;
        std::string name;
        if (line[0] == '@') {
            pos = 1;
        } else {
            auto quoted = Quoted(line, pos);
            if (!quoted) return fail("a value line is \"name\"=\"value\"");
            name = *quoted;
        }
        if (pos >= line.size() || line[pos] != '=') return fail("a value line is \"name\"=\"value\"");
        ++pos;
        if (pos >= line.size() || line[pos] != '"') return fail("only string values (\"...\") are kept");
        auto data = Quoted(line, pos);
        if (!data) return fail("a string that is not closed or has an escape other than \\\\ and \\\"");
        if (line.find_first_not_of(" \t", pos) != std::string::npos) return fail("text after the value");
        if (Value* v = current->Find(name))
            v->data = *data;
        else
            current->values.push_back({name, *data});
    }
    if (in.bad()) return fail("read error");
    return true;
}

void MakeParents(const std::string& file)
{
    for (size_t pos = file.find('/', 1); pos != std::string::npos; pos = file.find('/', pos + 1))
        mkdir(file.substr(0, pos).c_str(), 0777);
}

std::string Text(const Store& store)
{
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [lower, key] : store) {
        text += "\n[" + key.path + "]\n";
        for (const Value& v : key.values) text += (v.name.empty() ? std::string("@") : Quote(v.name)) + "=" + Quote(v.data) + "\n";
    }
    return text;
}

// Holds the lock of the store's folder: one process at a time reads the file in order to change
// it. Without a folder to lock, the change is made unlocked.
class StoreLock {
public:
    explicit StoreLock(const std::string& file)
    {
        m_fd = ::open(WinFolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0)
            while (flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~StoreLock()
    {
        if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int m_fd = -1;
};

// Reads the store file into r (a missing file is an empty store).
void ReadStore(Registry& r)
{
    r.version = VersionOf(r.file);
    // Something else in the file's place holds no values of its own: the ones known are kept,
    // and the write that tries to replace it says why it cannot.
    if (r.version.exists && !r.version.regular) return;
    r.store.clear();
    r.broken = false;
    if (!r.version.exists) return;
    std::string error;
    Store store;
    if (!Parse(r.file, store, &error)) {
        r.broken = true;
        if (error != r.readReported) Report(error);  // once, though it is read before each change
        r.readReported = error;
        return;
    }
    r.store = std::move(store);
}

// The store, read on first use, again when another process has written the file, and anew when
// the store file named by the environment changes (tests point each case at its own file).
Registry& Loaded()
{
    Registry& r = R();
    std::string file = StoreFile();
    if (r.loaded && file == r.file) {
        if (!(VersionOf(file) == r.version)) ReadStore(r);
        return r;
    }
    r = Registry{};
    r.loaded = true;
    r.file = file;
    ReadStore(r);
    return r;
}

// The lower-case path of an open or predefined key; nullopt for a bad handle.
std::optional<std::string> PathOf(HKEY key)
{
    for (const Root& root : kRoots)
        if (root.handle == key) return Lower(root.name);
    auto it = R().open.find(key);
    if (it == R().open.end()) return std::nullopt;
    return it->second;
}

std::string DisplayPath(const Store& store, const std::string& lower)
{
    auto it = store.find(lower);
    if (it != store.end()) return it->second.path;
    for (const Root& root : kRoots)
        if (Lower(root.name) == lower) return root.name;
    return lower;
}

std::string Join(const std::string& base, LPCTSTR subKey)
{
    std::string sub = Clean(subKey ? subKey : "");
    return sub.empty() ? base : base + "\\" + sub;
}

bool IsRootPath(const std::string& lower)
{
    for (const Root& root : kRoots)
        if (Lower(root.name) == lower) return true;
    return false;
}

bool Exists(const Store& store, const std::string& lower) { return IsRootPath(lower) || store.count(lower); }

HKEY NewHandle(const std::string& lower)
{
    Registry& r = R();
    auto handle = reinterpret_cast<HKEY>(r.nextHandle);
    r.nextHandle += 0x10;
    r.open[handle] = lower;
    return handle;
}

// Under the store's lock: re-reads the file, applies the change to a copy, and writes the copy
// when it differs; the copy is kept only when the file holds it.
template <typename Change>
LSTATUS Commit(Registry& r, Change change)
{
    MakeParents(r.file);
    StoreLock lock(r.file);
    ReadStore(r);
    if (r.broken) return ERROR_WRITE_FAULT;
    Store next = r.store;
    LSTATUS status = change(next);
    if (status != ERROR_SUCCESS) return status;
    if (next == r.store) return ERROR_SUCCESS;
    std::string why;
    if (!WinSaveFile(r.file, Text(next), &why)) {
        if (!r.writeReported) Report("cannot write the registry file \"" + r.file + "\": " + why);
        r.writeReported = true;
        return ERROR_WRITE_FAULT;
    }
    r.store = std::move(next);
    r.version = VersionOf(r.file);
    return ERROR_SUCCESS;
}

}  // namespace

LSTATUS RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD, REGSAM, HKEY* result)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Registry& r = Loaded();
    auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    std::string lower = Lower(Join(*base, subKey));
    if (!Exists(r.store, lower)) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(lower);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyEx(HKEY key, LPCTSTR subKey, DWORD, LPTSTR, DWORD, REGSAM, void*, HKEY* result,
                       DWORD* disposition)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Registry& r = Loaded();
    auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    if (!Exists(r.store, *base)) return ERROR_FILE_NOT_FOUND;
    std::string full = Join(DisplayPath(r.store, *base), subKey);
    std::string lower = Lower(full);
    const bool existed = Exists(r.store, lower);
    if (!existed) {
        LSTATUS status = Commit(r, [&](Store& next) {
            Ensure(next, full);
            return ERROR_SUCCESS;
        });
        if (status != ERROR_SUCCESS) return status;
    }
    if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = NewHandle(lower);
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, LPCTSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize)
{
    Registry& r = Loaded();
    auto path = PathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    auto it = r.store.find(*path);
    if (it == r.store.end()) return ERROR_FILE_NOT_FOUND;
    Value* v = it->second.Find(valueName ? valueName : "");
    if (!v) return ERROR_FILE_NOT_FOUND;
    if (type) *type = REG_SZ;
    const DWORD needed = static_cast<DWORD>(v->data.size() + 1);
    if (!dataSize) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD room = *dataSize;
    *dataSize = needed;
    if (!data) return ERROR_SUCCESS;
    if (room < needed) return ERROR_MORE_DATA;
    std::memcpy(data, v->data.c_str(), needed);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueEx(HKEY key, LPCTSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    Registry& r = Loaded();
    auto path = PathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (type != REG_SZ || (!data && dataSize)) return ERROR_INVALID_PARAMETER;
    std::string text(reinterpret_cast<const char*>(data), data ? strnlen(reinterpret_cast<const char*>(data), dataSize) : 0);
    // A line break cannot be kept in the file's one-line values.
    if (text.find_first_of("\r\n") != std::string::npos) return ERROR_INVALID_PARAMETER;
    std::string name = valueName ? valueName : "";
    return Commit(r, [&](Store& next) {
        auto it = next.find(*path);
        if (it == next.end()) {
            if (!IsRootPath(*path)) return ERROR_FILE_NOT_FOUND;
            it = next.find(Lower(Ensure(next, DisplayPath(next, *path)).path));
        }
        if (Value* v = it->second.Find(name))
            v->data = text;
        else
            it->second.values.push_back({name, text});
        return ERROR_SUCCESS;
    });
}

LSTATUS RegDeleteValue(HKEY key, LPCTSTR valueName)
{
    Registry& r = Loaded();
    auto path = PathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    std::string name = Lower(valueName ? valueName : "");
    return Commit(r, [&](Store& next) {
        auto it = next.find(*path);
        if (it == next.end()) return ERROR_FILE_NOT_FOUND;
        auto& values = it->second.values;
        auto v = std::find_if(values.begin(), values.end(), [&](const Value& x) { return Lower(x.name) == name; });
        if (v == values.end()) return ERROR_FILE_NOT_FOUND;
        values.erase(v);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegDeleteKey(HKEY key, LPCTSTR subKey)
{
    Registry& r = Loaded();
    auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    if (!subKey || !*subKey) return ERROR_INVALID_PARAMETER;
    std::string lower = Lower(Join(*base, subKey));
    return Commit(r, [&](Store& next) {
        auto it = next.find(lower);
        if (it == next.end()) return ERROR_FILE_NOT_FOUND;
        if (HasChildren(next, lower)) return ERROR_ACCESS_DENIED;
        next.erase(it);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegEnumKey(HKEY key, DWORD index, LPTSTR name, DWORD nameSize)
{
    Registry& r = Loaded();
    auto base = PathOf(key);
    if (!base) return ERROR_INVALID_HANDLE;
    std::string prefix = *base + "\\";
    DWORD n = 0;
    for (const auto& [lower, k] : r.store) {
        if (lower.rfind(prefix, 0) != 0 || lower.find('\\', prefix.size()) != std::string::npos) continue;
        if (n++ != index) continue;
        std::string child = k.path.substr(prefix.size());
        if (!name || nameSize < child.size() + 1) return ERROR_MORE_DATA;
        std::memcpy(name, child.c_str(), child.size() + 1);
        return ERROR_SUCCESS;
    }
    return ERROR_NO_MORE_ITEMS;
}

LSTATUS RegFlushKey(HKEY key)
{
    // Every change is written when it is made.
    Loaded();
    return PathOf(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegCloseKey(HKEY key)
{
    for (const Root& root : kRoots)
        if (root.handle == key) return ERROR_SUCCESS;
    return R().open.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
