/*
 * Maps file types to their extension, dialog filter and default extension through one constant
 * table. Path detection scans the rows in order and takes the first matching suffix; the lookups
 * by type fall back to fixed answers when RowOf finds no row, as for None.
 */
#include "core/vdmfiletype.h"

#include "res/resource.h"
#include "res/text.h"

namespace {

struct FileTypeRow {
    VdmFileType type;
    UINT extensionId;
    UINT filterId;
    LPCTSTR defaultExtension;
};

const FileTypeRow kFileTypes[] = {
    {VdmFileType::Model, IDS_FILETYPE_MDL, IDS_FILTER_MDL, "mdl"},
    {VdmFileType::Package, IDS_FILETYPE_CAT, IDS_FILTER_CAT, "cat"},
    {VdmFileType::Subsystem, IDS_FILETYPE_SUB, IDS_FILTER_SUB, "sub"},
};

const FileTypeRow* RowOf(VdmFileType type)
{
    for (const FileTypeRow& row : kFileTypes)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

VdmFileType VdmFileTypeOfPath(const CString& path)
{
    const std::string& text = path.str();
    for (const FileTypeRow& row : kFileTypes) {
        const std::string extension = VdmLoadText(row.extensionId).str();
        // An empty text would match the end of every path.
        if (extension.empty()) continue;
        // The length test comes first because the unsigned subtraction would wrap for a shorter
        // path.
        if (text.size() >= extension.size() &&
            text.compare(text.size() - extension.size(), extension.size(), extension) == 0)
            return row.type;
    }
    return VdmFileType::None;
}

CString VdmExtensionOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    const int dot = path.ReverseFind('.');
    // For "a.b/c" the dot at 1 lies before the slash at 3, giving "". With neither present both
    // are -1, also giving "".
    return dot > slash ? path.Mid(dot) : CString();
}

UINT VdmFileFilterId(VdmFileType type)
{
    const FileTypeRow* row = RowOf(type);
    return row ? row->filterId : IDS_FILTER_ANY;
}

LPCTSTR VdmDefaultExtension(VdmFileType type)
{
    const FileTypeRow* row = RowOf(type);
    return row ? row->defaultExtension : "mdl";
}
