// Replacing a file's contents safely: the new text goes to an unnamed file in the same folder,
// which gets the old file's permissions, owner and group and takes the old one's place only when
// it is complete. A process killed midway leaves no file behind.
#pragma once

#include <string>

// Writes text as the file at path (through a link, the file it names). A file that exists must
// be writable by this user: it is not replaced behind its mode's back. It keeps its mode, and
// its owner and group where this user may set them; a new file gets the usual mode of new files.
// False with the system's reason in *why ("Permission denied", "No space left on device", "File
// too large"). Temporaries that a killed save of this kind left beside the file are removed.
bool WinSaveFile(const std::string& path, const std::string& text, std::string* why);

// The folder that holds the file at path: "." for a bare name, "/" for a file at the root.
std::string WinFolderOf(const std::string& path);
