#pragma once
// The play HUD's score: counts up to every new total, names which total it
// shows (world or mode, swapped by the classic score view toggle) and shows
// the running combo while one lasts. Boss rush scores nothing: the element
// hides its texts there and listens to nothing.
#include <cstdint>
#include <memory>

#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/screens/hud/AHUDElement.h"

namespace Engine {
class Animation;
class MeshTextLabel;
class Tween;
}  // namespace Engine

namespace Vitrel::Gameplay {
class IScoreController;
class WorldController;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class VitrelLocaliseSmartText;

class HUDScoreUI final : public Engine::Cloneable<HUDScoreUI, AHUDElement> {
public:
    static constexpr const char* kModeTotalKey = "ENDSCREEN_MODE_SCORE_TOTAL";
    static constexpr const char* kWorldTotalKey = "ENDSCREEN_WORLD_SCORE_TOTAL";

    // The score shown now (-1 before anything was shown); the rival panel
    // measures its bar by it.
    int64_t CurrentScore() const { return m_currentTotalScore; }
    int64_t CurrentComboScore() const { return m_currentComboScore; }

    // Shows `score`, counting up to it when animated.
    void SetValue(int64_t score, bool animated);
    void OnScoreViewTypeChanged();
    void OnComboScoreAdded(int playerIndex, int64_t score);
    void OnComboEnded(int playerIndex);
    void ResetComboScoreTarget() { m_currentComboScoreTarget = 0; }
    // An authored button's action: the score view toggles (classic only).
    void OnToggleScoreClicked();

    static void RegisterContentType();

    Engine::Ref<VitrelLocaliseSmartText> m_scoreName;
    Engine::Ref<Engine::MeshTextLabel> m_scoreText;
    Engine::Ref<Engine::MeshTextLabel> m_comboScoreText;
    float m_tickAnimationDuration = 1.0f;
    Engine::Ease m_animationEaseMode = Engine::Ease::InCubic;
    Engine::Ref<Engine::Animation> m_scoreInAnimation;

protected:
    void OnInitialise(HUDMainCanvas* hudMain) override;
    void OnActivateElement() override;
    void OnDeactivateElement() override;

private:
    void SetComboValue(int64_t score);
    void OnTotalScoreChanged(int64_t score) { SetValue(score, true); }
    void OnBossObjectiveDies();
    void CaptionAnimation();
    // Counts `from` to `to` through `write`, bound to this element.
    std::shared_ptr<Engine::Tween> Count(int64_t* shown, int64_t to, void (HUDScoreUI::*write)(int64_t));
    void WriteScore(int64_t value);
    void WriteCombo(int64_t value);
    bool IsBossRush() const;
    bool IsClassic() const;

    Gameplay::WorldProgressController* m_worldProgressController = nullptr;
    Gameplay::IScoreController* m_scoreController = nullptr;
    Gameplay::WorldController* m_worldController = nullptr;
    int64_t m_currentTotalScore = -1;
    int64_t m_currentComboScore = -1;
    int64_t m_currentComboScoreTarget = -1;
    bool m_subscribed = false;
    std::shared_ptr<Engine::Tween> m_activeTotalScoreTween;
    std::shared_ptr<Engine::Tween> m_activeComboScoreTween;
    std::shared_ptr<Engine::Tween> m_activeComboShowTween;
    std::shared_ptr<Engine::Tween> m_activeScoreSwapShowTween;
};

}  // namespace Vitrel::UI
