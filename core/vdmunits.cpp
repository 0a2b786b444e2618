/*
 * Reads the name out of a unit file, moves one user file out of the way and back, and walks a
 * model's packages or subsystems to reload units. SetAside and VdmRestorePendingUnit share one
 * process-wide record, so the file can go back even without the VdmUnitAside object that moved it.
 * PutBack and the destructor both go through that function. Failures to restore or load come back
 * as message text naming the files or the unit.
 */
#include "core/vdmunits.h"

#include <cstdio>
#include <cstring>

#include "platform/afx/fileops.h"
#include "res/resource.h"
#include "res/text.h"
#include "vemo/vemo_component.h"
#include "vemo/vemo_model.h"

namespace {

// The one file set aside, while it is.
struct PendingUnit {
    BOOL active = FALSE;
    CString path;
    CString aside;
    // Identifies the file itself, whatever stands under the aside name later.
    unsigned long long device = 0, inode = 0;
};

PendingUnit& Pending()
{
    static PendingUnit pending;
    return pending;
}

CString NotRestoredMessage(const CString& path, const CString& aside)
{
    CString text = VdmLoadText(IDS_MSG_UNIT_NOT_RESTORED);
    text.Replace("%1", path);
    text.Replace("%2", aside);
    return text;
}

}  // namespace

BOOL ReadUnitName(const CString& path, const CString& prefix, CString& name)
{
    std::FILE* file = std::fopen(path, "r");
    if (!file) return FALSE;
    const size_t prefixLength = std::strlen(prefix);
    char piece[1023];
    BOOL found = FALSE;
    while (std::fgets(piece, sizeof piece, file)) {
        size_t length = std::strlen(piece);
        // The line's end is not part of it.
        if (length > 0 && piece[length - 1] == '\n') piece[--length] = '\0';
        // With a carriage return left on, the cut of the last character below would remove it and
        // leave the quotation mark in the name.
        if (length > 0 && piece[length - 1] == '\r') piece[--length] = '\0';
        if (length >= prefixLength && std::strncmp(piece, prefix, prefixLength) == 0) {
            const size_t rest = length - prefixLength;
            // For the line (object SubSystem "Core" the prefix takes 19 of 24 characters, so rest
            // is 5 and the name is the 4 characters Core. A line that ends with the prefix gives
            // an empty name, as 0 - 1 would wrap around.
            name = CString(std::string(piece + prefixLength, rest > 0 ? rest - 1 : 0));
            found = TRUE;
            break;
        }
    }
    std::fclose(file);
    return found;
}

// ---- The user's file set aside ----------------------------------------------------------------

CString VdmUnitAside::AsideName(const CString& path) { return path + ".tmp"; }

void VdmUnitAside::SetAside(const CString& path)
{
    const CString aside = AsideName(path);
    // Comes before the record is touched: when the rename throws, nothing is pending and the
    // destructor does nothing.
    CFile::Rename(path, aside);
    PendingUnit& pending = Pending();
    pending.path = path;
    pending.aside = aside;
    pending.device = pending.inode = 0;
    CFile::Identity(aside, &pending.device, &pending.inode);
    pending.active = TRUE;
    m_pending = TRUE;
}

BOOL VdmUnitAside::PutBack(CString* failure)
{
    if (!m_pending) return TRUE;
    // Cleared before the attempt, so the destructor does not try again after a failure reported
    // here.
    m_pending = FALSE;
    const CString text = VdmRestorePendingUnit();
    if (failure) *failure = text;
    return text.IsEmpty();
}

VdmUnitAside::~VdmUnitAside()
{
    // The message is lost here; a caller that wants it calls PutBack first.
    if (m_pending) VdmRestorePendingUnit();
}

CString VdmRestorePendingUnit()
{
    PendingUnit& pending = Pending();
    if (!pending.active) return CString();
    // One attempt only: a second call returns an empty text, whether or not the first succeeded.
    pending.active = FALSE;
    // Only the file that was set aside goes back: another file under that name is left alone.
    unsigned long long device = 0, inode = 0;
    if (!CFile::Identity(pending.aside, &device, &inode) || device != pending.device || inode != pending.inode)
        return NotRestoredMessage(pending.path, pending.aside);
    try {
        CFile::RenameOver(pending.aside, pending.path);
    } catch (CFileException* e) {
        // An MFC exception caught by pointer must be deleted by its handler.
        e->Delete();
        return NotRestoredMessage(pending.path, pending.aside);
    }
    return CString();
}

// ---- Loading a model's units ------------------------------------------------------------------

CString VdmUnitNotLoadedMessage(const CString& name, const CString& fileName)
{
    CString text = VdmLoadText(IDS_MSG_UNIT_NOT_LOADED);
    text.Replace("%1", name);
    text.Replace("%2", fileName);
    return text;
}

BOOL LoadControlledCategories(LPDISPATCH dispatch, CString& failure)
{
    IVemoCategory category(dispatch);
    const BOOL loaded = VemoIsLoaded(category);
    // The tool answers "loaded" also after a reload that failed: its result tells.
    if (category.IsControlled() && !loaded && !category.ReloadUnit()) {
        failure = VdmUnitNotLoadedMessage(category.GetName(), category.GetFileName());
        return FALSE;
    }
    IVemoItemCollection children(category.GetCategories());
    // The collection counts from 1. The first failure ends the whole walk, with failure set by the
    // call that met it.
    for (int i = 1; i <= children.GetCount(); ++i)
        if (!LoadControlledCategories(children.GetItem(i), failure)) return FALSE;
    return TRUE;
}

BOOL LoadControlledSubsystems(LPDISPATCH dispatch, CString& failure)
{
    IVemoSubsystem subsystem(dispatch);
    // The order matters: ReloadUnit runs only for a controlled subsystem that is not loaded.
    if (subsystem.IsControlled() && !subsystem.IsLoaded() && !subsystem.ReloadUnit()) {
        failure = VdmUnitNotLoadedMessage(subsystem.GetName(), subsystem.GetFileName());
        return FALSE;
    }
    IVemoItemCollection children(subsystem.GetSubsystems());
    for (int i = 1; i <= children.GetCount(); ++i)
        if (!LoadControlledSubsystems(children.GetItem(i), failure)) return FALSE;
    return TRUE;
}
