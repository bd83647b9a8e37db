#pragma once
// Settings for a whole branch of a canvas: an alpha multiplied into every
// graphic below, whether the selectables below can be used, and whether
// the graphics below take pointer hits. A group that ignores its parents
// starts the chain afresh.
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new CanvasGroup(*this)); }
    float alpha() const { return m_Alpha; }
    void SetAlpha(float value);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

    // The alpha a graphic on `t` draws with: the product of the enabled
    // groups at and above it, up to the first that ignores its parents.
    static float InheritedAlpha(const Transform* t);
    // Whether selectables on `t` may be used by these groups.
    static bool AllowsInteraction(const Transform* t);

private:
    // Tells every canvas component below that a group changed.
    void Changed();

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
