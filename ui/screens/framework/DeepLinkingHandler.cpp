/*
 * Moves the live screen stack to the story node of an authored tree. FindPath gives the way from
 * the target up to the root, the live stack is mapped onto tree nodes from the root down, and the
 * two are joined at their deepest common node by pops followed by pushes. StartHandlingDeeplink
 * has to supply the manager first. Nothing is popped or pushed unless both the target and the
 * whole live stack are found in the tree.
 */
#include "ui/screens/framework/DeepLinkingHandler.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/ComponentType.h"
#include "engine/runtime/GameObject.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIControllerBase.h"
#include "ui/screens/framework/UIViewData.h"

namespace Vitrel::UI::Data {

using Corvane::Core::Log;
using Mirel::UI::UIStackEntry;

namespace {
// How a stack entry's screen reads in the log: "Object (Class)", or null.
std::string Describe(const Mirel::UI::UIControllerBase* controller) {
    // Null is answered first because the object name and the class both need a live controller;
    // typeid of the dereferenced pointer names the concrete class.
    if (!controller) return "null";
    return controller->gameObject()->name() + " (" + Engine::ComponentType::Demangle(typeid(*controller)) + ")";
}
}  // namespace

bool UIStateNode::Matches(const UIStackEntry& entry) const {
    return UIIdConverter::ToEnum(entry.Id) == UIID &&
           entry.ScreenData.get() == static_cast<const Mirel::UI::Data::IUIScreenData*>(UIData.get());
}

bool DeepLinkingHandler::StartHandlingDeeplink(Mirel::UI::IUIManager* uiManager) {
    if (m_uiManager) Log::Error(LogID::UI(), "StartHandlingDeeplink called more than once!");
    else m_uiManager = uiManager;
    return false;
}

bool DeepLinkingHandler::FindPath(const UIStateNode& node, std::vector<const UIStateNode*>& path) const {
    bool found = node.UIID == m_storyNodeID && node.UIData == m_storyNodeUIData;
    for (size_t i = 0; !found && i < node.SubStates.size(); ++i) found = FindPath(node.SubStates[i], path);
    // Nodes are added as the recursion unwinds: for root, A, story the path is [story, A, root].
    // The search stops at the first match, depth first, and a failed search adds nothing.
    if (found) path.push_back(&node);
    return found;
}

bool DeepLinkingHandler::TryDeeplinkToStoryMode() {
    std::vector<const UIStateNode*> target;
    if (!FindPath(m_root, target)) {
        Log::Error(LogID::UI(), "Can't find story mode node!");
        return false;
    }
    if (!m_uiManager) {
        Log::Error(LogID::UI(), "Deep link requested before StartHandlingDeeplink");
        return false;
    }

    std::vector<UIStackEntry> live;
    m_uiManager->GetCurrentUIStack(live);

    // The tree node of each live entry, bottom first.
    std::vector<const UIStateNode*> mapped;
    const UIStateNode* node = nullptr;
    for (const UIStackEntry& entry : live) {
        const UIStateNode* next = nullptr;
        if (!node) {
            // The bottom live entry has to be the tree's root; each later entry is looked for only
            // among the children of the node before it.
            if (m_root.Matches(entry)) next = &m_root;
        } else {
            for (const UIStateNode& child : node->SubStates)
                if (child.Matches(entry)) {
                    next = &child;
                    break;
                }
        }
        if (!next) {
            // One unmatched entry discards the whole mapping, so a partly matching stack is
            // treated as not found, the same as an empty one.
            mapped.clear();
            break;
        }
        mapped.push_back(next);
        node = next;
    }
    if (mapped.empty()) {
        std::string lines;
        for (const UIStackEntry& entry : live)
            lines += Base::Format("{0} - {1}\n", ToString(UIIdConverter::ToEnum(entry.Id)), Describe(entry.Controller));
        Log::Error(LogID::UI(), "Can't find current UI state node!\n{0}", lines);
        return false;
    }

    // From the current screen back towards the root: the first node on the
    // target's path is the common ancestor; the path below it is stacked.
    for (auto at = mapped.rbegin(); at != mapped.rend(); ++at) {
        // Both lists point into m_root, so nodes compare by address, and both contain the root, so
        // a common node is always found. With live root, A, B and target [story, C, A, root], B is
        // popped and A is found at position 2.
        auto onPath = std::find(target.begin(), target.end(), *at);
        if (onPath == target.end()) {
            m_uiManager->Pop();
            continue;
        }
        // Counts down from just above the common node to the target at 0: in that example C is
        // pushed unshown with k = 1, then story is shown with k = 0. If the common node is the
        // target itself, nothing is pushed.
        for (auto k = onPath - target.begin(); k-- > 0;) {
            const UIStateNode& step = *target[static_cast<size_t>(k)];
            m_uiManager->Push(UIIdConverter::ToId(step.UIID), step.UIData, k != 0);
        }
        break;
    }
    OnDeeplinkingCompleted.Invoke();
    return true;
}

void DeepLinkingHandler::Register() {
    Engine::ContentType<UIStateNode>("Vitrel.UI.Data.UIStateNode")
        .Field("UIID", &UIStateNode::UIID)
        .Field("UIData", &UIStateNode::UIData)
        .Field("SubStates", &UIStateNode::SubStates);
    Engine::ContentType<DeepLinkingHandler>("Vitrel.UI.Data.DeepLinkingHandler")
        .Field("m_root", &DeepLinkingHandler::m_root)
        .Field("m_storyNodeID", &DeepLinkingHandler::m_storyNodeID)
        .Field("m_storyNodeUIData", &DeepLinkingHandler::m_storyNodeUIData);
}

}  // namespace Vitrel::UI::Data
