#include "platform/afx/cmdtarget.h"

#include <cstring>

#include "platform/ole/dispdriver.h"

CCmdTarget::CCmdTarget()
{
    m_xDispatch.m_outer = this;
}
CCmdTarget::~CCmdTarget() = default;

LPDISPATCH CCmdTarget::GetIDispatch(BOOL addRef)
{
    if (!m_automationEnabled) return NULL;
    if (addRef) ExternalAddRef();
    return &m_xDispatch;
}

ULONG CCmdTarget::ExternalAddRef()
{
    return ++m_dwRef;
}

ULONG CCmdTarget::ExternalRelease()
{
    if (m_dwRef == 0) return 0;
    ULONG left = --m_dwRef;
    if (left == 0) OnFinalRelease();
    return left;
}

void CCmdTarget::OnFinalRelease()
{
    delete this;
}

const AFX_DISPMAP* CCmdTarget::GetDispatchMap() const
{
    return nullptr;
}

CCmdTarget* CCmdTarget::FromIDispatch(LPDISPATCH dispatch)
{
    // Only our own implementation is recognised: its vtable is that of XDispatch.
    auto* x = dynamic_cast<XDispatch*>(static_cast<IDispatch*>(dispatch));
    return x ? x->Outer() : nullptr;
}

HRESULT CCmdTarget::XDispatch::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CCmdTarget::XDispatch::AddRef()
{
    return Outer()->ExternalAddRef();
}

ULONG CCmdTarget::XDispatch::Release()
{
    return Outer()->ExternalRelease();
}

namespace {
void FillException(EXCEPINFO* info, WORD code, LPCTSTR description, LPCTSTR source, LPCTSTR helpFile, SCODE sc)
{
    if (!info) return;
    std::memset(info, 0, sizeof *info);
    info->wCode = code;
    info->bstrDescription = SysAllocStringA(description);
    info->bstrSource = SysAllocStringA(source);
    info->bstrHelpFile = SysAllocStringA(helpFile);
    info->scode = code ? 0 : sc;
}
}

HRESULT CCmdTarget::XDispatch::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* excepInfo, UINT* argErr)
{
    CCmdTarget* target = Outer();
    const AFX_DISPMAP* map = target->GetDispatchMap();
    if (!map) return DISP_E_MEMBERNOTFOUND;
    for (size_t i = 0; i < map->count; ++i) {
        const AFX_DISPMAP_ENTRY& entry = map->entries[i];
        if (entry.dispid != member) continue;
        if (params && params->cNamedArgs > 0 && !(flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)))
            return DISP_E_NONAMEDARGS;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        // The object stays alive for the whole call, whatever the member does with its references.
        target->ExternalAddRef();
        HRESULT hr;
        try {
            hr = entry.invoke(target, flags, params ? params : &none, result, argErr);
        } catch (COleDispatchException* e) {
            FillException(excepInfo, e->m_wCode, e->m_strDescription, e->m_strSource, e->m_strHelpFile,
                          e->m_scError);
            e->Delete();
            hr = DISP_E_EXCEPTION;
        } catch (COleException* e) {
            hr = e->m_sc;
            e->Delete();
        } catch (CException* e) {
            CString text = e->Describe();
            FillException(excepInfo, 0, text, "", "", E_FAIL);
            e->Delete();
            hr = DISP_E_EXCEPTION;
        }
        target->ExternalRelease();
        return hr;
    }
    return DISP_E_MEMBERNOTFOUND;
}
