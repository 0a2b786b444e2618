/*
 * Turns a dialog's filter string into pattern lists, reads folders through them and completes
 * partly typed paths. ParseFilters yields the filters that ListFolder applies to files by way of
 * MatchesFilter. CompletePath lists without a filter, so it can complete names a filter would
 * hide. No state is kept between calls; the folder is read afresh each time.
 */
#include "platform/desk/terminal_files.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace term {

// The input is pairs of NUL-terminated strings, description then patterns, closed by an empty
// string: "Text\0*.txt;*.md\0\0" gives one filter with two patterns. Without that closing empty
// string the loop would read past the end.
std::vector<FileFilter> ParseFilters(const char* filter)
{
    std::vector<FileFilter> filters;
    if (!filter) return filters;
    while (*filter) {
        FileFilter f;
        f.description = filter;
        filter += std::strlen(filter) + 1;
        // A description with no patterns after it ends the list and is dropped.
        if (!*filter) break;
        std::string patterns = filter;
        filter += std::strlen(filter) + 1;
        size_t start = 0;
        while (start <= patterns.size()) {
            size_t end = patterns.find(';', start);
            std::string p = patterns.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!p.empty()) f.patterns.push_back(p);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        filters.push_back(std::move(f));
    }
    return filters;
}

bool MatchesFilter(const std::string& name, const FileFilter& filter)
{
    if (filter.patterns.empty()) return true;
    for (const std::string& p : filter.patterns) {
        // Taken before fnmatch, which would demand a dot for "*.*" and so refuse "Makefile".
        if (p == "*.*" || p == "*") return true;
        if (fnmatch(p.c_str(), name.c_str(), FNM_PERIOD) == 0) return true;
    }
    return false;
}

std::vector<FolderEntry> ListFolder(const std::string& folder, const FileFilter* filter)
{
    namespace fs = std::filesystem;
    std::vector<FolderEntry> folders, files;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec), end;
    // A folder that cannot be opened gives an empty list, without even "..".
    if (ec) return {};
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // A separate error code, so an entry that cannot be examined counts as a file and the
        // listing goes on.
        std::error_code dirEc;
        if (it->is_directory(dirEc)) folders.push_back({name, true});
        else if (!filter || MatchesFilter(name, *filter)) files.push_back({name, false});
    }
    auto byName = [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    std::vector<FolderEntry> entries;
    std::error_code absEc;
    fs::path absolute = fs::absolute(folder.empty() ? "." : folder, absEc);
    // The root has no parent to offer.
    if (absEc || absolute.lexically_normal() != absolute.root_path()) entries.push_back({"..", true});
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (name.empty()) return folder;
    // An absolute name replaces the folder.
    if (name[0] == '/' || folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// With main.cpp and main.h in src, "src/ma" becomes "src/main."; with no match the text comes back
// unchanged.
std::string CompletePath(const std::string& typed, const std::string& currentFolder)
{
    size_t slash = typed.rfind('/');
    std::string dirPart = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
    std::string prefix = slash == std::string::npos ? typed : typed.substr(slash + 1);
    std::string folder = dirPart.empty() ? currentFolder : JoinPath(currentFolder, dirPart);
    std::vector<FolderEntry> matches;
    for (const FolderEntry& e : ListFolder(folder, nullptr))
        if (e.name != ".." && e.name.compare(0, prefix.size(), prefix) == 0) matches.push_back(e);
    if (matches.empty()) return typed;
    std::string common = matches[0].name;
    for (const FolderEntry& e : matches) {
        size_t n = 0;
        while (n < common.size() && n < e.name.size() && common[n] == e.name[n]) ++n;
        common.resize(n);
    }
    std::string result = dirPart + common;
    // Only a sole match is certain to be the folder meant; the slash lets the next completion look
    // inside it.
    if (matches.size() == 1 && matches[0].folder) result += '/';
    return result;
}

}  // namespace term
