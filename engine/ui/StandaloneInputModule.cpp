/*
 * Polls the input and turns it into events for objects under the pointers and for the selected
 * object. UpdateModule samples the mouse, and ShouldActivateModule compares the last two samples
 * to notice movement. Once active, Process sends the update event, then pointer events, then
 * navigation, where an event marked used holds back the later navigation steps. Move events are
 * throttled through the count, time and direction of the last move sent.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/runtime/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

StandaloneInputModule::StandaloneInputModule(const StandaloneInputModule& other)
    : PointerInputModule(other),
      m_HorizontalAxis(other.m_HorizontalAxis),
      m_VerticalAxis(other.m_VerticalAxis),
      m_SubmitButton(other.m_SubmitButton),
      m_CancelButton(other.m_CancelButton),
      m_InputActionsPerSecond(other.m_InputActionsPerSecond),
      m_RepeatDelay(other.m_RepeatDelay),
      m_ForceModuleActive(other.m_ForceModuleActive) {}

void StandaloneInputModule::UpdateModule() {
    // The old sample must be saved before it is overwritten, or the difference would always be
    // zero.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = input()->mousePosition();
}

bool StandaloneInputModule::ShouldActivateModule() {
    // The base class can veto activation even when m_ForceModuleActive is set.
    if (!BaseInputModule::ShouldActivateModule()) return false;
    BaseInput* in = input();
    return m_ForceModuleActive || in->GetButtonDown(m_SubmitButton) || in->GetButtonDown(m_CancelButton) ||
           !Mathf::Approximately(in->GetAxisRaw(m_HorizontalAxis), 0.0f) ||
           !Mathf::Approximately(in->GetAxisRaw(m_VerticalAxis), 0.0f) ||
           (m_MousePosition - m_LastMousePosition).sqrMagnitude() > 0.0f || in->GetMouseButtonDown(0) ||
           in->touchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    m_MousePosition = input()->mousePosition();
    // Both samples start equal, so travel from before the activation does not count as movement.
    m_LastMousePosition = m_MousePosition;
    EventSystem* es = eventSystem();
    // An existing selection is kept; the first selected object is only the fallback.
    GameObject* toSelect = es->currentSelectedGameObject() ? es->currentSelectedGameObject() : es->firstSelectedGameObject();
    es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::Process() {
    EventSystem* es = eventSystem();
    // Without focus nothing is sent, not even the update event.
    if (!es || !es->isFocused()) return;
    bool usedEvent = SendUpdateEventToSelectedObject();
    // Pointers first: a press may change the selection that submit goes to.
    if (!ProcessTouchEvents() && input()->mousePresent()) ProcessMouseEvent();
    if (es->sendNavigationEvents()) {
        // A move that is used also holds back submit and cancel for this call. One still waiting
        // for its repeat returns false and lets them through.
        if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

bool StandaloneInputModule::ProcessTouchEvents() {
    BaseInput* in = input();
    int count = in->touchCount();
    for (int i = 0; i < count; ++i) {
        Touch touch = in->GetTouch(i);
        // Skipped touches still count in the return value, so the mouse stays ignored while there
        // are only indirect ones.
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false, released = false;
        PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
        ProcessPress(*data, pressed, released, true);
        if (!released) {
            ProcessMove(*data);
            ProcessDrag(*data);
        } else {
            // The finger is gone, so its pointer data is dropped, after ProcessPress has handled
            // the release.
            RemovePointerData(data);
        }
    }
    return count > 0;
}

void StandaloneInputModule::ProcessMouseEvent() {
    MouseState& mouse = GetMousePointerEventData();
    PointerEventData& left = *mouse.left.buttonData;
    ProcessPress(left, mouse.left.PressedThisFrame(), mouse.left.ReleasedThisFrame(), false);
    // Only the left button's data goes through ProcessMove; the right and middle buttons get press
    // and drag alone.
    ProcessMove(left);
    ProcessDrag(left);
    ProcessPress(*mouse.right.buttonData, mouse.right.PressedThisFrame(), mouse.right.ReleasedThisFrame(), false);
    ProcessDrag(*mouse.right.buttonData);
    ProcessPress(*mouse.middle.buttonData, mouse.middle.PressedThisFrame(), mouse.middle.ReleasedThisFrame(), false);
    ProcessDrag(*mouse.middle.buttonData);
    if (!Mathf::Approximately(left.scrollDelta.sqrMagnitude(), 0.0f)) {
        // Scrolling goes to the handler found from the object under the pointer, not to the
        // selected object.
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, left, ExecuteEvents::scrollHandler);
    }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    GameObject* selected = eventSystem()->currentSelectedGameObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, ExecuteEvents::updateSelectedHandler);
    return data.used();
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
    BaseInput* in = input();
    return {in->GetAxisRaw(m_HorizontalAxis), in->GetAxisRaw(m_VerticalAxis)};
}

// Sends a move at once, then repeats it while the direction is held. With a delay of 0.5 and 10
// actions per second, a key pressed at 0 moves at 0, on the first frame after 0.5, and then each
// time more than 0.1 has passed.
bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    float time = Time::unscaledTime();
    Vector2 movement = GetRawMoveVector();
    if (Mathf::Approximately(movement.x, 0.0f) && Mathf::Approximately(movement.y, 0.0f)) {
        // A count of zero skips both waits below, so tapping the same key again moves immediately
        // although m_LastMoveVector still holds that direction.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // Positive means less than 90 degrees apart. Going from right (1, 0) to up (0, 1) gives 0 and
    // is sent without waiting, while right to (1, 1) gives 1 and counts as a repeat.
    bool similarDir = Vector2::Dot(movement, m_LastMoveVector) > 0.0f;
    // The first repeat waits longer than the ones after it.
    if (similarDir && m_ConsecutiveMoveCount == 1) {
        if (time <= m_PrevActionTime + m_RepeatDelay) return false;
    } else if (m_ConsecutiveMoveCount > 0 && similarDir) {
        if (time <= m_PrevActionTime + 1.0f / m_InputActionsPerSecond) return false;
    }
    AxisEventData& axis = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (axis.moveDir == MoveDirection::None) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    ExecuteEvents::Execute<IMoveHandler>(eventSystem()->currentSelectedGameObject(), axis, ExecuteEvents::moveHandler);
    // A turn starts a new run: the count becomes 1 below, so the next repeat waits the long delay
    // again.
    if (!similarDir) m_ConsecutiveMoveCount = 0;
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = time;
    m_LastMoveVector = movement;
    return axis.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    GameObject* selected = eventSystem()->currentSelectedGameObject();
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    BaseInput* in = input();
    if (in->GetButtonDown(m_SubmitButton))
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, ExecuteEvents::submitHandler);
    // Tested separately from submit, so both can be sent in one call, sharing the same event data.
    if (in->GetButtonDown(m_CancelButton))
        ExecuteEvents::Execute<ICancelHandler>(selected, data, ExecuteEvents::cancelHandler);
    return data.used();
}

}  // namespace Engine
