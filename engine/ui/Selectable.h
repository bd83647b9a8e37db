#pragma once
// The base of controls: takes part in selection and navigation, follows the
// pointer (inside, pressed) and shows its state (normal, highlighted,
// pressed, selected, disabled) through a colour tint of its target graphic
// or a sprite swap. Canvas groups above it may make it non-interactable.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;
class Sprite;

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    bool operator==(const SpriteState&) const = default;
};

class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Selectable(*this)); }
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Every enabled selectable, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectablesArray() { return s_Selectables; }
    static int allSelectableCount() { return static_cast<int>(s_Selectables.size()); }

    const Navigation& navigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& v);
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition v);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& v);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& v);
    Graphic* targetGraphic() const { return m_TargetGraphic.get(); }
    void SetTargetGraphic(Graphic* v);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool v);

    // Interactable itself and allowed by its canvas groups.
    virtual bool IsInteractable() const { return m_GroupsAllowInteraction && m_Interactable; }
    SelectionState currentSelectionState() const;

    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();
    // The best selectable in a world direction, by angle and distance.
    Selectable* FindSelectable(Vector3 dir);
    virtual void Select();

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override { OnCanvasGroupChanged(); }

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    bool IsPressed() const { return IsActive() && IsInteractable() && m_IsPointerDown; }
    bool IsHighlighted() const { return IsActive() && IsInteractable() && m_IsPointerInside && !m_IsPointerDown && !m_HasSelection; }
    void EvaluateAndTransitionToSelectionState();
    void OnSetProperty() { DoStateTransition(currentSelectionState(), false); }
    void Navigate(AxisEventData& eventData, Selectable* sel);

    Navigation m_Navigation;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Ref<Graphic> m_TargetGraphic;
    bool m_Interactable = true;

private:
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);

    bool m_GroupsAllowInteraction = true;
    bool m_IsPointerInside = false;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;

    static inline std::vector<Selectable*> s_Selectables;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    Selectable(const Selectable& other);
};

}  // namespace Engine
