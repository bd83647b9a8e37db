/*
 * Replaces Arabic letters with presentation forms in two passes over one segment of a context's
 * text. The ligature pass runs first because it looks for plain lam and alef, which the form pass
 * overwrites. Neither pass changes the length or the bidi types: a swallowed alef leaves
 * UnicodeData::NonChar behind, so text, types and levels keep the same indices, and the form pass
 * steps over that placeholder.
 */
#include "ui/framework/ArabicReformatting.h"

#include "ui/framework/UnicodeData.h"

namespace Corvane::UI {

void ArabicReformatting::Process(const BidiContextSegment& segment) {
    LamAlefLigatures(segment);
    InitialMedialFinal(segment);
}

void ArabicReformatting::LamAlefLigatures(const BidiContextSegment& segment) {
    char16_t* text = segment.Context->Text.data();
    const BidiType* types = segment.Context->BidiTypes.data();
    for (int i = segment.Start; i + 1 < segment.End; ++i) {
        if (text[i] != Lam) continue;
        const char16_t next = text[i + 1];
        // The alefs with a mark keep the mark as a combining character over
        // the plain ligature.
        char16_t mark = 0;
        if (next == AlefMadda) mark = MaddaAbove;
        if (next == AlefHamzaAbove) mark = HamzaAbove;
        if (next == AlefHamzaBelow) mark = HamzaBelow;
        if (mark != 0) {
            text[i] = LamAlefIsolated;
            text[i + 1] = mark;
        } else if (next == Alef) {
            text[i] = LamAlefIsolated;
            text[i + 1] = UnicodeData::NonChar;
        } else if (types[i + 1] == BidiType::NSM && i + 2 < segment.End && text[i + 2] == Alef) {
            // One mark between lam and alef is bridged and stays where it was: lam, U+064E, alef
            // becomes U+FEFB, U+064E, NonChar.
            text[i] = LamAlefIsolated;
            text[i + 2] = UnicodeData::NonChar;
        }
    }
}

void ArabicReformatting::InitialMedialFinal(const BidiContextSegment& segment) {
    const UnicodeData& data = UnicodeData::Instance();
    char16_t* text = segment.Context->Text.data();
    const BidiType* types = segment.Context->BidiTypes.data();
    const int start = segment.Start;
    const int end = segment.End;

    const auto transparent = [&](int k) { return types[k] == BidiType::NSM || text[k] == UnicodeData::NonChar; };
    // Accepts -1 for "no neighbour". The types, unlike the text, still mark letters that were
    // already given a form.
    const auto isAL = [&](int k) { return k >= 0 && types[k] == BidiType::AL; };
    const auto isZWJ = [&](int k) { return k >= 0 && text[k] == UnicodeData::ZWJ; };
    const auto isPunctuation = [&](int k) { return k >= 0 && data.IsOtherPunctuation(text[k]); };

    bool previousJoinsForward = false;  // of the last letter given a form
    int prev = -1;                       // nearest non-transparent unit before d
    for (int d = start; d < end; ++d) {
        ArabicLetterVariant variant;
        // previousJoinsForward is left as it was here, so the branches below check isAL(p) before
        // relying on it.
        if (types[d] != BidiType::AL || !data.GetVariants(text[d], variant)) {
            if (!transparent(d)) prev = d;
            continue;
        }
        int next = d + 1;
        while (next < end && transparent(next)) ++next;
        if (next >= end) next = -1;
        const int p = prev;

        char16_t form = variant.Isolated;
        if (d == start) {
            if (next >= 0 && (isZWJ(next) || isAL(next))) form = variant.Initial;
        } else if (next >= 0) {
            if (!isAL(p)) {
                if (isAL(next) || isZWJ(next)) form = isZWJ(p) ? variant.Medial : variant.Initial;
            } else if (isAL(next)) {
                // Some Arabic punctuation, such as U+061F, is class AL itself, so the class alone
                // would join a letter across it.
                if (!previousJoinsForward || isPunctuation(p)) {
                    form = variant.Initial;
                } else {
                    // Of three joining letters in a row, the first gets initial, the second medial
                    // here, and the third final below, where next is -1.
                    form = isPunctuation(next) ? variant.Final : variant.Medial;
                }
            } else if (previousJoinsForward) {
                form = isZWJ(next) ? variant.Medial : variant.Final;
            }
        } else if (isAL(p) && previousJoinsForward) {
            form = variant.Final;
        }
        text[d] = form;
        previousJoinsForward = variant.JoinsForward();
        prev = d;
    }
}

}  // namespace Corvane::UI
