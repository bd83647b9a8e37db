/*
 * Turns the screen's margins into the anchors of a rect. Refresh reads the margins through the
 * virtual GetPaddedBounds and passes them to AdjustRatio, which moves only the anchors and so
 * relies on Reset having zeroed the offsets. Enabling does both and then listens for changes;
 * disabling undoes it.
 */
#include "ui/framework/widgets/TitleSafeArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/framework/widgets/ScreenSafeAreaChecker.h"

namespace Corvane::UI {
namespace {

// The tolerance is relative: near 1 it is about 1e-6. The tiny floor lets two zeros compare equal
// under the strict less-than.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

constexpr Engine::DrivenTransformProperties kDriven =
    Engine::DrivenTransformProperties::All & ~Engine::DrivenTransformProperties::Rotation;

}  // namespace

bool TitleSafeArea::Edges::IsEqual(const Edges& other) const {
    return Approximately(LeftOffset, other.LeftOffset) && Approximately(RightOffset, other.RightOffset) &&
           Approximately(TopOffset, other.TopOffset) && Approximately(BottomOffset, other.BottomOffset);
}

TitleSafeArea::Edges TitleSafeArea::GetCurrentBounds() { return ScreenSafeAreaChecker::SafeAreaRatio(); }

TitleSafeArea::Edges TitleSafeArea::GetPaddedBounds() const {
    // With Horizontal set, margins of 0.05 left and 0 right both become 0.05.
    Edges b = GetCurrentBounds();
    if (HasFlag(m_edgeCentrePadding, EdgeCentrePadding::Horizontal))
        b.LeftOffset = b.RightOffset = std::max(b.LeftOffset, b.RightOffset);
    if (HasFlag(m_edgeCentrePadding, EdgeCentrePadding::Vertical))
        b.TopOffset = b.BottomOffset = std::max(b.TopOffset, b.BottomOffset);
    return b;
}

void TitleSafeArea::Refresh() {
    const Edges b = GetPaddedBounds();
    const float least = std::numeric_limits<float>::denorm_min();
    m_haveSafeArea = b.LeftOffset > least || b.RightOffset > least || b.TopOffset > least || b.BottomOffset > least;
    AdjustRatio(b);
}

void TitleSafeArea::AdjustRatio(const Edges& b) {
    Engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    // Right and top margins count back from 1: left 0.05, right 0.05, top 0.1 and bottom 0 give
    // anchors (0.05, 0) to (0.95, 0.9).
    rt->SetAnchorMin({b.LeftOffset, b.BottomOffset});
    rt->SetAnchorMax({1.0f - b.RightOffset, 1.0f - b.TopOffset});
}

void TitleSafeArea::ResetRect(Engine::RectTransform* rt) {
    if (!rt) return;
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalScale({1, 1, 1});
}

void TitleSafeArea::Reset() { ResetRect(rectTransform()); }

void TitleSafeArea::OnEnable() {
    m_tracker.Clear();
    m_tracker.Add(this, rectTransform(), kDriven);
    // Reset goes first, since it would overwrite the anchors that Refresh sets.
    Reset();
    Refresh();
    ScreenSafeAreaChecker::AddListener(Base::Delegate<void()>(this, &TitleSafeArea::Refresh));
}

void TitleSafeArea::OnDisable() {
    m_tracker.Clear();
    Reset();
    // Names the same object and method as the delegate added in OnEnable.
    ScreenSafeAreaChecker::RemoveListener(Base::Delegate<void()>(this, &TitleSafeArea::Refresh));
}

}  // namespace Corvane::UI
