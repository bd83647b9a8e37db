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

bool LeaderboardsScrollGrid::KeyboardInput() {
    auto last = Input::InputManager::LastActiveInputType.find(0);
    return last != Input::InputManager::LastActiveInputType.end() && HasFlag(last->second, ActiveInputType::Keyboard);
}

bool LeaderboardsScrollGrid::GridSelected() const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    return !events || !events->currentSelectedGameObject();
}

bool LeaderboardsScrollGrid::IsSelected(const Engine::Ref<Engine::GameObject>& button) const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    return events && button.get() && events->currentSelectedGameObject() == button.get();
}

void LeaderboardsScrollGrid::MoveFocus(Engine::GameObject* to) {
    if (Engine::EventSystem* events = Engine::EventSystem::current()) events->SetSelectedGameObject(to);
    if (Engine::GameObject* frame = m_gridSelectedState.get()) frame->SetActive(GridSelected());
}

bool LeaderboardsScrollGrid::OnInputNavigationLeft() {
    if (!KeyboardInput()) return false;
    Engine::GameObject* to = nullptr;
    if (GridSelected()) to = m_leftTab.get();
    else if (IsSelected(m_rightTab)) to = nullptr;
    else if (IsSelected(m_filter)) to = m_back.get();
    else return false;
    MoveFocus(to);
    return true;
}

bool LeaderboardsScrollGrid::OnInputNavigationRight() {
    if (!KeyboardInput()) return false;
    Engine::GameObject* to = nullptr;
    if (GridSelected()) to = m_rightTab.get();
    else if (IsSelected(m_leftTab)) to = nullptr;
    else if (IsSelected(m_back)) to = m_filter.get();
    else return false;
    MoveFocus(to);
    return true;
}

bool LeaderboardsScrollGrid::OnInputNavigationDown() {
    if (!KeyboardInput() || GridSelected()) return false;
    Engine::GameObject* to = nullptr;
    if (IsSelected(m_leftTab)) to = m_back.get();
    else if (IsSelected(m_rightTab)) to = m_filter.get();
    else return false;
    MoveFocus(to);
    return true;
}

bool LeaderboardsScrollGrid::OnInputNavigationUp() {
    if (!KeyboardInput() || GridSelected()) return false;
    Engine::GameObject* to = nullptr;
    if (IsSelected(m_back)) to = m_leftTab.get();
    else if (IsSelected(m_filter)) to = m_rightTab.get();
    else return false;
    MoveFocus(to);
    return true;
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
    const float limit = std::fabs(d) * m_maxScrollSpeed;
    velocity.y = std::clamp(velocity.y - m_scrollAcceleration * d * Engine::Time::unscaledDeltaTime(), -limit, limit);
    scroll->SetVelocity(velocity);
}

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
            const float s = -(H - h) * grid->NormalisedScrollPosition();
            const float y = rt->localPosition().y;
            top = s < y + rt->rect().yMax();
            bottom = !top && y + rt->rect().yMin() < s - h;
        }
    } else {
        try {
            top = m_playerIndex < grid->FirstVisibleObjIndex();
            bottom = !top && m_playerIndex > grid->LastVisibleObjIndex();
        } catch (const std::out_of_range&) {
            top = bottom = false;
        }
    }
    SetActiveIfChanged(m_playerItemTop.get(), top);
    SetActiveIfChanged(m_playerItemBottom.get(), bottom);
}

}  // namespace Vitrel::UI
