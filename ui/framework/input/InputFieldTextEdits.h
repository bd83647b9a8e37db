#pragma once
// The plain text edits both editable fields make: inserting at the caret,
// removing or copying what lies between the caret's two ends. Indices are UTF-16 units; the ends are clamped into the text
// first, so stale carets after a shorter text cannot reach past its end.
#include <string>

namespace Corvane::UI::InputFieldTextEdits {

// Half of a UTF-16 surrogate pair; the fields take whole units only.
bool IsSurrogate(char16_t c);
// What typed text may hold: printable units, tab and line breaks.
bool IsTypedUnit(char16_t c);

// Inserts `c` at `caret` unless `characterLimit` (0: none) is reached.
// Returns the caret after the new unit, or -1 when nothing went in.
int InsertAt(std::u16string& text, int caret, char16_t c, int characterLimit);
// Removes the units between `anchor` and `focus`. Returns where the caret
// lands (the lower end), or -1 when the two ends meet and nothing went.
int EraseBetween(std::u16string& text, int anchor, int focus);
// The units between `anchor` and `focus`.
std::u16string TextBetween(const std::u16string& text, int anchor, int focus);
// The text as it would be without the units between `anchor` and `focus`.
std::u16string TextWithout(const std::u16string& text, int anchor, int focus);

}  // namespace Corvane::UI::InputFieldTextEdits
