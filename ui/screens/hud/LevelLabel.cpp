/*
 * Runs the banner as steps queued on one delay scheduler. Init binds a world and must come first,
 * because until then RunDelayed drops what it is given. The small Show and Hide methods each queue
 * one step, and the preview, message and game-over sequences are built from them by giving every
 * step its delay from the same moment. _isPlaying guards only the previews, whose end clears it
 * and starts play; messages and game-over sequences neither test nor set it.
 */
#include "ui/screens/hud/LevelLabel.h"

#include "engine/content/ContentType.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/AppearFadeAnim.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/audio/IAudioController.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/hud/LocalizedTextLabel.h"

namespace Vitrel::Resources {

LevelLabel::AnimatedLabel::AnimatedLabel(UI::LocalizedTextLabel* label,
                                         std::vector<Gameplay::AppearFadeAnim*> animations)
    : m_label(label) {
    for (auto* animation : animations) m_animations.emplace_back(animation);
}

void LevelLabel::AnimatedLabel::Show(const Locale& locale, const std::string& addition) {
    SetLocaleText(locale, addition);
    for (const auto& animation : m_animations)
        if (animation) animation->Appear();
}

void LevelLabel::AnimatedLabel::Hide() {
    for (const auto& animation : m_animations)
        if (animation) animation->Fade();
}

void LevelLabel::AnimatedLabel::SetLocaleText(const Locale& locale, const std::string& addition) {
    if (m_label) m_label->SetText(locale, addition);
}

// The run-time state (handlers, delays, the bound world) is not copied.
LevelLabel::LevelLabel(const LevelLabel& other)
    : Engine::Cloneable<LevelLabel>(other),
      _sliderAnim(other._sliderAnim),
      _mainLabelTextAnim(other._mainLabelTextAnim),
      _mainLabelText(other._mainLabelText),
      _sublabelTextAnim(other._sublabelTextAnim),
      _sublabelImageAnim(other._sublabelImageAnim),
      _sublabelText(other._sublabelText),
      _audioProvider(other._audioProvider) {}

// Can be called again for another world: the old scheduler is destroyed and replaced, and
// _isPlaying is cleared so that a preview cut short does not block the next one.
void LevelLabel::Init(Gameplay::Levels::WorldProgressController* progressController,
                      std::shared_ptr<UI::Actions::UIActionsContext> context) {
    if (_delaysHandler) _delaysHandler->Destroy();
    _delaysHandler.emplace(this);
    _context = std::move(context);
    _mainLabel = AnimatedLabel(_mainLabelText.get(), {_mainLabelTextAnim.get()});
    _sublabel = AnimatedLabel(_sublabelText.get(), {_sublabelTextAnim.get(), _sublabelImageAnim.get()});
    _progressController = progressController;
    const Gameplay::WorldData* world = progressController ? progressController->CurrentWorldData() : nullptr;
    _gameMode = world ? world->GameMode() : Gameplay::GameMode::Classic;
    _isPlaying = false;
}

LevelLabel::Locale LevelLabel::Localize(const std::string& key) const {
    return UI::Actions::UIActionsContext::Localize(_context.get(), key);
}

void LevelLabel::RunDelayed(float delay, std::function<void()> action) {
    // Not initialised: nothing can be scheduled, and nothing was asked to be.
    if (!_delaysHandler) return;
    _delaysHandler->SetCoroutine(std::move(action), delay);
}

void LevelLabel::PlaySwipe() {
    if (Audio::IAudioController* audio = _audioProvider ? _audioProvider->Controller() : nullptr)
        audio->Play(Audio::AudioId::UITextSwipeIn, false, 1.0f);
}

void LevelLabel::ShowSlider(float delay) {
    RunDelayed(delay, [this] {
        if (_sliderAnim) _sliderAnim->Appear();
        PlaySwipe();
    });
}

void LevelLabel::HideSlider(float delay) {
    RunDelayed(delay, [this] {
        if (_sliderAnim) _sliderAnim->Fade();
        PlaySwipe();
    });
}

void LevelLabel::ShowMainLabelMessage(float delay, const std::string& key, const std::string& addition) {
    // The strings are captured by value, since the caller's may be gone when the step runs; the
    // key is looked up only then.
    RunDelayed(delay, [this, key, addition] { _mainLabel.Show(Localize(key), addition); });
}

void LevelLabel::HideMainLabel(float delay) {
    RunDelayed(delay, [this] { _mainLabel.Hide(); });
}

void LevelLabel::ShowSublabelMessage(float delay, const std::string& key) {
    RunDelayed(delay, [this, key] { _sublabel.Show(Localize(key)); });
}

void LevelLabel::HideSublabel(float delay) {
    RunDelayed(delay, [this] { _sublabel.Hide(); });
}

void LevelLabel::TryShowPreview() {
    if (_isPlaying || !_progressController) return;
    const Gameplay::WorldData* world = _progressController->CurrentWorldData();
    if (!world) return;
    // Set only after the world check, so a refused call leaves the label free to try again.
    _isPlaying = true;
    switch (_gameMode) {
        case Gameplay::GameMode::Classic:
        case Gameplay::GameMode::Bonus:
        case Gameplay::GameMode::BossRush:
            // Only the first level of a world shows the world's name ahead of its own title, and
            // only Classic adds the flavour line.
            if (_progressController->LevelIndex() == 0)
                WorldPreview(world->WorldName(),
                             _gameMode == Gameplay::GameMode::Classic ? world->FlavourText() : std::string());
            else
                LevelPreview();
            break;
        default: ModePreview(); break;
    }
}

// Name and flavour come in at 2 s, the name fades at 3 and the slider leaves at 4. LevelPreview
// starts at 5 and counts from there: slider at 5, title from 6 to 8, slider out at 9, play at 10.
// The flavour line thus stays through the title and fades with it at 8.
void LevelLabel::WorldPreview(const std::string& nameKey, const std::string& flavourKey) {
    ShowSlider(0);
    ShowMainLabelMessage(2, nameKey, "");
    if (!flavourKey.empty()) ShowSublabelMessage(2, flavourKey);
    HideMainLabel(3);
    HideSlider(4);
    RunDelayed(5, [this] { LevelPreview(); });
    if (!flavourKey.empty()) HideSublabel(8);
}

void LevelLabel::LevelPreview() {
    const auto& level = _progressController ? _progressController->CurrentLevelData() : nullptr;
    // A missing level gives an empty key, but the sequence still runs because its end is what
    // starts play.
    OneTextSlider(level ? level->Title() : std::string(), 0);
}

void LevelLabel::ModePreview() {
    const Gameplay::WorldData* world = _progressController ? _progressController->CurrentWorldData() : nullptr;
    OneTextSlider(world ? world->WorldName() : std::string(), 2);
}

void LevelLabel::OneTextSlider(const std::string& key, float delay) {
    ShowMessage(key, delay);
    // Due when ShowMessage ends, so the 5 has to match its last step. The flag is cleared before
    // StartGameplay so that a preview asked for during that call is not refused.
    RunDelayed(delay + 5, [this] {
        _isPlaying = false;
        if (_progressController) _progressController->StartGameplay();
    });
}

void LevelLabel::ShowMessage(const std::string& localeKey, float delay) {
    ShowSlider(delay);
    ShowMainLabelMessage(delay + 1, localeKey, "");
    HideMainLabel(delay + 3);
    HideSlider(delay + 4);
    // Previews go through here too, so listeners also hear MessageHided at the end of a preview.
    RunDelayed(delay + 5, [this] { MessageHided.Invoke(); });
}

void LevelLabel::LivesLost(const std::string& key) {
    ShowSlider(0);
    ShowMainLabelMessage(1, key, "");
    HideMainLabel(3);
    HideSlider(4);
}

float LevelLabel::ShowGameOverLivesLost(const std::string& livesLostLocalKey) {
    LivesLost(livesLostLocalKey);
    // Fires as the slider starts to leave; the returned length has to stay equal to this delay.
    RunDelayed(4, [this] { GameOverShowed.Invoke(); });
    return 4;
}

float LevelLabel::ShowGameOverScores(const std::string& livesLostLocalKey, const std::string& scoreLocalKey,
                                     int64_t scores) {
    LivesLost(livesLostLocalKey);
    // The lives message takes seconds 0 to 4, so the slider returns at 5, the score shows at 6 and
    // the event fires at 7. Nothing here hides the score: the banner stays until
    // HideGameOverScores.
    ShowSlider(5);
    ShowMainLabelMessage(6, scoreLocalKey, UI::VitrelFormatter::ToCommaSeparatedThousands(scores));
    RunDelayed(7, [this] { GameOverShowed.Invoke(); });
    return 7;
}

void LevelLabel::HideGameOverScores(bool immediately) {
    HideMainLabel(0);
    if (immediately) {
        HideSlider(0);
        RunDelayed(0, [this] { GameOverHided.Invoke(); });
    } else {
        HideSlider(1);
        RunDelayed(2, [this] { GameOverHided.Invoke(); });
    }
}

void LevelLabel::OnDestroy() {
    // Queued steps hold a bare this, so none may run once the label is gone.
    if (_delaysHandler) _delaysHandler->Destroy();
    MessageHided.Clear();
}

void LevelLabel::RegisterContentType() {
    // A new authored field goes here and in the copy constructor, which lists its members by hand.
    Engine::ContentType<LevelLabel>("Vitrel.Resources.LevelLabel")
        .Field("_sliderAnim", &LevelLabel::_sliderAnim)
        .Field("_mainLabelTextAnim", &LevelLabel::_mainLabelTextAnim)
        .Field("_mainLabelText", &LevelLabel::_mainLabelText)
        .Field("_sublabelTextAnim", &LevelLabel::_sublabelTextAnim)
        .Field("_sublabelImageAnim", &LevelLabel::_sublabelImageAnim)
        .Field("_sublabelText", &LevelLabel::_sublabelText)
        .Field("_audioProvider", &LevelLabel::_audioProvider);
}

}  // namespace Vitrel::Resources
