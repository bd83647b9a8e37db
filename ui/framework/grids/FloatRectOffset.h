#pragma once
// Padding on the four sides of a rect, in canvas units.
namespace Corvane::UI {

struct FloatRectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

}  // namespace Corvane::UI
