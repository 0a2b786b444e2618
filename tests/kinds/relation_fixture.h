// The class fixture with what the relation, association and use-case tests add: a subtree with
// the images and kinds of its items.
#pragma once

#include "kinds/logical/vdmassociation.h"
#include "kinds/logical/vdmhasrelationship.h"
#include "kinds/logical/vdminheritrelation.h"
#include "kinds/logical/vdmrole.h"
#include "kinds/logical/vdmusecase.h"
#include "kinds/logical/vdmusesrelation.h"
#include "tests/kinds/class_fixture.h"
#include "vemo/vemo_relation.h"

namespace classtest {

class RelationModels : public ClassModels {
protected:
    // The subtree below path as lines "DEPTH IMAGE KIND TEXT", depth counted from path.
    std::vector<std::string> Items(const CTreeCtrl& tree, const std::string& path)
    {
        return KindLinesBelow(tree, Find(tree, path));
    }

    // The wrapper of a side's item.
    VdmAutoWrapper& Element(CTreeCtrl& tree, const std::string& path) { return *BridgeOf(tree, Find(tree, path))->m_base; }
};

}  // namespace classtest
