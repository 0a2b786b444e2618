// A stand-in between a base element's wrapper and the tool that answers one "add" member with no
// object, as a tool that refuses to create the child; every other call goes on to the element.
#pragma once

#include "core/vdmautowrapper.h"
#include "tests/common/query_dispatch.h"

// Stands for one element of the tool and passes every call on to it, except one "add" member,
// which answers no object, as a tool that refuses to create the child.
class CreatesNothing : public IDispatch {
public:
    CreatesNothing(LPDISPATCH element, DISPID refused) : m_element(element), m_refused(refused) {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return QueryStandInDispatch(this, iid, object); }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        const ULONG left = --m_refs;
        if (left == 0) {
            m_element->Release();
            delete this;
        }
        return left;
    }
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* info, UINT* argErr) override
    {
        if (member != m_refused) return m_element->Invoke(member, iid, locale, flags, params, result, info, argErr);
        ++m_refusals;
        if (result) {
            VariantInit(result);
            result->vt = VT_DISPATCH;
            result->pdispVal = nullptr;
        }
        return S_OK;
    }

    int m_refusals = 0;

private:
    virtual ~CreatesNothing() = default;
    LPDISPATCH m_element;
    DISPID m_refused;
    ULONG m_refs = 1;
};

// Puts the stand-in between a base element's wrapper and the tool.
inline CreatesNothing* RefuseToCreate(VdmAutoWrapper& wrapper, DISPID add)
{
    CreatesNothing* standIn = new CreatesNothing(wrapper.m_dispatch, add);
    wrapper.m_dispatch = standIn;  // the stand-in holds the wrapper's reference now
    return standIn;
}

