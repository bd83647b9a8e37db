#pragma once
// The shipped mode carousel over the real leaderboard service and the fake
// backend, with the shipped deep-link tree in the actions context and a
// progression document the test sets before opening.
#include <memory>

#include "engine/content/Resources.h"
#include "ui/menus/leaderboards/LeaderboardScreensFixture.h"
#include "ui/menus/modemenu/ModeMenuScreen.h"
#include "ui/screens/framework/DeepLinkingHandler.h"

namespace ModeMenuTest {

using namespace LeaderboardScreensTest;
using Vitrel::UI::ModeMenuScreen;
using Vitrel::UI::ModeMenuScrollGrid;

class ModeMenu : public LeaderboardScreens {
protected:
    void SetUp() override {
        LeaderboardScreens::SetUp();
        deepLinks = Engine::Resources::Load<Vitrel::UI::Data::DeepLinkingHandler>("UI/Data/DeepLinkingHandler");
        ASSERT_NE(deepLinks, nullptr);
        actions->SetDeepLinkingHandler(deepLinks);
    }
    void TearDown() override {
        if (actions) actions->SetDeepLinkingHandler(nullptr);
        LeaderboardScreens::TearDown();
    }

    Vitrel::Gameplay::GameplayProgressionData& Saved() { return *scores.progression.ProgressionData; }

    // Opens the shipped menu and lets its strip settle on the chosen card.
    void OpenMenu() {
        menu = Open<ModeMenuScreen>("UI/Screens/ModeMenu/ModeMenu", "UI/Screens/ModeMenu/ModeMenuContent", content);
        ASSERT_NE(menu, nullptr) << log->Text();
        strip = menu->m_scrollGrid.get();
        ASSERT_NE(strip, nullptr);
        Settle();
    }
    // Until the strip rests and the preview has its answer.
    void Settle() {
        ASSERT_TRUE(StepUntil([this] {
            return !strip->m_scrollGrid->IsTweenScrolling() && strip->ActiveMiddleIndex() == strip->SelectedIndex() &&
                   !menu->PreviewLoading();
        }));
        Step(2);
    }
    std::string MessageText() {
        auto* text = menu->m_leaderboardText.get();
        if (!text->gameObject()->activeSelf()) return "<hidden>";
        return Base::Utf16ToUtf8(text->gameObject()->GetComponent<Corvane::UI::SmartText>()->text());
    }
    std::vector<std::string> PreviewRow(size_t i) {
        auto* row = menu->m_scoresItems.at(i).get();
        return {TextOf(row->m_rank), TextOf(row->m_name), TextOf(row->m_score)};
    }

    std::shared_ptr<Vitrel::UI::Data::DeepLinkingHandler> deepLinks;
    std::shared_ptr<Vitrel::UI::Data::Content::ModeMenuData> content;
    ModeMenuScreen* menu = nullptr;
    ModeMenuScrollGrid* strip = nullptr;
};

}  // namespace ModeMenuTest
