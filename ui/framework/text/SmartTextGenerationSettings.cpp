#include "ui/framework/text/SmartTextGenerationSettings.h"

namespace Corvane::UI {

namespace {
// Squared distance under which two pivots or boxes count as the same, so
// that float noise in the rect does not force a layout.
constexpr float kVectorTolerance = 1e-10f;

bool Close(Engine::Vector2 a, Engine::Vector2 b) { return (a - b).sqrMagnitude() < kVectorTolerance; }
}  // namespace

bool SmartTextGenerationSettings::Equals(const SmartTextGenerationSettings& other) const {
    return font == other.font && Close(pivot, other.pivot) && Close(generationExtents, other.generationExtents) &&
           horizontalOverflow == other.horizontalOverflow && verticalOverflow == other.verticalOverflow &&
           updateBounds == other.updateBounds && resizeTextMaxSize == other.resizeTextMaxSize &&
           resizeTextForBestFit == other.resizeTextForBestFit && resizeTextMinSize == other.resizeTextMinSize &&
           textAnchor == other.textAnchor && fontStyle == other.fontStyle && scaleFactor == other.scaleFactor &&
           richText == other.richText && lineSpacing == other.lineSpacing &&
           characterSpacing == other.characterSpacing && fontSize == other.fontSize && color == other.color &&
           alignByGeometry == other.alignByGeometry && bidiMode == other.bidiMode &&
           unruntWordFit == other.unruntWordFit && unruntRatio == other.unruntRatio &&
           cacheForInputField == other.cacheForInputField;
}

}  // namespace Corvane::UI
