/*
 * Turns a player's device readings into values and commands for play. Update runs on the
 * provider's tick: it reads each variant, then notes the most recently used one in the tracker and
 * announces a change of device kind. Read masks locked inputs, drops variants of another input
 * type than the current one, publishes the values and then raises the commands. Nothing is read
 * until SetActive(true).
 */
#include "input/GameInputProcessor.h"

#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"
#include "input/InputManager.h"
#include "input/OnScreenOverridableStickRelative.h"

namespace Vitrel::Input {
namespace {

using Lock = Tutorial::VitrelTutorialSwitches::InputLockFlags;
bool Unlocked(Lock input) { return Tutorial::VitrelTutorialSwitches::IsInputUnlocked(input); }

}  // namespace

GameInputProcessor::GameInputProcessor(Mirel::Common::IUpdateProvider& updateProvider, IUIInput* uiInput,
                                       ITimeController& timeController, int playerIndex,
                                       INativeInputController& nativeInputController)
    : m_uiInput(uiInput),
      m_timeController(timeController),
      m_playerIndex(playerIndex),
      m_inputType(playerIndex) {
    m_inputVariants.push_back(nativeInputController.GetInputVariant(playerIndex));
    m_update.Subscribe(updateProvider, Base::Action(this, &GameInputProcessor::Update));
}


void GameInputProcessor::Update() {
    if (!m_isActive) return;
    IInputVariant* latest = nullptr;
    // GenericPlayerInput reports -1 when it has no device, and the strict comparison below keeps
    // such a variant from being chosen.
    double latestTime = -1.0;
    for (IInputVariant* variant : m_inputVariants) {
        if (!variant) continue;
        if (variant->LastActiveTime() > latestTime) {
            latest = variant;
            latestTime = variant->LastActiveTime();
        }
        Read(*variant);
    }
    if (latest) {
        m_inputType.Note(*latest, latestTime);
        m_activeInputVariant = latest;
    }
    // Runs even when LastActiveInputType already decided this frame, since that call may have used
    // older stamps.
    RefreshLastActiveInputType();
}

void GameInputProcessor::Read(IInputVariant& variant) {
    const Engine::Vector2 pointer =
        variant.InputMouseDeltaValue() + OnScreenOverridableStickRelative::CurrentRelativeMovementInput;
    const Engine::Vector2 axis = variant.InputAxisValue();
    // Locked inputs read as untouched, so they do not count as input either.
    const float gust = Unlocked(Lock::Gust) ? variant.Gust() : 0.0f;
    const float vortex = Unlocked(Lock::Vortex) ? variant.Vortex() : 0.0f;
    const bool shield = Unlocked(Lock::Shield) && variant.Shield();
    const bool launchBall = Unlocked(Lock::LaunchBall) && variant.LaunchBall();
    const bool shardStorm = Unlocked(Lock::ShardStorm) && variant.ShardStorm();
    const bool score = variant.Score();
    const bool pause = variant.Pause();

    const bool nonZero = shield || gust != 0.0f || (axis + pointer).sqrMagnitude() != 0.0f || vortex != 0.0f || score ||
                         pause || launchBall || shardStorm;
    // A non-zero reading makes this variant's type current, and only the current type publishes.
    // Zero readings of that type still pass, which is how a released shield or gust returns to
    // rest. Before the first input the type is Undefined.
    if (nonZero) m_currentInputType = variant.InputType();
    if (variant.InputType() != m_currentInputType) return;

    // At scale 0 nothing moves: movement reads zero rather than infinite.
    const float timeScale = m_timeController.GetScale();
    // At scale 0.5 the factor is 2, so a pointer delta of 3 is published as 6 to offset the slowed
    // time.
    const float scale = timeScale > Engine::Mathf::Epsilon ? 1.0f / timeScale : 0.0f;
    m_inputMouseDelta.SetValue(pointer * scale);
    m_inputAxis.SetValue(axis * scale);
    m_gust.SetValue(gust);
    m_vortex.SetValue(vortex);
    m_score.SetValue(score);
    m_shield.SetValue(shield);

    // The values are already set here, so a command's handler sees this frame's readings.
    if (!variant.AllowInputEvents()) return;
    if (pause) SetPause();
    if (score) m_scoreAction.Invoke();
    if (launchBall) m_launchBall.Invoke();
    if (shardStorm) m_shardStorm.Invoke();
}

ActiveInputType GameInputProcessor::LastActiveInputType() {
    if (m_inputType.IsStale()) RefreshLastActiveInputType();
    return m_inputType.Type();
}

void GameInputProcessor::RefreshLastActiveInputType() {
    if (m_inputType.Refresh()) m_onActiveInputTypeChanged.Invoke(m_inputType.Type());
}

void GameInputProcessor::SetActive(bool active) {
    // Update publishes nothing while inactive, so a shield or gust held at this moment would
    // otherwise stay set.
    if (!active) {
        m_inputAxis.SetValue(Engine::Vector2());
        m_gust.SetValue(0.0f);
        m_vortex.SetValue(0.0f);
        m_score.SetValue(false);
        m_shield.SetValue(false);
    }
    m_isActive = active;
}

void GameInputProcessor::SetPause() {
    Pause.Invoke();
    if (m_uiInput) m_uiInput->PauseAction();
}

}  // namespace Vitrel::Input
