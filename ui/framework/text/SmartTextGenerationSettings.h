#pragma once
// Everything the text generator lays a text out with. Two settings are the
// same when they use the same font object, their pivots and boxes are within
// a tiny distance, and every other field is exactly equal, so a layout is
// redone only when something that shows really changed.
#include <cstdint>
#include <memory>

#include "engine/runtime/Vector2.h"
#include "engine/text/Font.h"
#include "engine/ui/Color32.h"
#include "localisation/BidiMode.h"

namespace Corvane::UI {

struct SmartTextGenerationSettings {
    // Horizontal overflow modes.
    static constexpr int Wrap = 0;
    static constexpr int Overflow = 1;
    static constexpr int Clip = 2;
    static constexpr int Ellipsis = 3;
    // Vertical overflow modes.
    static constexpr int Truncate = 0;

    std::shared_ptr<Engine::Font> font;
    Engine::Vector2 pivot;
    Engine::Vector2 generationExtents;
    int horizontalOverflow = Wrap;
    int verticalOverflow = Truncate;
    bool updateBounds = false;
    int resizeTextMaxSize = 40;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int textAnchor = 0;  // upper left .. lower right, row by row
    int fontStyle = 0;
    float scaleFactor = 0.0f;
    bool richText = true;
    float lineSpacing = 1.0f;
    float characterSpacing = 0.0f;  // a fraction of the font size
    int fontSize = 14;
    Engine::Color32 color = Engine::Color32::white();
    bool alignByGeometry = false;
    ::Corvane::Localisation::BidiMode bidiMode = ::Corvane::Localisation::BidiMode::Off;
    bool unruntWordFit = false;
    float unruntRatio = 0.0f;
    bool cacheForInputField = false;

    bool Equals(const SmartTextGenerationSettings& other) const;
};

}  // namespace Corvane::UI
