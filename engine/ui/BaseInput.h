#pragma once
// The input an input module reads: mouse position, buttons and scroll,
// touches, navigation axes, submit and cancel, and the input method's
// composition. The platform's input layer (or a test) writes it before the
// frame's update; presses, releases, scroll and button-downs last for one
// event-system update and are then cleared. Positions are screen pixels
// from the bottom-left corner, as the raycasters take them.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType : int32_t { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    int tapCount = 1;
};

class BaseInput : public UIBehaviour {
public:
    // Read by the input modules.
    virtual Vector2 mousePosition() const { return m_mousePosition; }
    virtual Vector2 mouseScrollDelta() const { return m_scrollDelta; }
    virtual bool mousePresent() const { return m_mousePresent; }
    virtual bool GetMouseButtonDown(int button) const { return Valid(button) && m_down[static_cast<size_t>(button)]; }
    virtual bool GetMouseButtonUp(int button) const { return Valid(button) && m_up[static_cast<size_t>(button)]; }
    virtual bool GetMouseButton(int button) const { return Valid(button) && m_held[static_cast<size_t>(button)]; }
    virtual bool touchSupported() const { return m_touchSupported; }
    virtual int touchCount() const { return static_cast<int>(m_touches.size()); }
    virtual Touch GetTouch(int index) const;
    virtual float GetAxisRaw(const std::string& axisName) const;
    virtual bool GetButtonDown(const std::string& buttonName) const;
    virtual const std::u16string& compositionString() const { return m_composition; }
    virtual Vector2 compositionCursorPos() const { return m_compositionCursor; }
    virtual void SetCompositionCursorPos(Vector2 p) { m_compositionCursor = p; }

    // Written by the input layer.
    void SetMousePosition(Vector2 p) { m_mousePosition = p; }
    void SetMousePresent(bool present) { m_mousePresent = present; }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void SetMouseScrollDelta(Vector2 d) { m_scrollDelta = d; }
    void SetTouchSupported(bool v) { m_touchSupported = v; }
    // The touches of this frame; ended and cancelled ones are dropped after it.
    void SetTouches(std::vector<Touch> touches) { m_touches = std::move(touches); }
    void SetAxisRaw(const std::string& axisName, float value) { m_axes[axisName] = value; }
    void PressButton(const std::string& buttonName) { m_buttonsDown[buttonName] = true; }
    void SetCompositionString(std::u16string s) { m_composition = std::move(s); }

    // Called by the event system at the start of its update, before any
    // module reads. The base class keeps what its setters wrote; a subclass
    // fed by devices copies their state here.
    virtual void BeginUpdate() {}
    // Clears what lasts one update (called by the event system).
    void ConsumeFrame();

private:
    static bool Valid(int button) { return button >= 0 && button < 3; }

    Vector2 m_mousePosition;
    Vector2 m_scrollDelta;
    bool m_mousePresent = true;
    bool m_touchSupported = true;
    std::array<bool, 3> m_down{};
    std::array<bool, 3> m_up{};
    std::array<bool, 3> m_held{};
    std::vector<Touch> m_touches;
    std::map<std::string, float> m_axes;
    std::map<std::string, bool> m_buttonsDown;
    std::u16string m_composition;
    Vector2 m_compositionCursor;
};

}  // namespace Engine
