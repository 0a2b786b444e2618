// What the terminal's file dialog shows: the filters of a dialog, a folder's entries filtered by
// one of them, and the completion of a typed path.
#pragma once

#include <string>
#include <vector>

namespace term {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;  // "*.mdl", "*.*"
};

// "Description\0*.a;*.b\0...\0\0" -> filters.
std::vector<FileFilter> ParseFilters(const char* filter);

// Whether a file name matches one of the patterns (exactly, case counts; "*.*" and "*" match all).
bool MatchesFilter(const std::string& name, const FileFilter& filter);

struct FolderEntry {
    std::string name;
    bool folder = false;
};

// The folder's entries: ".." first (except at the root), then folders, then the files that match
// the filter, each group sorted by name; hidden entries (dot names) left out. Empty when the folder
// cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder, const FileFilter* filter);

// Completes the last part of a typed path against the folder it names: the longest common prefix
// of the entries that begin with it, with a '/' after a single folder. The path unchanged when
// nothing matches.
std::string CompletePath(const std::string& typed, const std::string& currentFolder);

// The folder and the name of a path typed relative to currentFolder ("" folder: currentFolder).
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace term
