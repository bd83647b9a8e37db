#pragma once
// One node of the authored tree of screen states the deep link walks: a
// screen id, the screen data it is opened with, and the states reachable
// from it.
#include <memory>
#include <vector>

#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Data {

class UIViewData;

struct UIStateNode {
    VitrelUIId UIID = VitrelUIId::Start;
    std::shared_ptr<UIViewData> UIData;
    std::vector<UIStateNode> SubStates;

    // Same id, and the entry's screen data is this node's very object.
    bool Matches(const Mirel::UI::UIStackEntry& entry) const;
};

}  // namespace Vitrel::UI::Data
