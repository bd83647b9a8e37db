#pragma once
// Jumps the screen stack to the story node of the authored tree of screen
// states: from the current screen it goes back to the deepest screen it
// shares with the path to the target, then stacks the screens down to the
// target, making only the target itself.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "shell/startup/ServiceContracts.h"
#include "ui/screens/framework/UIStateNode.h"

namespace Mirel::UI {
class IUIManager;
}

namespace Vitrel::UI::Data {

class DeepLinkingHandler final : public Engine::DataAsset, public ::Vitrel::IDeepLinkingHandler {
public:
    // Raised after a successful deep link.
    Base::Event<> OnDeeplinkingCompleted;

    // Keeps the first manager; a second call is logged. Always false.
    bool StartHandlingDeeplink(Mirel::UI::IUIManager* uiManager);
    void OnGotoStoryMode() { TryDeeplinkToStoryMode(); }
    // False, logged, when the tree has no story node or the live stack does
    // not map onto the tree.
    bool TryDeeplinkToStoryMode();

    static void Register();

private:
    // The path from the node matching id and data up to the root, target
    // first; empty when no node matches.
    bool FindPath(const UIStateNode& node, std::vector<const UIStateNode*>& path) const;

    UIStateNode m_root;
    VitrelUIId m_storyNodeID = VitrelUIId::Play;
    std::shared_ptr<UIViewData> m_storyNodeUIData;
    Mirel::UI::IUIManager* m_uiManager = nullptr;
};

}  // namespace Vitrel::UI::Data
