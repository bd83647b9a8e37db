#pragma once
// The leaderboard viewer: one board and one filter at a time. The tabs (the
// tab inputs and on-screen tabs) step the board, a submit with nothing
// selected toggles the filter, and the board's picture cross-fades on every
// step. The list below is LeaderboardsScrollGrid.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/audio/AudioEventId.h"
#include "ui/menus/leaderboards/LeaderboardsScrollGrid.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/LeaderboardsMenuData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class LeaderboardsScreen final
    : public Engine::Cloneable<LeaderboardsScreen, AGenericScreen<Data::Content::LeaderboardsMenuData>> {
public:
    // Seconds of the picture cross-fade: the old one out, the new one in.
    static constexpr float kFlavourFadeOut = 0.5f;
    static constexpr float kFlavourFadeIn = 1.0f;
    // The submit names of the on-screen tabs and filter button.
    static constexpr const char* kPrevBoardAction = "PrevBoard";
    static constexpr const char* kNextBoardAction = "NextBoard";
    static constexpr const char* kFilterAction = "Filter";

    // Authored.
    Engine::Ref<VitrelLocaliseSmartText> m_boardTypeLabel;
    Engine::Ref<VitrelLocaliseSmartText> m_filterLabel;
    Engine::Ref<Engine::UI::Image> m_flavourImage;
    Engine::Ref<Engine::UI::Image> m_flavourImage2;
    // The board pictures by board value.
    std::vector<std::shared_ptr<Engine::Sprite>> m_flavours;
    Engine::Ref<Components::Hint> m_filterHint;
    Engine::Ref<Components::Hint> m_backHint;
    Engine::Ref<LeaderboardsScrollGrid> m_leaderboardsScrollGrid;
    Audio::AudioEventId m_scrollAudio = Audio::AudioEventId::UIButtonMove;
    Audio::AudioEventId m_filterToggleAudio = Audio::AudioEventId::UIButtonPress;

    LeaderboardsScreen() = default;
    LeaderboardsScreen(const LeaderboardsScreen& other);

    // Public so that on-screen tabs and buttons can call them. In a
    // right-to-left language the tabs step the other way.
    void PrevBoardType();
    void NextBoardType();
    void PrevFilterType();
    void NextFilterType();
    void BackOutFromScreen() { OnCancel(); }

    void UpdateBoardTypeLabel();
    void UpdateFilterLabel();

    void Update() override;
    void OnDestroy() override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::LeaderboardsMenuData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    void OnDisposing() override;
    void DoAction(const std::string& actionName) override;

private:
    void PlaySound(Audio::AudioEventId id) const;
    void RunSubmitActions() const;
    bool RightToLeft() const;
    std::shared_ptr<Engine::Sprite> FlavourOf(Gameplay::ScoresSection board) const;
    void FadeFlavour(Engine::UI::Image& image, float to, float seconds, std::shared_ptr<Engine::Tween>& tween);

    IUIInput* m_playerOneInput = nullptr;
    std::shared_ptr<Engine::Tween> m_flavourTween;
    std::shared_ptr<Engine::Tween> m_flavourTween2;
};

}  // namespace Vitrel::UI
