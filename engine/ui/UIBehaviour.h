#pragma once
// The base of canvas components: a behaviour that also hears about changes
// of its rect, its parent, its canvas and its canvas groups.
#include "engine/runtime/Component.h"

namespace Engine {

class UIBehaviour : public Behaviour {
public:
    // Active in the hierarchy and enabled.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // True once the component has been destroyed (or is being torn down).
    bool IsDestroyed() const { return Object::IsDestroyed() || m_uiDestroyed; }

    // Sent by the rect transform of this object after its parent changed
    // (and to every object below it).
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    // The nearest canvas above this object may have changed.
    virtual void OnCanvasHierarchyChanged() {}
    // A canvas group above this object changed its alpha or flags.
    virtual void OnCanvasGroupChanged() {}

    void OnDestroy() override { m_uiDestroyed = true; }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour&) = default;

private:
    bool m_uiDestroyed = false;
};

}  // namespace Engine
