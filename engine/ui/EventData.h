#pragma once
// What an event-system event carries: the base data with its "used" mark,
// pointer data (position, press state, what it entered, pressed and drags)
// and move data for navigation.
#include <cstdint>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class BaseInputModule;
class Camera;
class EventSystem;
class GameObject;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : m_EventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

    EventSystem* eventSystem() const { return m_EventSystem; }
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* go);
    // True for the shared stand-in of events sent without event data
    // (NoEventData()): a handler can tell such an event from a real one.
    bool isNoEventData() const;

private:
    EventSystem* m_EventSystem;
    bool m_Used = false;
};

enum class MoveDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState : int32_t { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    using BaseEventData::BaseEventData;

    GameObject* pointerEnter() const { return m_pointerEnter.get(); }
    void SetPointerEnter(GameObject* go) { m_pointerEnter = go; }
    // The object that got the press (the handler found for it).
    GameObject* pointerPress() const { return m_pointerPress.get(); }
    void SetPointerPress(GameObject* go);
    GameObject* lastPress() const { return m_lastPress.get(); }
    // The object under the pointer when it was pressed.
    GameObject* rawPointerPress() const { return m_rawPointerPress.get(); }
    void SetRawPointerPress(GameObject* go) { m_rawPointerPress = go; }
    GameObject* pointerDrag() const { return m_pointerDrag.get(); }
    void SetPointerDrag(GameObject* go) { m_pointerDrag = go; }
    GameObject* pointerClick() const { return m_pointerClick.get(); }
    void SetPointerClick(GameObject* go) { m_pointerClick = go; }

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is inside, nearest first.
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    float clickTime = 0.0f;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    // The cameras of the raycasters that found what the pointer is over and what it pressed.
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

private:
    Ref<GameObject> m_pointerEnter;
    Ref<GameObject> m_pointerPress;
    Ref<GameObject> m_lastPress;
    Ref<GameObject> m_rawPointerPress;
    Ref<GameObject> m_pointerDrag;
    Ref<GameObject> m_pointerClick;
};

inline void PointerEventData::SetPointerPress(GameObject* go) {
    if (m_pointerPress.get() == go) return;
    m_lastPress = m_pointerPress;
    m_pointerPress = go;
}

// The object that events "without event data" carry: one shared pointer
// data with no event system, reset each time it is handed out, so that a
// handler of any of the event interfaces can receive it and recognise it
// with isNoEventData().
PointerEventData& NoEventData();

}  // namespace Engine
