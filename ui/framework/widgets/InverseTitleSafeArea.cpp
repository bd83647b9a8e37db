/*
 * Pushes the chosen edges of a rect outward by the padded bounds of the TitleSafeArea above it,
 * scaled by the root canvas size. OnEnable resets the rect, refreshes it and starts listening to
 * the screen checker; from then on its notifications and the rect's own size changes both reach
 * Refresh through OnRectSizeChanged.
 */
#include "ui/framework/widgets/InverseTitleSafeArea.h"

#include "engine/ui/Canvas.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "ui/framework/widgets/TitleSafeArea.h"

namespace Corvane::UI {

void InverseTitleSafeArea::Refresh() {
    // Set for the duration so the rect's own size changes do not recurse.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        // Also runs on the early returns below; a flag left set would make OnRectSizeChanged
        // ignore every later change.
        ~Guard() { flag = false; }
    } guard(m_resizingTransform);

    Engine::RectTransform* rt = rectTransform();
    auto* canvas = GetComponentInParent<Engine::Canvas>();
    if (!rt || !canvas) return;
    auto* safeArea = GetComponentInParent<TitleSafeArea>();
    if (!safeArea) return;
    const TitleSafeArea::Edges b = safeArea->GetPaddedBounds();
    Engine::Canvas* root = canvas->rootCanvas();
    auto* rootRect = root ? dynamic_cast<Engine::RectTransform*>(root->transform()) : nullptr;
    const Engine::Vector2 s = rootRect ? rootRect->sizeDelta() : Engine::Vector2{};
    // Bounds are fractions of the root size: at width 1920 a LeftOffset of 0.05 gives -96, moving
    // the left edge 96 units out. Edges not chosen get 0.
    rt->SetOffsetMin({HasFlag(m_edge, Edge::Left) ? -s.x * b.LeftOffset : 0.0f,
                      HasFlag(m_edge, Edge::Bottom) ? -s.y * b.BottomOffset : 0.0f});
    rt->SetOffsetMax({HasFlag(m_edge, Edge::Right) ? s.x * b.RightOffset : 0.0f,
                      HasFlag(m_edge, Edge::Top) ? s.y * b.TopOffset : 0.0f});
}

void InverseTitleSafeArea::Reset() { TitleSafeArea::ResetRect(rectTransform()); }

void InverseTitleSafeArea::OnRectSizeChanged() {
    if (m_resizingTransform) return;
    Refresh();
}

void InverseTitleSafeArea::OnEnable() {
    m_tracker.Clear();
    // Rotation is left out of the driven properties, so it can still be authored.
    m_tracker.Add(this, rectTransform(),
                  Engine::DrivenTransformProperties::All & ~Engine::DrivenTransformProperties::Rotation);
    Reset();
    Refresh();
    ScreenSafeAreaChecker::AddListener(Base::Delegate<void()>(this, &InverseTitleSafeArea::OnRectSizeChanged));
}

void InverseTitleSafeArea::OnDisable() {
    m_tracker.Clear();
    ScreenSafeAreaChecker::RemoveListener(Base::Delegate<void()>(this, &InverseTitleSafeArea::OnRectSizeChanged));
}

}  // namespace Corvane::UI
