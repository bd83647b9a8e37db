/*
 * Edits and copies parts of a UTF-16 string for a caret with two ends. InsertAt and EraseBetween
 * change the string in place and return the caret's new index, so a caller must test for -1 before
 * storing it.
 */
#include "ui/framework/input/InputFieldTextEdits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Corvane::UI::InputFieldTextEdits {

namespace {

int Clamp(const std::u16string& text, int index) { return std::clamp(index, 0, static_cast<int>(text.size())); }

}  // namespace

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool IsTypedUnit(char16_t c) { return c >= u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

int InsertAt(std::u16string& text, int caret, char16_t c, int characterLimit) {
    if (characterLimit > 0 && text.size() >= static_cast<size_t>(characterLimit)) return -1;
    const int at = Clamp(text, caret);
    text.insert(static_cast<size_t>(at), 1, c);
    return Clamp(text, at + 1);
}

int EraseBetween(std::u16string& text, int anchor, int focus) {
    anchor = Clamp(text, anchor);
    focus = Clamp(text, focus);
    if (anchor == focus) return -1;
    // Either end may come first: in "abcd", anchor 3 and focus 1 remove "bc" and return 1.
    const int from = std::min(anchor, focus);
    text.erase(static_cast<size_t>(from), static_cast<size_t>(std::abs(focus - anchor)));
    return from;
}

std::u16string TextBetween(const std::u16string& text, int anchor, int focus) {
    anchor = Clamp(text, anchor);
    focus = Clamp(text, focus);
    return text.substr(static_cast<size_t>(std::min(anchor, focus)), static_cast<size_t>(std::abs(focus - anchor)));
}

std::u16string TextWithout(const std::u16string& text, int anchor, int focus) {
    std::u16string rest = text;
    // The result is not needed: when the ends meet, the copy simply stays whole.
    EraseBetween(rest, anchor, focus);
    return rest;
}

}  // namespace Corvane::UI::InputFieldTextEdits
