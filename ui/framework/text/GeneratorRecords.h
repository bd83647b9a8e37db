#pragma once
// What the text generator hands out beside its vertices: one rectangle per
// inline image, and for editable fields one record per laid-out character
// and one per line.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Color32.h"
#include "ui/framework/text/InlineImageSet.h"

namespace Corvane::UI {

struct ImageRect {
    std::shared_ptr<Engine::Sprite> Image;
    AInlineImageSet::SpriteMeshInfo MeshInfo;
    int CharIndex = 0;  // running character number, as glyph vertices carry it
    Engine::Color32 ImageColour;
};

// Stored in logical order; each knows its place in visual order.
struct InputFieldCharData {
    int RawCharIndex = 0;
    int RenderOrderCharIndex = 0;
    bool IsRTL = false;
    float X1 = 0;
    float X2 = 0;
    float Width() const { return X2 - X1; }
};

struct InputFieldLineData {
    int Start = 0;  // first visible-character record of the line
    int End = 0;    // one past its last
    float Y1 = 0;   // bottom
    float Y2 = 0;   // top
    float Height() const { return Y2 - Y1; }
};

}  // namespace Corvane::UI
