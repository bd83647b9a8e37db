/*
 * Builds the dim's mesh with a gap where the active hole lies. LateUpdate collects the holes,
 * compares them with the ones last drawn and marks the mesh dirty on a difference; OnPopulateMesh
 * collects them again and emits the bands around the first hole, plus corner pieces for a circle.
 * Hole rectangles are converted to the dim's local space, so they can be used directly with the
 * dim's own rectangle.
 */
#include "ui/screens/tutorial/TutorialDimGraphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Corvane::Tutorial {

namespace {

using Engine::Vector2;

// The four points must go round the outline in order, as the two triangles share the edge from a
// to d. Indices start at the current vertex count, so quads can be appended.
void AddQuad(Engine::VertexHelper& vh, Engine::Color32 c, Vector2 a, Vector2 b, Vector2 d, Vector2 e) {
    const int start = vh.currentVertCount();
    vh.AddVert({a.x, a.y, 0}, c, {0, 0, 0, 0});
    vh.AddVert({b.x, b.y, 0}, c, {0, 0, 0, 0});
    vh.AddVert({d.x, d.y, 0}, c, {0, 0, 0, 0});
    vh.AddVert({e.x, e.y, 0}, c, {0, 0, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void AddRect(Engine::VertexHelper& vh, Engine::Color32 c, float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    AddQuad(vh, c, {x0, y0}, {x0, y1}, {x1, y1}, {x1, y0});
}

// The part of the hole's box outside its ellipse, as quads between the
// ellipse and the box along rays from the centre. The rays start at 45
// degrees and step evenly, so the box's corners are vertices.
void AddCircleCorners(Engine::VertexHelper& vh, Engine::Color32 c, const Engine::Rect& r) {
    // Must stay a multiple of 4 for the box's corners to be vertices: 48 gives steps of 7.5
    // degrees, so a corner comes up every 12 steps.
    constexpr int kSegments = 48;
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2, rx = r.width / 2, ry = r.height / 2;
    auto onEllipse = [&](float a) { return Vector2{cx + rx * std::cos(a), cy + ry * std::sin(a)}; };
    auto onBox = [&](float a) {
        const float cs = std::cos(a), sn = std::sin(a);
        // Dividing by the larger of the two stretches the ray to the box: at 45 degrees both
        // become 1, a corner, and at 90 degrees the point is the top middle, where the ellipse
        // touches the box.
        const float m = std::max(std::abs(cs), std::abs(sn));
        return Vector2{cx + rx * cs / m, cy + ry * sn / m};
    };
    const float step = 2.0f * std::numbers::pi_v<float> / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = std::numbers::pi_v<float> / 4 + step * static_cast<float>(i), a1 = a0 + step;
        AddQuad(vh, c, onEllipse(a0), onBox(a0), onBox(a1), onEllipse(a1));
    }
}

}  // namespace

std::vector<TutorialDimGraphic::Hole> TutorialDimGraphic::ActiveHoles() const {
    std::vector<Hole> holes;
    Engine::RectTransform* own = rectTransform();
    if (!own) return holes;
    for (TutorialDimHole* hole : GetComponentsInChildren<TutorialDimHole>()) {
        auto* rt = dynamic_cast<Engine::RectTransform*>(hole->transform());
        if (!rt || !hole->isActiveAndEnabled()) continue;
        Engine::Vector3 corners[4];
        rt->GetWorldCorners(corners);
        const Engine::Vector3 lo = own->InverseTransformPoint(corners[0]);
        const Engine::Vector3 hi = own->InverseTransformPoint(corners[2]);
        holes.push_back({Engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, hole->IsCircle()});
    }
    return holes;
}

void TutorialDimGraphic::LateUpdate() {
    std::vector<Hole> holes = ActiveHoles();
    if (holes == m_drawnHoles) return;
    m_drawnHoles = std::move(holes);
    SetVerticesDirty();
}

void TutorialDimGraphic::OnPopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    const Engine::Rect r = GetPixelAdjustedRect();
    const Engine::Color32 c = color();
    m_drawnHoles = ActiveHoles();
    // One hole is cut exactly (the darkenator shows one at a time); the dim
    // is the four bands around it, plus the corners of a circle hole.
    if (m_drawnHoles.empty()) {
        AddRect(vh, c, r.xMin(), r.yMin(), r.xMax(), r.yMax());
        return;
    }
    const Engine::Rect h = m_drawnHoles.front().rect;
    // Clamping keeps the bands inside the dim: with the dim from -400 to 400 and a hole from 300
    // to 500, x0 is 300 and x1 is 400, so the right band is empty and AddRect drops it.
    const float x0 = std::clamp(h.xMin(), r.xMin(), r.xMax()), x1 = std::clamp(h.xMax(), r.xMin(), r.xMax());
    const float y0 = std::clamp(h.yMin(), r.yMin(), r.yMax()), y1 = std::clamp(h.yMax(), r.yMin(), r.yMax());
    AddRect(vh, c, r.xMin(), r.yMin(), r.xMax(), y0);  // below
    AddRect(vh, c, r.xMin(), y1, r.xMax(), r.yMax());  // above
    // The side bands stop at y0 and y1 so that they do not overlap the full-width ones; an overlap
    // would show darker in a translucent dim.
    AddRect(vh, c, r.xMin(), y0, x0, y1);              // left
    AddRect(vh, c, x1, y0, r.xMax(), y1);              // right
    // Takes the unclamped rectangle, so the ellipse keeps its shape when the hole crosses the
    // dim's edge.
    if (m_drawnHoles.front().circle && h.width > 0 && h.height > 0) AddCircleCorners(vh, c, h);
}

void TutorialDimHole::RegisterContentType() {
    Engine::ContentType<TutorialDimHole>("Corvane.Tutorial.TutorialDimHole").Field("m_circle", &TutorialDimHole::m_circle);
}

void TutorialDimGraphic::RegisterContentType() {
    Engine::ContentType<TutorialDimGraphic>("Corvane.Tutorial.TutorialDimGraphic").Base<Engine::MaskableGraphic>();
}

}  // namespace Corvane::Tutorial
