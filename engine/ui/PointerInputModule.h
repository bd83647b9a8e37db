#pragma once
// An input module for pointers: keeps one pointer event record per mouse
// button and per touch, raycasts it, and runs the press, release, click,
// enter, exit, drag and drop sequences.
#include <map>
#include <memory>

#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"

namespace Engine {

class PointerInputModule : public BaseInputModule {
public:
    PointerInputModule() = default;
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr int kFakeTouchesId = -4;

    bool IsPointerOverGameObject(int pointerId) override;
    // The record of a pointer as of its last event, or null.
    PointerEventData* GetLastPointerEventData(int id) const;

protected:
    struct ButtonState {
        PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const {
            return buttonState == PointerEventData::FramePressState::Pressed ||
                   buttonState == PointerEventData::FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return buttonState == PointerEventData::FramePressState::Released ||
                   buttonState == PointerEventData::FramePressState::PressedAndReleased;
        }
    };
    struct MouseState {
        ButtonState left, right, middle;
    };

    // True when the record was made now.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(PointerEventData* data);
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    MouseState& GetMousePointerEventData();
    PointerEventData::FramePressState StateForMouseButton(int buttonId) const;

    void ProcessMove(PointerEventData& pointerEvent);
    void ProcessDrag(PointerEventData& pointerEvent);
    // A press and/or release of one pointer this frame.
    void ProcessPress(PointerEventData& pointerEvent, bool pressed, bool released, bool isTouch);
    void ClearSelection();
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;

private:
    MouseState m_MouseState;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}
};

}  // namespace Engine
