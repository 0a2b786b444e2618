/*
 * Keeps the set of unique ids in use in the base tree while a guard scope lives, and decides from
 * it whether an element may take an id. The set is gathered at the first question and from then on
 * follows the answers given, not the tree. Without a scope every id may be taken.
 */
#include "core/vdmuidguard.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "core/vdmbridge.h"
#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "vemo/vemo_model.h"

namespace {

struct Guard {
    // Borrowed: the tree must outlive the scope that set it.
    const CTreeCtrl* tree = nullptr;
    bool built = false;
    std::unordered_set<std::string> ids;
    int refusals = 0;
};
std::unique_ptr<Guard> g_guard;

// An item keyed by its id carries it as key; any other one (a parameter, the model) is asked for
// it. A key made of something else (a connection's two ends) is no id.
void AddIds(const CTreeCtrl& tree, HTREEITEM first, const CString& defaultKey, std::unordered_set<std::string>& ids)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        VdmBridge* data = BridgeOf(tree, item);
        if (data && !(data->m_key == defaultKey) && IsUniqueIdKeyedKind(data->m_kind)) {
            ids.insert(data->m_key.str());
        } else if (data && data->m_base && data->m_base->m_dispatch) {
            VdmGuarded([&] {
                VdmLent<IVemoItem> element(*data->m_base);
                const CString id = element->GetUniqueID();
                if (!id.IsEmpty()) ids.insert(id.str());
            });
        }
        AddIds(tree, tree.GetChildItem(item), defaultKey, ids);
    }
}

Guard* Built()
{
    if (!g_guard) return nullptr;
    if (!g_guard->built) {
        // Set before the walk, so a question asked during it cannot start a second one.
        g_guard->built = true;
        AddIds(*g_guard->tree, g_guard->tree->GetRootItem(), VdmDefaultKey(), g_guard->ids);
    }
    return g_guard.get();
}

}  // namespace

// A scope opened inside another changes nothing: the outer one's tree, ids and refusals stay in
// force until the outer one ends.
VdmUidGuardScope::VdmUidGuardScope(const CTreeCtrl& baseTree) : m_owner(!g_guard)
{
    if (!m_owner) return;
    g_guard = std::make_unique<Guard>();
    g_guard->tree = &baseTree;
}

VdmUidGuardScope::~VdmUidGuardScope()
{
    if (m_owner) g_guard.reset();
}

BOOL VdmUidGuardActive() { return g_guard != nullptr; }

BOOL VdmBaseHoldsUniqueId(const CString& id)
{
    Guard* guard = Built();
    return guard && !id.IsEmpty() && guard->ids.count(id.str()) > 0;
}

BOOL VdmMayTakeUniqueId(const CString& current, const CString& wanted)
{
    Guard* guard = Built();
    if (!guard) return TRUE;
    if (current == wanted) {
        // The element may be new since the set was gathered, so the id it keeps is recorded too.
        if (!current.IsEmpty()) guard->ids.insert(current.str());
        return TRUE;
    }
    if (!wanted.IsEmpty() && guard->ids.count(wanted.str())) {
        if (!current.IsEmpty()) guard->ids.insert(current.str());
        ++guard->refusals;
        return FALSE;
    }
    // With "A" current and "B" free, "A" becomes available to others and "B" is taken; had "B"
    // been held, "A" would stay and the refusals rise by one.
    guard->ids.erase(current.str());
    if (!wanted.IsEmpty()) guard->ids.insert(wanted.str());
    return TRUE;
}

// The count goes with the owning scope, so it must be read before that ends.
int VdmUniqueIdRefusals() { return g_guard ? g_guard->refusals : 0; }
