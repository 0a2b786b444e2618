// The QueryInterface of a test's stand-in for an automation object: it answers IUnknown and
// IDispatch with itself (one reference more), and nothing else.
#pragma once

#include "platform/ole/oleauto.h"

inline HRESULT QueryStandInDispatch(IDispatch* self, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = self;
        self->AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}
