#pragma once
// The program-wide holder of the content of the screen on top and of the two
// pause flags: written by the screen manager, the pause and unpause actions
// and the unpause countdown; read by the focus rule.
#include <memory>

#include "input/IUIContentData.h"

namespace Vitrel::Input {

class UIContentDataHolder {
public:
    // Created on first use; lives for the process.
    static UIContentDataHolder& GetInstance();

    // The game is paused by the pause action.
    bool IsPaused = false;
    // The unpause countdown is showing.
    bool IsUnPausing = false;

    // Held weakly: content that has been unloaded reads as none.
    void SetUiContentData(const std::shared_ptr<IUIContentData>& content) { m_uiContentData = content; }
    std::shared_ptr<IUIContentData> UiContentData() const { return m_uiContentData.lock(); }
    void clearUiContentData() { m_uiContentData.reset(); }

private:
    std::weak_ptr<IUIContentData> m_uiContentData;
};

}  // namespace Vitrel::Input
