// What the kinds of a scenario diagram share: the texts of the tool's short codes, and the name
// and unique id of an element another one refers to (an end of a link or a message).
#pragma once

#include <cstddef>

#include "platform/afx/cstring.h"
#include "vemo/vemo_model.h"

// The caption at the code's place (an object's persistence, a message's synchronization or
// frequency), an empty text for any other code.
template <std::size_t N>
CString ShortCodeText(short code, const UINT (&captions)[N])
{
    CString text;
    if (code >= 0 && static_cast<std::size_t>(code) < N) text.LoadString(captions[code]);
    return text;
}

// The name and the unique id of the element (taken over and released); empty when there is none.
inline CString NameOf(LPDISPATCH element)
{
    IVemoItem item(element);
    return item.m_lpDispatch ? item.GetName() : CString();
}

inline CString UniqueIdOf(LPDISPATCH element)
{
    IVemoItem item(element);
    return item.m_lpDispatch ? item.GetUniqueID() : CString();
}
