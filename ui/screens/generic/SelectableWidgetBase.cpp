/*
 * Answers where the focus would go from a widget in a given direction; moving it is left to the
 * caller. The four Nav methods turn the navigation mode into an authored neighbour, a search along
 * one world axis, or null. The search takes its candidates from the nearest SelectionGroupHandler
 * above, so it finds nobody until that group's SetUp has filled its member list. Positions are
 * read afresh on every search, so a layout change counts from the next move.
 */
#include "ui/screens/generic/SelectableWidgetBase.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

const char* ToString(NavigationMode mode) {
    switch (mode) {
        case NavigationMode::None: return "None";
        case NavigationMode::Horizontal: return "Horizontal";
        case NavigationMode::Vertical: return "Vertical";
        case NavigationMode::Automatic: return "Automatic";
        case NavigationMode::Explicit: return "Explicit";
    }
    return "Unknown";
}

namespace {
// Automatic searches on both axes, a one-axis mode only on its own, and None and Explicit on
// neither.
bool Searches(NavigationMode mode, NavigationMode axis) {
    return mode == axis || mode == NavigationMode::Automatic;
}

const Engine::RectTransform* RectOf(const Engine::GameObject* go) {
    return dynamic_cast<const Engine::RectTransform*>(go->transform());
}
}  // namespace

// An Explicit neighbour is returned as authored, without the IsNavigable test that searched
// members must pass.
SelectableWidgetBase* SelectableWidgetBase::NavLeft() const {
    if (m_navigation.Mode == NavigationMode::Explicit) return m_navigation.Left.get();
    return Searches(m_navigation.Mode, NavigationMode::Horizontal) ? FindSelectable({-1, 0, 0}) : nullptr;
}

SelectableWidgetBase* SelectableWidgetBase::NavRight() const {
    if (m_navigation.Mode == NavigationMode::Explicit) return m_navigation.Right.get();
    return Searches(m_navigation.Mode, NavigationMode::Horizontal) ? FindSelectable({1, 0, 0}) : nullptr;
}

SelectableWidgetBase* SelectableWidgetBase::NavUp() const {
    if (m_navigation.Mode == NavigationMode::Explicit) return m_navigation.Up.get();
    return Searches(m_navigation.Mode, NavigationMode::Vertical) ? FindSelectable({0, 1, 0}) : nullptr;
}

SelectableWidgetBase* SelectableWidgetBase::NavDown() const {
    if (m_navigation.Mode == NavigationMode::Explicit) return m_navigation.Down.get();
    return Searches(m_navigation.Mode, NavigationMode::Vertical) ? FindSelectable({0, -1, 0}) : nullptr;
}

// FindSelectable asks this of its candidates, so a widget with mode None is also skipped when its
// neighbours search. A widget without an engine control counts as interactable.
bool SelectableWidgetBase::IsNavigable() const {
    if (m_navigation.Mode == NavigationMode::None || !isActiveAndEnabled()) return false;
    return !m_selectable || m_selectable->IsInteractable();
}

Engine::Vector3 SelectableWidgetBase::GetPointOnRectEdge(const Engine::RectTransform* rect, Engine::Vector2 direction) {
    if (!rect) return Engine::Vector3::zero();
    // Dividing by the larger component stretches the direction to the border: on a 200 by 100
    // rectangle centred at the origin, (0.6, 0.3) becomes (1, 0.5) and gives the point (100, 25).
    // The threshold keeps a zero direction from being divided by zero; it gives the centre.
    if (direction.sqrMagnitude() >= 9.9999994e-11f)
        direction = direction / std::fmax(std::fabs(direction.x), std::fabs(direction.y));
    Engine::Rect r = rect->rect();
    Engine::Vector2 c = r.center();
    return {c.x + direction.x * r.width * 0.5f, c.y + direction.y * r.height * 0.5f, 0.0f};
}

SelectableWidgetBase* SelectableWidgetBase::FindSelectable(Engine::Vector3 direction) const {
    // The lookup starts at the parent because this widget may itself be a group, which has to
    // search among its siblings and not its own members.
    Engine::GameObject* parent = gameObject()->parentObject();
    SelectionGroupHandler* group = parent ? parent->GetComponentInParent<SelectionGroupHandler>(true) : nullptr;
    if (!group) return nullptr;

    direction = direction.normalized();
    const Engine::Transform* t = transform();
    Engine::Vector3 local = t->InverseTransformDirection(direction);
    Engine::Vector3 edge = GetPointOnRectEdge(RectOf(gameObject()), {local.x, local.y});
    Engine::Vector3 start = t->TransformPoint(edge);

    const bool wrap = m_navigation.WrapAround &&
                      (m_navigation.Mode == NavigationMode::Horizontal || m_navigation.Mode == NavigationMode::Vertical);
    float bestScore = -INFINITY;
    float bestWrapScore = -INFINITY;
    SelectableWidgetBase* best = nullptr;
    SelectableWidgetBase* bestWrap = nullptr;
    for (const auto& ref : group->ChildSelectables()) {
        SelectableWidgetBase* member = ref.get();
        if (!member || member == this || !member->IsNavigable()) continue;
        const Engine::RectTransform* rect = RectOf(member->gameObject());
        Engine::Vector3 point = rect ? member->transform()->TransformPoint(
                                           Engine::Vector3(rect->rect().center().x, rect->rect().center().y, 0.0f))
                                     : member->transform()->position();
        Engine::Vector3 v = point - start;
        float dot = Engine::Vector3::Dot(direction, v);
        float d2 = v.sqrMagnitude();
        // Behind the start, the score grows with distance, so wrapping lands on the far end:
        // members 100 and 300 behind score 1,000,000 and 27,000,000, and the second wins. A member
        // exactly sideways (dot 0) fits neither branch.
        if (wrap && dot < 0.0f) {
            float score = -dot * d2;
            if (score > bestWrapScore) {
                bestWrapScore = score;
                bestWrap = member;
            }
        } else if (dot > 0.0f) {
            // Favours members that are near and straight ahead: one 100 ahead scores 100 / 10000 =
            // 0.01, one also 100 to the side 100 / 20000 = 0.005. On a tie the earlier member
            // stays.
            float score = dot / d2;
            if (score > bestScore) {
                bestScore = score;
                best = member;
            }
        }
    }
    return best ? best : bestWrap;
}

}  // namespace Vitrel::UI
