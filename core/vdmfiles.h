// What the document knows of the files it works on: a stamp of the base file as it was read,
// so that a save can tell whether another program has changed it since, and whether two paths
// name one file.
#pragma once

#include <cstdint>

#include "platform/afx/cstring.h"

struct VdmFileStamp {
    bool taken = false;   // a stamp was taken (a model file that could be read)
    bool exists = false;  // the file was there
    uint64_t device = 0, inode = 0, size = 0;
    int64_t mtimeNs = 0;
    uint64_t hash = 0;  // of its contents
};

// The file's stamp now.
VdmFileStamp VdmStampFile(const CString& path);
// Whether the file at path no longer holds what stamp describes: it is gone, its size differs, or
// it was rewritten (another file or another time) with other contents. FALSE for a stamp never
// taken.
BOOL VdmFileChangedSince(const CString& path, const VdmFileStamp& stamp);
// Whether two paths reach one file, through any link (symbolic or hard).
BOOL VdmSameFile(const CString& first, const CString& second);
