// The file calls the framework offers on names alone: renaming and removing a file, and whether
// a name is taken. Each failing call throws a CFileException naming the file.
#pragma once

#include "platform/afx/except.h"

class CFile {
public:
    // Renames oldName to newName; fails (and changes nothing) when newName exists, so that no
    // file is ever replaced by it.
    static void Rename(LPCTSTR oldName, LPCTSTR newName);
    // Renames oldName to newName in one step, replacing a file that stands at newName.
    static void RenameOver(LPCTSTR oldName, LPCTSTR newName);
    // Removes the file.
    static void Remove(LPCTSTR fileName);
    // Whether something (a file, a folder, a link) stands at the name.
    static BOOL Exists(LPCTSTR fileName);
    // The file's identity (device and inode) into *device and *inode; FALSE when there is none.
    static BOOL Identity(LPCTSTR fileName, unsigned long long* device, unsigned long long* inode);
};
