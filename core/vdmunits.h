// Controlled units: the unit-name line of a unit file, setting the user's file aside while the
// tool makes its own unit at the same path (and always putting it back), and loading the units
// of a model that are not loaded yet.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/ole/oleauto.h"

// The beginnings of the unit-name line of a package unit and of a subsystem unit.
constexpr const char* kVdmPackageUnitPrefix = "(object Class_Category \"";
constexpr const char* kVdmSubsystemUnitPrefix = "(object SubSystem \"";

// The unit's name from the first line of the file that begins with prefix: the rest of that
// line without its last character (the closing quotation mark). FALSE when the file cannot be
// opened or no line begins with the prefix. Lines are taken in pieces of at most 1022
// characters, the prefix exactly, at the very beginning of a piece.
BOOL ReadUnitName(const CString& path, const CString& prefix, CString& name);

// The user's unit file set aside under "PATH.tmp" while the tool writes its own file at PATH.
// Only one can be pending; the process's every way out (a failure of the tool, the end of the
// run, a crash) puts it back through VdmRestorePendingUnit.
class VdmUnitAside {
public:
    VdmUnitAside() = default;
    VdmUnitAside(const VdmUnitAside&) = delete;
    VdmUnitAside& operator=(const VdmUnitAside&) = delete;
    // Puts the file back when it is still aside.
    ~VdmUnitAside();

    // The name the file is set aside under.
    static CString AsideName(const CString& path);
    // Renames path to its aside name, which must not exist (a file there is never replaced), and
    // records the pending restore. Throws the file exception of the rename.
    void SetAside(const CString& path);
    // Puts the set-aside file back over what stands at the path, in one step, once it is
    // checked to be the file that was set aside. FALSE, with the message that names both files
    // in *failure, when it cannot be.
    BOOL PutBack(CString* failure);

private:
    BOOL m_pending = FALSE;
};

// Puts back a unit file that is still set aside; the message naming both files when that fails,
// else an empty text.
CString VdmRestorePendingUnit();

// Loads every controlled unit at or below the package (its interface, released here) that is not
// loaded yet, each before its children are listed. FALSE, with the message naming the unit in
// failure, when the tool loads one not.
BOOL LoadControlledCategories(LPDISPATCH category, CString& failure);
// The same for subsystems.
BOOL LoadControlledSubsystems(LPDISPATCH subsystem, CString& failure);

// The message that a unit did not load.
CString VdmUnitNotLoadedMessage(const CString& name, const CString& fileName);
