/*
 * Declares the polling input module, whose settings name the axes and buttons to read and pace the
 * repeated moves. Activation, processing and deactivation are overrides of the base module's
 * hooks, and the protected helpers are the steps Process runs through. The private fields after
 * the settings carry state from one call to the next.
 */
#pragma once
// The input module for touch, mouse and navigation: touches first (the
// mouse only when there are none), then move, submit and cancel for the
// selected object, with key repeat.
#include <string>

#include "engine/ui/PointerInputModule.h"

namespace Engine {

class StandaloneInputModule : public PointerInputModule {
public:
    StandaloneInputModule() = default;
    // Uses new directly because the copy constructor is protected and std::make_unique could not
    // reach it.
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new StandaloneInputModule(*this)); }
    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    void SetHorizontalAxis(std::string v) { m_HorizontalAxis = std::move(v); }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    void SetVerticalAxis(std::string v) { m_VerticalAxis = std::move(v); }
    const std::string& submitButton() const { return m_SubmitButton; }
    void SetSubmitButton(std::string v) { m_SubmitButton = std::move(v); }
    const std::string& cancelButton() const { return m_CancelButton; }
    void SetCancelButton(std::string v) { m_CancelButton = std::move(v); }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
    float repeatDelay() const { return m_RepeatDelay; }
    void SetRepeatDelay(float v) { m_RepeatDelay = v; }
    bool forceModuleActive() const { return m_ForceModuleActive; }
    void SetForceModuleActive(bool v) { m_ForceModuleActive = v; }

    void UpdateModule() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override { ClearSelection(); }
    void Process() override;

protected:
    // True when there was any touch, which tells Process to leave the mouse alone.
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    // Like the two senders below, returns whether a handler used the event.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    Vector2 GetRawMoveVector() const;

private:
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    // The gap between later repeats is one divided by this, so 10 gives 0.1.
    float m_InputActionsPerSecond = 10.0f;
    // Applies only to the first repeat after a new press or direction.
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
    float m_PrevActionTime = 0.0f;
    Vector2 m_LastMoveVector;
    // Moves sent in the current run; 0 means the next one goes out without waiting.
    int m_ConsecutiveMoveCount = 0;
    Vector2 m_LastMousePosition;
    Vector2 m_MousePosition;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    StandaloneInputModule(const StandaloneInputModule& other);
};

}  // namespace Engine
