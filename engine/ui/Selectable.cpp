/*
 * Keeps the pointer and selection flags of a control, derives one state from them and shows it as
 * a tint or a sprite. Event handlers change a flag and call EvaluateAndTransitionToSelectionState,
 * while property setters go through OnSetProperty; both end in DoStateTransition. Enabled controls
 * share the static list s_Selectables, which OnEnable and OnDisable maintain. A move event picks a
 * neighbour, either an explicit one or the best scored in that list, and Navigate hands it to the
 * event as the new selection.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSwap.h"

namespace Engine {

// The pointer and selection flags keep their defaults, and the copy joins s_Selectables only in
// its own OnEnable.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      m_Navigation(other.m_Navigation),
      m_Transition(other.m_Transition),
      m_Colors(other.m_Colors),
      m_SpriteState(other.m_SpriteState),
      m_TargetGraphic(other.m_TargetGraphic),
      m_Interactable(other.m_Interactable) {}

void Selectable::SetNavigation(const Navigation& v) {
    if (m_Navigation == v) return;
    m_Navigation = v;
    OnSetProperty();
}
void Selectable::SetTransition(Transition v) {
    if (m_Transition == v) return;
    m_Transition = v;
    OnSetProperty();
}
void Selectable::SetColors(const ColorBlock& v) {
    if (m_Colors == v) return;
    m_Colors = v;
    OnSetProperty();
}
void Selectable::SetSpriteState(const SpriteState& v) {
    if (m_SpriteState == v) return;
    m_SpriteState = v;
    OnSetProperty();
}
void Selectable::SetTargetGraphic(Graphic* v) {
    if (m_TargetGraphic.get() == v) return;
    m_TargetGraphic = v;
    OnSetProperty();
}

void Selectable::SetInteractable(bool v) {
    if (m_Interactable == v) return;
    m_Interactable = v;
    if (!m_Interactable) {
        EventSystem* es = EventSystem::current();
        // m_Interactable is already false here, so an OnDeselect caused by this call makes no
        // transition of its own; OnSetProperty below shows the disabled state.
        if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    OnSetProperty();
}

// The order of the tests is the priority: a control that is selected and under the pointer counts
// as Selected, not Highlighted, and a press outranks both.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_IsPointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_IsPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() {
    // An assigned graphic is kept; the one on the same object is just the fallback.
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    s_Selectables.push_back(this);
    EventSystem* es = EventSystem::current();
    // OnDisable cleared the flag, so a control that the event system still holds as selected has
    // to read that back here.
    if (es && es->currentSelectedGameObject() == gameObject()) m_HasSelection = true;
    m_IsPointerDown = false;
    m_GroupsAllowInteraction = CanvasGroup::AllowsInteraction(transform());
    // Runs last because the state depends on the flags set above, and instantly so that the
    // control does not fade in from its cleared look.
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    // The list holds raw pointers that FindSelectable dereferences, so a disabled control must
    // leave it. Erasing keeps the others in order.
    std::erase(s_Selectables, this);
    InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
    bool allow = CanvasGroup::AllowsInteraction(transform());
    // Without this check, each group or parent change would start the transition again even when
    // the answer stayed the same.
    if (allow == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allow;
    OnSetProperty();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // InstantClearState calls the tint and sprite helpers directly and so is not stopped by this
    // test, which lets it reset the look when the object goes inactive.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    Color tint;
    std::shared_ptr<Sprite> sprite;
    switch (state) {
        // Normal leaves the sprite null, the same value InstantClearState passes to take the swap
        // away.
        case SelectionState::Normal: tint = m_Colors.normalColor; break;
        case SelectionState::Highlighted:
            tint = m_Colors.highlightedColor;
            sprite = m_SpriteState.highlightedSprite;
            break;
        case SelectionState::Pressed:
            tint = m_Colors.pressedColor;
            sprite = m_SpriteState.pressedSprite;
            break;
        case SelectionState::Selected:
            tint = m_Colors.selectedColor;
            sprite = m_SpriteState.selectedSprite;
            break;
        case SelectionState::Disabled:
            tint = m_Colors.disabledColor;
            sprite = m_SpriteState.disabledSprite;
            break;
    }
    if (m_Transition == Transition::ColorTint)
        StartColorTween(tint * m_Colors.colorMultiplier, instant);
    else if (m_Transition == Transition::SpriteSwap)
        DoSpriteSwap(sprite);
}

void Selectable::InstantClearState() {
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_HasSelection = false;
    if (m_Transition == Transition::ColorTint)
        StartColorTween(Color::white(), true);
    else if (m_Transition == Transition::SpriteSwap)
        DoSpriteSwap(nullptr);
}

void Selectable::StartColorTween(Color target, bool instant) {
    if (Graphic* g = m_TargetGraphic.get()) g->CrossFadeColor(target, instant ? 0.0f : m_Colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
    if (Graphic* g = m_TargetGraphic.get()) SpriteSwap::Apply(*g, sprite);
}

// Handlers update their flags even while the control is not interactable, so the right state is
// ready when it becomes so. Showing Disabled is left to OnSetProperty, which has no such test.
void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(currentSelectionState(), false);
}

namespace {
Vector3 PointOnRectEdge(RectTransform* rect, Vector2 dir) {
    if (!rect) return Vector3::zero();
    // Scales the direction until its larger part is 1, which puts the point on the border: (0.6,
    // 0.8) becomes (0.75, 1), and on a 100 by 40 rect centred at the origin that gives (37.5, 20).
    // A zero direction skips the division and yields the centre.
    if (!(dir == Vector2::zero())) dir = dir / std::max(std::fabs(dir.x), std::fabs(dir.y));
    Rect r = rect->rect();
    return r.center() + Vector2::Scale(r.size(), dir * 0.5f);
}
}  // namespace

// Measures from the edge of this control that faces the world direction to the centres of the
// others. The direction is turned into local space just to find that edge point; scoring stays in
// world space. Returns null when nothing qualifies.
Selectable* Selectable::FindSelectable(Vector3 dir) {
    dir = dir.normalized();
    Vector3 localDir = Quaternion::Inverse(transform()->rotation()) * dir;
    Vector3 pos = transform()->TransformPoint(PointOnRectEdge(dynamic_cast<RectTransform*>(transform()), localDir));
    float maxScore = -std::numeric_limits<float>::infinity();
    float maxFurthestScore = -std::numeric_limits<float>::infinity();
    // The mode must equal one of the two exactly, so a mode that combines both axes does not wrap.
    bool wantsWrapAround = m_Navigation.wrapAround &&
                           (m_Navigation.mode == Navigation::Mode::Vertical || m_Navigation.mode == Navigation::Mode::Horizontal);
    Selectable* bestPick = nullptr;
    Selectable* bestFurthestPick = nullptr;
    for (Selectable* sel : s_Selectables) {
        if (sel == this || !sel->IsInteractable() || sel->navigation().mode == Navigation::Mode::None) continue;
        auto* selRect = dynamic_cast<RectTransform*>(sel->transform());
        Vector3 selCenter = selRect ? Vector3(selRect->rect().center()) : Vector3::zero();
        Vector3 myVector = sel->transform()->TransformPoint(selCenter) - pos;
        float dot = Vector3::Dot(dir, myVector);
        if (wantsWrapAround && dot < 0.0f) {
            // Controls behind are kept for wrapping, and here the far ones win: straight behind at
            // 100 scores 1e6, at 300 scores 2.7e7. Moving on from the end of a row thus lands at
            // its other end.
            float score = -dot * myVector.sqrMagnitude();
            if (score > maxFurthestScore) {
                maxFurthestScore = score;
                bestFurthestPick = sel;
            }
            continue;
        }
        // Drops what lies behind or exactly sideways, and also a centre that coincides with the
        // start point, which would divide by zero below.
        if (dot <= 0.0f) continue;
        // Nearer and more in line scores higher.
        float score = dot / myVector.sqrMagnitude();
        // The score is the cosine of the angle over the distance: straight ahead at 100 gives
        // 0.01, at 150 about 0.0067, and 100 ahead with 100 aside 0.005. On a tie the control
        // enabled earlier stays.
        if (score > maxScore) {
            maxScore = score;
            bestPick = sel;
        }
    }
    return wantsWrapAround && !bestPick ? bestFurthestPick : bestPick;
}

Selectable* Selectable::FindSelectableOnLeft() {
    // Explicit mode returns the assigned neighbour as it is, even when null, without falling back
    // to a search.
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnLeft;
    if (Any(m_Navigation.mode & Navigation::Mode::Horizontal))
        return FindSelectable(transform()->rotation() * Vector3::left());
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() {
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnRight;
    if (Any(m_Navigation.mode & Navigation::Mode::Horizontal))
        return FindSelectable(transform()->rotation() * Vector3::right());
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() {
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnUp;
    if (Any(m_Navigation.mode & Navigation::Mode::Vertical)) return FindSelectable(transform()->rotation() * Vector3::up());
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() {
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnDown;
    if (Any(m_Navigation.mode & Navigation::Mode::Vertical))
        return FindSelectable(transform()->rotation() * Vector3::down());
    return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* sel) {
    // An explicit neighbour may be inactive, since it did not come from the list of enabled
    // controls; the selection then stays where it is.
    if (sel && sel->IsActive()) eventData.SetSelectedObject(sel->gameObject());
}

void Selectable::OnMove(AxisEventData& e) {
    switch (e.moveDir) {
        case MoveDirection::Right: Navigate(e, FindSelectableOnRight()); break;
        case MoveDirection::Up: Navigate(e, FindSelectableOnUp()); break;
        case MoveDirection::Left: Navigate(e, FindSelectableOnLeft()); break;
        case MoveDirection::Down: Navigate(e, FindSelectableOnDown()); break;
        case MoveDirection::None: break;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // A press selects the control, unless it takes no part in navigation.
    EventSystem* es = EventSystem::current();
    if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None && es) es->SetSelectedGameObject(gameObject(), &e);
    // Set after selecting, so that the transition below ends in Pressed, which outranks Selected.
    m_IsPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    m_IsPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The pressed flag is left alone, so a control held down while the pointer slides off still
    // shows Pressed until the release.
    m_IsPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A call made while the event system is in the middle of changing the selection is dropped,
    // not queued.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

}  // namespace Engine
