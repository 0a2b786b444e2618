// One property row of an element, and the row kinds that give property lists their structure.
#pragma once

#include "platform/afx/coll.h"
#include "platform/afx/cstring.h"

enum VdmHolderKind : int {
    PlainProperty = 0,  // an ordinary row; also each member of a multi-valued property
    ToolProperty = 1,   // one property of a tool property set (between ToolBegin and ToolEnd)
    Matched = 2,        // a reference tool-property row that the row comparison found by name
    SetBegin = 3,       // opens a multi-valued property: its caption, empty value
    SetEnd = 4,         // closes it: the same caption, empty value
    ToolBegin = 5,      // opens the rows of one tool property set
    ToolEnd = 6,        // closes them
};

class VdmHolder : public CObject {
public:
    VdmHolder();  // "NoName", empty value, a plain row
    VdmHolder(LPCTSTR name, LPCTSTR value, int kind);
    VdmHolder(LPCTSTR name, int kind);
    VdmHolder(const VdmHolder& other);
    ~VdmHolder() override;
    VdmHolder& operator=(const VdmHolder& other);

    // Equal in name, value and kind.
    bool operator==(const VdmHolder& other) const;
    // By name, then by value; byte-wise and case-sensitive.
    bool operator<(const VdmHolder& other) const;
    bool operator>(const VdmHolder& other) const;

    CString m_name;
    CString m_value;
    int m_kind;
};

typedef CArray<VdmHolder, const VdmHolder&> VdmRows;
