// The list's input and edges: keyboard focus among the list and the four
// buttons, analogue scrolling, and the pinned copies of the player's row.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "ui/menus/leaderboards/LeaderboardsScrollGrid.h"

namespace Vitrel::UI {

// A missing entry counts as no keyboard, and Keyboard may be one of several flags set.
bool LeaderboardsScrollGrid::KeyboardInput() {
    auto last = Input::InputManager::LastActiveInputType.find(0);
    return last != Input::InputManager::LastActiveInputType.end() && HasFlag(last->second, ActiveInputType::Keyboard);
}

// Without an event system the list counts as focused, so the stick can still scroll it.
bool LeaderboardsScrollGrid::GridSelected() const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    return !events || !events->currentSelectedGameObject();
}

bool LeaderboardsScrollGrid::IsSelected(const Engine::Ref<Engine::GameObject>& button) const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    // Without the null test an unset button would equal an empty selection and pass for selected.
    return events && button.get() && events->currentSelectedGameObject() == button.get();
}

void LeaderboardsScrollGrid::MoveFocus(Engine::GameObject* to) {
    if (Engine::EventSystem* events = Engine::EventSystem::current()) events->SetSelectedGameObject(to);
    // Asked after the selection has changed, so the frame follows the new focus.
    if (Engine::GameObject* frame = m_gridSelectedState.get()) frame->SetActive(GridSelected());
}

bool LeaderboardsScrollGrid::MoveFocusFrom(FocusMove direction) {
    if (!KeyboardInput()) return false;
    using Button = Engine::Ref<Engine::GameObject> LeaderboardsScrollGrid::*;
    // A null member stands for the list itself.
    struct Move {
        Button from;
        FocusMove direction;
        Button to;
    };
    using G = LeaderboardsScrollGrid;
    // From the left tab, Down leads to m_back, Right from there to m_filter, and Up to the right
    // tab. Pairs not listed, such as Up from the list, leave the focus alone and return false.
    static constexpr Move kMoves[] = {
        {nullptr, FocusMove::Left, &G::m_leftTab},   {&G::m_rightTab, FocusMove::Left, nullptr},
        {&G::m_filter, FocusMove::Left, &G::m_back}, {nullptr, FocusMove::Right, &G::m_rightTab},
        {&G::m_leftTab, FocusMove::Right, nullptr},  {&G::m_back, FocusMove::Right, &G::m_filter},
        {&G::m_leftTab, FocusMove::Down, &G::m_back}, {&G::m_rightTab, FocusMove::Down, &G::m_filter},
        {&G::m_back, FocusMove::Up, &G::m_leftTab},  {&G::m_filter, FocusMove::Up, &G::m_rightTab},
    };
    const bool list = GridSelected();
    for (const Move& move : kMoves) {
        if (move.direction != direction || !(move.from ? IsSelected(this->*move.from) : list)) continue;
        MoveFocus(move.to ? (this->*move.to).get() : nullptr);
        return true;
    }
    return false;
}

void LeaderboardsScrollGrid::UpdateInputScrolling(float d) {
    Engine::ScrollRect* scroll = m_scrollRect.get();
    if (!scroll || !GridSelected()) return;
    if (std::fabs(d) <= kStickDeadZone) {
        scroll->SetDecelerationRate(m_decelerationRate);
        return;
    }
    // No slowing while the stick is held: the stick alone sets the speed.
    scroll->SetDecelerationRate(1.0f);
    Engine::Vector2 velocity = scroll->velocity();
    // The limit follows the deflection: with d = 0.5 and a maximum of 100 it is 50 either way, and
    // easing the stick back cuts the speed at once. With an acceleration of 100 and a frame of
    // 0.02 s, the velocity changes by 100 x 0.5 x 0.02 = 1, downward for a positive d.
    const float limit = std::fabs(d) * m_maxScrollSpeed;
    velocity.y = std::clamp(velocity.y - m_scrollAcceleration * d * Engine::Time::unscaledDeltaTime(), -limit, limit);
    scroll->SetVelocity(velocity);
}

// LateUpdate calls this every frame, so SetActive is reached only on a real change.
void LeaderboardsScrollGrid::SetActiveIfChanged(Engine::Component* component, bool active) {
    if (!component) return;
    Engine::GameObject* go = component->gameObject();
    if (go->activeSelf() != active) go->SetActive(active);
}

void LeaderboardsScrollGrid::LateUpdate() {
    Corvane::UI::ScrollGrid* grid = m_scrollGrid.get();
    if (m_playerIndex < 0 || !m_initialised || !grid || !grid->IsInitialised()) return;
    bool top = false, bottom = false;
    if (Corvane::UI::ScrollGridObject* row = m_visiblePlayerItem.get()) {
        Engine::RectTransform* rt = row->rectTransform();
        Engine::RectTransform* view = grid->ViewRect();
        Engine::RectTransform* content = m_scrollRect ? m_scrollRect->content() : nullptr;
        if (rt && view && content) {
            const float h = view->rect().height;
            const float H = content->rect().height;
            // The view's top edge in content coordinates, where y falls going down the list. With
            // h = 400, H = 2000 and position 0.5, s is -800 and the view spans -800 to -1200. A
            // row reaching up to -780 pins the top copy, and one reaching down to -1210 the bottom
            // copy, so a partly cut row already counts.
            const float s = -(H - h) * grid->NormalisedScrollPosition();
            const float y = rt->localPosition().y;
            top = s < y + rt->rect().yMax();
            bottom = !top && y + rt->rect().yMin() < s - h;
        }
    } else {
        try {
            // With no live row object only the indices can tell the side: player row 42 with a
            // first visible row of 50 pins the top copy.
            top = m_playerIndex < grid->FirstVisibleObjIndex();
            bottom = !top && m_playerIndex > grid->LastVisibleObjIndex();
        } catch (const std::out_of_range&) {
            // When the grid cannot give a visible range, both copies are hidden.
            top = bottom = false;
        }
    }
    SetActiveIfChanged(m_playerItemTop.get(), top);
    SetActiveIfChanged(m_playerItemBottom.get(), bottom);
}

}  // namespace Vitrel::UI
