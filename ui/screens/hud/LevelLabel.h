#pragma once
// The first-generation HUD's banner: a slider that comes in behind a main
// line and an optional sub line, with a swipe sound on each slide. It
// previews each level (world name and flavour, then the level title, or the
// world name alone in the endless-like modes) and starts play when the
// preview ends; it also shows short messages and the two game-over
// sequences. Every step is a delay from the call in scaled game time, so a
// pause holds it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "localisation/IRxLocale.h"
#include "shell/visuals/DelaysHandler.h"

namespace Vitrel::Audio {
class AudioControllerProvider;
}

namespace Vitrel::Gameplay {
class AppearFadeAnim;
namespace Levels {
class WorldProgressController;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {
class LocalizedTextLabel;
namespace Actions {
class UIActionsContext;
}
}  // namespace Vitrel::UI

namespace Vitrel::Resources {

class LevelLabel final : public Engine::Cloneable<LevelLabel> {
public:
    using Locale = std::shared_ptr<Mirel::Localization::IRxLocale>;

    // A text line and the animations that bring it in and fade it.
    class AnimatedLabel {
    public:
        AnimatedLabel() = default;
        AnimatedLabel(UI::LocalizedTextLabel* label, std::vector<Gameplay::AppearFadeAnim*> animations);
        void Show(const Locale& locale) { Show(locale, ""); }
        void Show(const Locale& locale, const std::string& addition);
        void Hide();
        void SetLocaleText(const Locale& locale, const std::string& addition);

    private:
        Engine::Ref<UI::LocalizedTextLabel> m_label;
        std::vector<Engine::Ref<Gameplay::AppearFadeAnim>> m_animations;
    };

    LevelLabel() = default;
    LevelLabel(const LevelLabel& other);

    void Init(Gameplay::Levels::WorldProgressController* progressController,
              std::shared_ptr<UI::Actions::UIActionsContext> context);
    // Starts the level's preview unless one runs.
    void TryShowPreview();
    void ShowMessage(const std::string& localeKey, float delay);
    // The lengths of the sequences in seconds.
    float ShowGameOverLivesLost(const std::string& livesLostLocalKey);
    float ShowGameOverScores(const std::string& livesLostLocalKey, const std::string& scoreLocalKey, int64_t scores);
    void HideGameOverScores(bool immediately);
    void RunDelayed(float delay, std::function<void()> action);

    void ShowSlider(float delay);
    void HideSlider(float delay);
    void ShowMainLabelMessage(float delay, const std::string& key, const std::string& addition);
    void HideMainLabel(float delay);
    void ShowSublabelMessage(float delay, const std::string& key);
    void HideSublabel(float delay);

    bool IsPlaying() const { return _isPlaying; }

    void OnDestroy() override;

    static void RegisterContentType();

    Base::Event<> GameOverShowed;
    Base::Event<> GameOverHided;
    Base::Event<> MessageHided;

    Engine::Ref<Gameplay::AppearFadeAnim> _sliderAnim;
    Engine::Ref<Gameplay::AppearFadeAnim> _mainLabelTextAnim;
    Engine::Ref<UI::LocalizedTextLabel> _mainLabelText;
    Engine::Ref<Gameplay::AppearFadeAnim> _sublabelTextAnim;
    Engine::Ref<Gameplay::AppearFadeAnim> _sublabelImageAnim;
    Engine::Ref<UI::LocalizedTextLabel> _sublabelText;
    std::shared_ptr<Audio::AudioControllerProvider> _audioProvider;

private:
    void WorldPreview(const std::string& nameKey, const std::string& flavourKey);
    void LevelPreview();
    void ModePreview();
    void OneTextSlider(const std::string& key, float delay);
    void LivesLost(const std::string& key);
    void PlaySwipe();
    Locale Localize(const std::string& key) const;

    AnimatedLabel _mainLabel;
    AnimatedLabel _sublabel;
    std::shared_ptr<UI::Actions::UIActionsContext> _context;
    Gameplay::Levels::WorldProgressController* _progressController = nullptr;
    std::optional<DelaysHandler> _delaysHandler;
    Gameplay::GameMode _gameMode = Gameplay::GameMode::Classic;
    bool _isPlaying = false;
};

}  // namespace Vitrel::Resources
