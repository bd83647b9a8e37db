#pragma once
// Arabic shaping for fonts that draw one glyph per code unit: lam + alef
// becomes the lam-alef ligature, and every letter takes its isolated,
// initial, medial or final presentation form from its neighbours. Works in
// place on a paragraph of a context; the bidi types keep the classes of the
// unshaped text.
#include "ui/framework/BidiContext.h"

namespace Corvane::UI {

class ArabicReformatting {
public:
    static constexpr char16_t Lam = 0x0644;
    static constexpr char16_t Alef = 0x0627;
    static constexpr char16_t AlefMadda = 0x0622;
    static constexpr char16_t AlefHamzaAbove = 0x0623;
    static constexpr char16_t AlefHamzaBelow = 0x0625;
    static constexpr char16_t LamAlefIsolated = 0xFEFB;
    static constexpr char16_t MaddaAbove = 0x0653;
    static constexpr char16_t HamzaAbove = 0x0654;
    static constexpr char16_t HamzaBelow = 0x0655;

    // The ligature pass, then the contextual-form pass.
    static void Process(const BidiContextSegment& segment);
    static void LamAlefLigatures(const BidiContextSegment& segment);
    static void InitialMedialFinal(const BidiContextSegment& segment);
};

}  // namespace Corvane::UI
