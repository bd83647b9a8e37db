#pragma once
// Anchors its rect inside the screen's safe area, so its children lay out
// clear of notches, rounded corners and system bars. The margins come from
// ScreenSafeAreaChecker as fractions of the screen; the component refreshes
// whenever they change. Every property of its rect but the rotation is its
// own while it is enabled.
#include <cstdint>

#include "base/Flags.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Corvane::UI {

class TitleSafeArea : public Engine::Cloneable<TitleSafeArea, Engine::UIBehaviour> {
public:
    // Margins as fractions of the screen's width (left, right) or height
    // (top, bottom); 0 is no margin.
    struct Edges {
        float LeftOffset = 0.0f;
        float RightOffset = 0.0f;
        float TopOffset = 0.0f;
        float BottomOffset = 0.0f;

        Edges() = default;
        Edges(float left, float right, float top, float bottom)
            : LeftOffset(left), RightOffset(right), TopOffset(top), BottomOffset(bottom) {}
        explicit Edges(float all) : Edges(all, all, all, all) {}
        // Each pair approximately equal.
        bool IsEqual(const Edges& other) const;
    };

    // Pads opposite margins to the larger of the two, so content stays centred.
    enum class EdgeCentrePadding : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

    EdgeCentrePadding m_edgeCentrePadding = EdgeCentrePadding::None;

    TitleSafeArea() = default;
    TitleSafeArea(const TitleSafeArea& other) : Cloneable(other), m_edgeCentrePadding(other.m_edgeCentrePadding) {}

    // The current margins of the screen.
    static Edges GetCurrentBounds();
    // The current margins with this component's centre padding applied.
    virtual Edges GetPaddedBounds() const;

    void Refresh();
    // Fills the parent: anchors 0 to 1, no offsets, centred pivot, unit scale.
    void Reset();
    void ForceRefresh() {
        Reset();
        Refresh();
    }
    void AdjustRatio(const Edges& bounds);
    // Some margin was above zero at the last refresh.
    bool HaveSafeArea() const { return m_haveSafeArea; }
    // Kept for callers that switch the component through these; they do nothing.
    void Enable() {}
    void Disable() {}

    void OnEnable() override;
    void OnDisable() override;

    Engine::RectTransform* rectTransform() const { return dynamic_cast<Engine::RectTransform*>(transform()); }
    const Engine::DrivenRectTransformTracker& tracker() const { return m_tracker; }

    // Resets a rect transform to fill its parent (shared with the inverse area).
    static void ResetRect(Engine::RectTransform* rt);

private:
    Engine::DrivenRectTransformTracker m_tracker;
    bool m_haveSafeArea = false;
};

VITREL_FLAGS(TitleSafeArea::EdgeCentrePadding)

}  // namespace Corvane::UI
