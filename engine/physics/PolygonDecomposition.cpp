/*
 * Turns an outline into convex counter-clockwise pieces small enough for a solver polygon.
 * DecomposePolygon first removes repeated points, rejects outlines without area and fixes the
 * winding, on which the later tests rely. A concave outline is then cut into triangles, a small
 * convex one passes whole and a large convex one is split into fans.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <cmath>

namespace Engine::PhysicsDetail {
namespace {

// Twice the signed area of triangle o, a, b; positive when the turn is counter-clockwise.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vector2 u = p[i], v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0.0f) return false;
    return true;
}

// Points on an edge count as inside, so a vertex touching a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon.
void Triangulate(std::vector<Vector2> p, std::vector<std::vector<Vector2>>& out) {
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            // In (0,0), (4,0), (1,1), (0,4) the corner (1,1) is reflex. The corner (0,0) fails
            // because (1,1) lies inside its triangle, so (4,0) is clipped first and the other
            // three points form the last triangle.
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-intersecting outline: keep what was found
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0.0f) out.push_back(p);
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposePolygon(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> out;
    // Drop repeated points (including a closing copy of the first).
    std::vector<Vector2> clean;
    for (Vector2 v : p)
        if (clean.empty() || (v - clean.back()).sqrMagnitude() > 1e-12f) clean.push_back(v);
    while (clean.size() > 1 && (clean.front() - clean.back()).sqrMagnitude() <= 1e-12f) clean.pop_back();
    if (clean.size() < 3) return out;
    float area = SignedArea(clean);
    // The negated test also turns away an area that is NaN.
    if (!(std::fabs(area) > 1e-8f)) return out;
    if (area < 0.0f) std::vector<Vector2>(clean.rbegin(), clean.rend()).swap(clean);

    if (!IsConvex(clean)) {
        Triangulate(std::move(clean), out);
        return out;
    }
    if (clean.size() <= static_cast<size_t>(kMaxPolygonVertices)) {
        out.push_back(std::move(clean));
        return out;
    }
    // A large convex outline: fans from the first vertex.
    for (size_t start = 1; start + 1 < clean.size(); start += kMaxPolygonVertices - 2) {
        // Neighbouring fans share the first vertex and the one where they meet, hence the stride
        // of 6. Ten points give 0 to 7, then 0, 7, 8, 9.
        std::vector<Vector2> piece{clean[0]};
        for (size_t i = start; i < clean.size() && piece.size() < static_cast<size_t>(kMaxPolygonVertices); ++i)
            piece.push_back(clean[i]);
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace Engine::PhysicsDetail
