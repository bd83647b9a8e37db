/*
 * Turns one player's input variants into menu events, a direction and a last-used input kind. Each
 * Update reads the variants into one set of flags, fires the matching events, and only then passes
 * the most recently active variant to the tracker and stores the new direction. Held directions
 * and their time stamps persist between frames and drive the key repeat. The input kind is
 * refreshed at the end of an update, or on demand when it is stale.
 */
#include "input/UIInputProcessor.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "input/AppFocusListener.h"
#include "input/InputManager.h"

namespace Vitrel::Input {
namespace {

using E = UIInputProcessor::InvokeEvents;
constexpr float kAxisThreshold = 0.25f;

// The scene's focus listener when there is one, else the application's focus.
bool HasFocus() {
    if (AppFocusListener::Exists()) return AppFocusListener::Instance()->HasFocus();
    const Engine::Application* app = Engine::Application::Current();
    // Without an application object the input counts as focused.
    return !app || app->isFocused();
}

}  // namespace

UIInputProcessor::UIInputProcessor(Mirel::Common::IUpdateProvider& updateProvider,
                                   INativeInputController& nativeInputController, int playerIndex, ITimeController&)
    : m_inputType(playerIndex), m_playerIndex(playerIndex) {
    m_inputVariants.push_back(nativeInputController.GetInputVariant(playerIndex));
    for (E d : {E::PrevH, E::PrevV, E::NextH, E::NextV}) m_repeatTimeStamps[d] = 0.0f;
    m_update.Subscribe(updateProvider, Base::Action(this, &UIInputProcessor::Update));
    // Creates the player's registry entry, so lookups by player index find one from here on.
    InputManager::LastActiveInputType[playerIndex] = ActiveInputType::Pointer;
}


void UIInputProcessor::Update() {
    if (!m_isActive || !HasFocus()) return;
    // Taken before the tracker hears of this frame, so every variant is judged by the same kind.
    const ActiveInputType startType = m_inputType.Type();
    Engine::Vector2 sum;
    E flags{};
    IInputVariant* latest = nullptr;
    double latestTime = -1.0;
    for (IInputVariant* variant : m_inputVariants) {
        if (!variant) continue;
        // Compared ahead of the skip below, so a pad whose input is passed over can still become
        // the latest and reach the tracker. Starting from -1 lets a variant with time 0 qualify.
        if (variant->LastActiveTime() > latestTime) {
            latest = variant;
            latestTime = variant->LastActiveTime();
        }
        // A pointer user's first pad press only switches the player over.
        if (!HasFlag(startType, ActiveInputType::Controller) && variant->IsPhysicalController()) continue;
        sum = sum + Read(*variant, flags);
    }

    // Events fire in this order, not in bit order, and at most once a frame each even if several
    // variants raise the same flag.
    const std::pair<E, Base::Event<>*> order[] = {
        {E::PrevV, &PrevV},       {E::NextV, &NextV},   {E::NextH, &NextH},       {E::PrevH, &PrevH},
        {E::Restart, &Restart},   {E::Submit, &Submit}, {E::Cancel, &Cancel},     {E::Pause, &Pause},
        {E::Score, &Score},       {E::PageUp, &PageUp}, {E::PageDown, &PageDown}, {E::TabLeft, &TabLeft},
        {E::TabRight, &TabRight}, {E::Detail, &Detail}};
    // Escape cancels whatever the variants said, once per frame.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) flags |= E::Cancel;
    // Handlers run before the direction is stored, so Direction() still gives them the previous
    // frame's value.
    for (const auto& [flag, event] : order)
        if (HasFlag(flags, flag)) event->Invoke();

    if (latest) {
        m_inputType.Note(*latest, latestTime);
        m_activeInputVariant = latest;
    } else if (m_activeInputVariant) {
        m_inputType.Forget();
        m_activeInputVariant = nullptr;
    }
    // Only lengths above 1 are scaled down: (1, 1) becomes about (0.71, 0.71), while a slight tilt
    // keeps its size.
    m_direction = sum.sqrMagnitude() > 1.0f ? sum * (1.0f / sum.magnitude()) : sum;
    RefreshLastActiveInputType();
}

Engine::Vector2 UIInputProcessor::Read(IInputVariant& variant, E& flags) {
    const Engine::Vector2 axis = variant.InputUIAxisValue();
    // Only the larger component steers, and the other axis is released: (0.8, 0.3) is NextH alone.
    // A tie goes to the vertical branch, so an axis at rest releases all four directions.
    if (std::fabs(axis.x) > std::fabs(axis.y)) {
        Release(E::NextV);
        Release(E::PrevV);
        axis.x > kAxisThreshold ? AxisMovement(E::NextH, variant, flags) : Release(E::NextH);
        axis.x < -kAxisThreshold ? AxisMovement(E::PrevH, variant, flags) : Release(E::PrevH);
    } else {
        Release(E::NextH);
        Release(E::PrevH);
        // Up is previous.
        axis.y > kAxisThreshold ? AxisMovement(E::PrevV, variant, flags) : Release(E::PrevV);
        axis.y < -kAxisThreshold ? AxisMovement(E::NextV, variant, flags) : Release(E::NextV);
    }
    // Holds back the buttons only; the axis has already been handled.
    if (variant.AllowInputEvents()) {
        const std::pair<E, bool> buttons[] = {
            {E::Restart, variant.Restart()}, {E::Submit, variant.Submit()},     {E::Cancel, variant.Cancel()},
            {E::Pause, variant.UIPause()},   {E::Score, variant.Score()},       {E::PageUp, variant.PageUp()},
            {E::PageDown, variant.PageDown()}, {E::TabLeft, variant.TabLeft()}, {E::TabRight, variant.TabRight()},
            {E::Detail, variant.Detail()}};
        for (const auto& [flag, pressed] : buttons) {
            if (!pressed) continue;
            flags |= flag;
            m_activeInputVariant = &variant;
        }
    }
    return axis;
}

void UIInputProcessor::AxisMovement(E direction, IInputVariant& variant, E& flags) {
    const float now = Engine::Time::unscaledTime();
    if (!HasFlag(m_heldDirections, direction)) {
        m_heldDirections |= direction;
        flags |= direction;
        m_activeInputVariant = &variant;
        // The stamp lies in the future and the repeat test adds REPEAT_TIME to it. A push at 10.0
        // fires at once, stores 10.2 and repeats only after 10.4; from then on the gap is just
        // over 0.2 seconds.
        m_repeatTimeStamps[direction] = now + INITIAL_DELAY;
    } else if (now > m_repeatTimeStamps[direction] + REPEAT_TIME) {
        flags |= direction;
        m_activeInputVariant = &variant;
        m_repeatTimeStamps[direction] = now;
    }
}

// With the bit cleared the next push counts as new and fires at once, so the old time stamp needs
// no reset.
void UIInputProcessor::Release(E direction) { m_heldDirections &= ~direction; }

ActiveInputType UIInputProcessor::LastActiveInputType() {
    if (m_inputType.IsStale()) RefreshLastActiveInputType();
    return m_inputType.Type();
}

void UIInputProcessor::RefreshLastActiveInputType() {
    // Listeners hear of changes only, but they may be called from within LastActiveInputType() as
    // well as from Update.
    if (m_inputType.Refresh()) OnActiveInputTypeChanged.Invoke(m_inputType.Type());
}

}  // namespace Vitrel::Input
