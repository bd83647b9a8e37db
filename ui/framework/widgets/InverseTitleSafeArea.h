#pragma once
// For an object inside a TitleSafeArea: pushes the chosen edges back out by
// the safe-area margins, so backgrounds and bars reach the screen edge while
// their siblings stay clear of the notch.
#include <cstdint>

#include "base/Flags.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Corvane::UI {

class InverseTitleSafeArea : public Engine::Cloneable<InverseTitleSafeArea, Engine::UIBehaviour> {
public:
    enum class Edge : int32_t { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };

    Edge m_edge = Edge::All;

    InverseTitleSafeArea() = default;
    InverseTitleSafeArea(const InverseTitleSafeArea& other) : Cloneable(other), m_edge(other.m_edge) {}

    // Leaves the rect alone without a canvas or a TitleSafeArea above it.
    void Refresh();
    void Reset();
    void ForceRefresh() {
        Reset();
        Refresh();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { OnRectSizeChanged(); }
    // Refreshes unless the change is this component's own.
    void OnRectSizeChanged();

    Engine::RectTransform* rectTransform() const { return dynamic_cast<Engine::RectTransform*>(transform()); }

private:
    Engine::DrivenRectTransformTracker m_tracker;
    bool m_resizingTransform = false;
};

VITREL_FLAGS(InverseTitleSafeArea::Edge)

}  // namespace Corvane::UI
