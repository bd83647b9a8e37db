/*
 * Turns touch and mouse state into pointer events, using one record per pointer id that remembers
 * position, press, drag and hover between frames. GetTouchPointerEventData and
 * GetMousePointerEventData refresh a record and find what lies under it; ProcessMove, ProcessPress
 * and ProcessDrag then act on what the record holds, so they belong after a refresh. The map owns
 * the records: a pointer to one lasts until RemovePointerData or ClearSelection erases it.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

// Returns true only when it makes a record, which callers use to seed the position. A missing
// record with create off gives null and false.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto made = std::make_unique<PointerEventData>(eventSystem());
    made->pointerId = id;
    data = made.get();
    m_PointerData[id] = std::move(made);
    return true;
}

// Destroys the record, so the caller's pointer must not be used afterwards.
void PointerInputModule::RemovePointerData(PointerEventData* data) {
    if (data) m_PointerData.erase(data->pointerId);
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    auto it = m_PointerData.find(id);
    return it == m_PointerData.end() ? nullptr : it->second.get();
}

// Answers from the hover stored in the record, without a new raycast; an unknown id counts as over
// nothing.
bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
    PointerEventData* last = GetLastPointerEventData(pointerId);
    return last && last->pointerEnter();
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released) {
    PointerEventData* data = nullptr;
    bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A finger first seen in a later phase still counts as a press, so its sequence has a
    // beginning.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // Must come before the position is overwritten, as the record still holds the previous one
    // here.
    data->delta = pressed ? Vector2::zero() : touch.position - data->position;
    data->position = touch.position;
    data->button = PointerEventData::InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        // With no object under it, a cancelled touch cannot match its click target on release.
        data->pointerCurrentRaycast = {};
    } else {
        eventSystem()->RaycastAll(*data, m_RaycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    return data;
}

PointerEventData::FramePressState PointerInputModule::StateForMouseButton(int buttonId) const {
    BaseInput* in = input();
    bool pressed = in->GetMouseButtonDown(buttonId);
    bool released = in->GetMouseButtonUp(buttonId);
    // Tested first, because a button that went down and up within one frame would otherwise lose
    // its release.
    if (pressed && released) return PointerEventData::FramePressState::PressedAndReleased;
    if (pressed) return PointerEventData::FramePressState::Pressed;
    if (released) return PointerEventData::FramePressState::Released;
    return PointerEventData::FramePressState::NotChanged;
}

// Raycasts once, for the left button, and shares the result with the other two. The returned state
// is a member that the next call overwrites.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    BaseInput* in = input();
    PointerEventData* left = nullptr;
    bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    Vector2 pos = in->mousePosition();
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = in->mouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;
    eventSystem()->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    auto copyTo = [&](int id, PointerEventData::InputButton button) {
        PointerEventData* d = nullptr;
        GetPointerData(id, d, true);
        d->Reset();
        d->position = left->position;
        d->delta = left->delta;
        d->scrollDelta = left->scrollDelta;
        d->pointerCurrentRaycast = left->pointerCurrentRaycast;
        // ProcessPress compares the stored hover with the object under the pointer on release, so
        // these records need the left one's.
        d->SetPointerEnter(left->pointerEnter());
        d->button = button;
        return d;
    };
    PointerEventData* right = copyTo(kMouseRightId, PointerEventData::InputButton::Right);
    PointerEventData* middle = copyTo(kMouseMiddleId, PointerEventData::InputButton::Middle);
    m_MouseState.left = {StateForMouseButton(0), left};
    m_MouseState.right = {StateForMouseButton(1), right};
    m_MouseState.middle = {StateForMouseButton(2), middle};
    return m_MouseState;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
    HandlePointerExitAndEnter(pointerEvent, pointerEvent.pointerCurrentRaycast.gameObject);
}

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& e) {
    if (!e.IsPointerMoving() || !e.pointerDrag()) return;
    if (!e.dragging &&
        ShouldStartDrag(e.pressPosition, e.position, static_cast<float>(eventSystem()->pixelDragThreshold()),
                        e.useDragThreshold)) {
        // The frame that begins a drag also gets its first drag event below.
        ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag(), e, ExecuteEvents::beginDragHandler);
        e.dragging = true;
    }
    if (!e.dragging) return;
    // Once dragging, the press no longer leads to a click.
    if (e.pointerPress() != e.pointerDrag()) {
        // Another object took the press, so it gets its pointer up now, and clearing the press
        // leaves the later release no target for a second one. When one object takes both press
        // and drag, this is skipped and the click stays eligible.
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress(), e, ExecuteEvents::pointerUpHandler);
        e.eligibleForClick = false;
        e.SetPointerPress(nullptr);
        e.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute<IDragHandler>(e.pointerDrag(), e, ExecuteEvents::dragHandler);
}

// Runs the press half before the release half, so a tap that begins and ends in one frame goes
// through both in order.
void PointerInputModule::ProcessPress(PointerEventData& e, bool pressed, bool released, bool isTouch) {
    GameObject* currentOverGo = e.pointerCurrentRaycast.gameObject;
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = Vector2::zero();
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // Done ahead of pointer down, so that a selection made by that handler is not cleared
        // again.
        DeselectIfSelectionChanged(currentOverGo, e);
        // A touch can press without having hovered first, so the enter is sent here.
        if (isTouch && e.pointerEnter() != currentOverGo) HandlePointerExitAndEnter(e, currentOverGo);

        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, e, ExecuteEvents::pointerDownHandler);
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles clicks but not pointer down still becomes the press target, and
        // so can count repeated clicks.
        if (!newPressed) newPressed = newClick;
        float time = Time::unscaledTime();
        if (newPressed && newPressed == e.lastPress()) {
            // Measured from the previous press: presses on one object at 1.0, 1.2 and 1.6 seconds
            // count 1, 2 and 1.
            e.clickCount = time - e.clickTime < 0.3f ? e.clickCount + 1 : 1;
        } else {
            e.clickCount = 1;
        }
        e.SetPointerPress(newPressed);
        e.SetRawPointerPress(currentOverGo);
        e.SetPointerClick(newClick);
        e.clickTime = time;
        e.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
        if (e.pointerDrag())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(e.pointerDrag(), e,
                                                                     ExecuteEvents::initializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress(), e, ExecuteEvents::pointerUpHandler);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // A click needs the same handler under the pointer at press and at release, with no drag
        // having cancelled it.
        if (e.pointerClick() && e.pointerClick() == clickHandler && e.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(e.pointerClick(), e, ExecuteEvents::pointerClickHandler);
        // The drop goes to what lies under the pointer, before the dragged object hears of the
        // end. Both tests need the dragging flag, so it is cleared only after them.
        if (e.pointerDrag() && e.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, e, ExecuteEvents::dropHandler);
        e.eligibleForClick = false;
        e.SetPointerPress(nullptr);
        e.SetRawPointerPress(nullptr);
        e.SetPointerClick(nullptr);
        if (e.pointerDrag() && e.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag(), e, ExecuteEvents::endDragHandler);
        e.dragging = false;
        e.SetPointerDrag(nullptr);
        if (isTouch) {
            // A lifted finger leaves whatever it was over.
            HandlePointerExitAndEnter(e, nullptr);
        } else if (currentOverGo != e.pointerEnter()) {
            // Leaves the recorded hover completely before entering what is under the mouse now.
            HandlePointerExitAndEnter(e, nullptr);
            HandlePointerExitAndEnter(e, currentOverGo);
        }
    }
}

// Sends the exits while the records still exist, then drops them and the selection.
void PointerInputModule::ClearSelection() {
    BaseEventData& base = GetBaseEventData();
    for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
    m_PointerData.clear();
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, &base);
}

// Only clears: selecting the new object is left to others. Pressing a part whose select handler is
// already the selection keeps it.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    GameObject* selectHandlerGO = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    EventSystem* es = eventSystem();
    if (es && selectHandlerGO != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &pointerEvent);
}

}  // namespace Engine
