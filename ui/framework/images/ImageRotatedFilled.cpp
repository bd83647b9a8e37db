// The filled mode of the rotated image: a fraction of the sprite, cut
// horizontally, vertically, or radially about a corner (a quarter turn), an
// edge's middle (half a turn, two quarters) or the centre (a whole turn,
// four quarters). Each quarter is one quad with one or two points moved.
#include <algorithm>
#include <cmath>

#include "engine/runtime/Mathf.h"
#include "engine/ui/ImageGeometry.h"
#include "ui/framework/images/ImageRotated.h"
#include "ui/framework/images/ImageSpriteGeometry.h"

namespace Corvane::UI {

using Engine::Vector3;
using Engine::Vector4;

namespace {

// Scratch quad of the filled mode: positions and texture coordinates.
Vector3 s_Xy[4];
Vector3 s_Uv[4];

float Lerp(float a, float b, float t) { return a + (b - a) * Engine::Mathf::Clamp01(t); }

// Moves the quad's points so that it covers what the angle (as cos, sin)
// sweeps from the corner's edge.
void RadialCutPoints(Vector3 (&p)[4], float cos, float sin, bool invert, int corner) {
    const int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    if ((corner & 1) == 1) {
        if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                p[i1].x = Lerp(p[i0].x, p[i2].x, cos);
                p[i2].x = p[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                p[i2].y = Lerp(p[i0].y, p[i2].y, sin);
                p[i3].y = p[i2].y;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        if (!invert)
            p[i3].x = Lerp(p[i0].x, p[i2].x, cos);
        else
            p[i1].y = Lerp(p[i0].y, p[i2].y, sin);
    } else {
        if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                p[i1].y = Lerp(p[i0].y, p[i2].y, sin);
                p[i2].y = p[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                p[i2].x = Lerp(p[i0].x, p[i2].x, cos);
                p[i3].x = p[i2].x;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        if (invert)
            p[i3].y = Lerp(p[i0].y, p[i2].y, sin);
        else
            p[i1].x = Lerp(p[i0].x, p[i2].x, cos);
    }
}

// The part (x from fx0 to fx1, y from fy0 to fy1, as fractions) of the
// quad `v` and of the texture rectangle `t` into the scratch quad.
void SetScratch(const Vector4& v, const Vector4& t, float fx0, float fx1, float fy0, float fy1) {
    auto at = [](const Vector4& q, float fx, float fy) {
        return Vector3{q.x + (q.z - q.x) * fx, q.y + (q.w - q.y) * fy, 0.0f};
    };
    s_Xy[0] = at(v, fx0, fy0);
    s_Xy[1] = at(v, fx0, fy1);
    s_Xy[2] = at(v, fx1, fy1);
    s_Xy[3] = at(v, fx1, fy0);
    s_Uv[0] = at(t, fx0, fy0);
    s_Uv[1] = at(t, fx0, fy1);
    s_Uv[2] = at(t, fx1, fy1);
    s_Uv[3] = at(t, fx1, fy0);
}

}  // namespace

bool ImageRotated::RadialCut(Vector3 (&xy)[4], Vector3 (&uv)[4], float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // Origins are not range-checked when set: any value names one of the four corners.
    corner = ((corner % 4) + 4) % 4;
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = Engine::Mathf::Clamp01(fill);
    if (invert) angle = 1.0f - angle;
    angle *= 1.5707964f;
    const float cos = std::cos(angle), sin = std::sin(angle);
    RadialCutPoints(xy, cos, sin, invert, corner);
    RadialCutPoints(uv, cos, sin, invert, corner);
    return true;
}

void ImageRotated::GenerateFilledSprite(Engine::VertexHelper& vh, bool preserveAspect) {
    vh.Clear();
    if (m_FillAmount < 0.001f) return;
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 t = Engine::ImageGeometry::OuterUV(*activeSprite());
    const float amount = m_FillAmount;
    const Engine::Color32 c = m_Color;
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        const bool horizontal = m_FillMethod == FillMethod::Horizontal;
        float& lo = horizontal ? v.x : v.y;
        float& hi = horizontal ? v.z : v.w;
        float& tlo = horizontal ? t.x : t.y;
        float& thi = horizontal ? t.z : t.w;
        const float size = (hi - lo) * amount, du = (thi - tlo) * amount;
        if (m_FillOrigin == 1) {
            lo = hi - size;
            tlo = thi - du;
        } else {
            hi = lo + size;
            thi = tlo + du;
        }
    }
    SetScratch(v, t, 0.0f, 1.0f, 0.0f, 1.0f);
    if (amount >= 1.0f || m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        ImageSpriteGeometry::AddQuad(vh, s_Xy, c, s_Uv);
        return;
    }
    if (m_FillMethod == FillMethod::Radial90) {
        if (RadialCut(s_Xy, s_Uv, amount, m_FillClockwise, m_FillOrigin)) ImageSpriteGeometry::AddQuad(vh, s_Xy, c, s_Uv);
        return;
    }
    if (m_FillMethod == FillMethod::Radial180) {
        const int even = m_FillOrigin > 1 ? 1 : 0;
        const bool vertical = m_FillOrigin == 0 || m_FillOrigin == 2;
        for (int side = 0; side < 2; ++side) {
            const bool first = side == even;
            if (vertical)
                SetScratch(v, t, first ? 0.0f : 0.5f, first ? 0.5f : 1.0f, 0.0f, 1.0f);
            else
                SetScratch(v, t, 0.0f, 1.0f, first ? 0.5f : 0.0f, first ? 1.0f : 0.5f);
            const float value = Engine::Mathf::Clamp01(m_FillClockwise ? amount * 2.0f - static_cast<float>(side)
                                                                       : amount * 2.0f - static_cast<float>(1 - side));
            if (RadialCut(s_Xy, s_Uv, value, m_FillClockwise, (side + m_FillOrigin + 3) % 4))
                ImageSpriteGeometry::AddQuad(vh, s_Xy, c, s_Uv);
        }
        return;
    }
    // Radial360: the four quarters about the centre.
    static const float kQuarter[4][4] = {
        {0.0f, 0.5f, 0.0f, 0.5f}, {0.0f, 0.5f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.0f, 0.5f}};
    for (int corner = 0; corner < 4; ++corner) {
        SetScratch(v, t, kQuarter[corner][0], kQuarter[corner][1], kQuarter[corner][2], kQuarter[corner][3]);
        const int k = (corner + m_FillOrigin) % 4;
        const float value = Engine::Mathf::Clamp01(m_FillClockwise ? amount * 4.0f - static_cast<float>(k)
                                                                   : amount * 4.0f - static_cast<float>(3 - k));
        if (RadialCut(s_Xy, s_Uv, value, m_FillClockwise, (corner + 2) % 4)) ImageSpriteGeometry::AddQuad(vh, s_Xy, c, s_Uv);
    }
}

}  // namespace Corvane::UI
