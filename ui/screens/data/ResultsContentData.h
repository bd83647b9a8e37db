#pragma once
// One variant of the results screen (success or continue, by mode and
// outcome): its header key, which labels its two main buttons carry and
// which extra buttons it shows. The button names' action sets say what each
// press does.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/screens/data/GenericContentData.h"

namespace Vitrel::UI::Data::Content {

class ResultsContentData : public GenericContentData {
public:
    enum class LeftButton : int32_t { RestartWorld = 0, MainMenu = 1, RestartMode = 2 };
    enum class RightButton : int32_t { Continue = 0, Retry = 1, RestartWorld = 2, RestartMode = 3, Credits = 4 };

    const std::string& HeaderStringKey() const { return m_headerStringKey; }
    LeftButton LeftBtn() const { return m_leftBtn; }
    RightButton RightBtn() const { return m_rightButton; }
    bool InfoButton() const { return m_infoButton; }
    bool LeaderboardsButton() const { return m_leaderBoardsButton; }
    bool Success() const { return m_success; }
    const std::shared_ptr<Actions::UIActionsContext>& Context() const { return _uiContext; }

    static void RegisterContentType();

private:
    std::string m_headerStringKey;
    LeftButton m_leftBtn = LeftButton::MainMenu;
    RightButton m_rightButton = RightButton::Continue;
    bool m_infoButton = false;
    bool m_leaderBoardsButton = false;
    bool m_success = false;
};

}  // namespace Vitrel::UI::Data::Content
