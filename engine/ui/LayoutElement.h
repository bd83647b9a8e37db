/*
 * Feeds stored numbers into the layout pass: the getters hand back fields, and the setters go
 * through Set, which asks for a rebuild only when a value really changes. The enable, disable,
 * reparent and animation hooks call SetDirty directly, since what the parent's layout sees can
 * change without a setter running.
 */
#pragma once
// Authored layout sizes for an object (-1 leaves a size to other elements),
// with a priority that beats the object's other elements (1 by default).
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new LayoutElement(*this)); }
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool v) { Set(m_IgnoreLayout, v); }
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float v) { Set(m_MinWidth, v); }
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float v) { Set(m_MinHeight, v); }
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float v) { Set(m_PreferredWidth, v); }
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float v) { Set(m_PreferredHeight, v); }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float v) { Set(m_FlexibleWidth, v); }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float v) { Set(m_FlexibleHeight, v); }
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int v) { Set(m_LayoutPriority, v); }

    void OnEnable() override { SetDirty(); }
    // SetDirty tests the object's active state and not this component's, so switching off just the
    // component still queues a rebuild.
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    // SetDirty climbs from the current parent, so the old parent's groups can be reached only
    // while the object still hangs there.
    void OnBeforeTransformParentChanged() override { SetDirty(); }
    void OnDidApplyAnimationProperties() override { SetDirty(); }

protected:
    void SetDirty();

private:
    template <typename T>
    void Set(T& field, T value) {
        // Writing the same value again queues nothing.
        if (field == value) return;
        field = value;
        SetDirty();
    }

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    // One above the 0 that LayoutGroup reports, so an authored size beats the group's computed one
    // on the same object.
    int m_LayoutPriority = 1;
};

}  // namespace Engine
