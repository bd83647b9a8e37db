/*
 * Grows a context's buffers, never shrinking them, and looks up paragraph levels.
 */
#include "ui/framework/BidiContext.h"

#include <algorithm>

namespace Corvane::UI {

BidiContext::BidiContext(int capacity) { EnsureCapacity(std::max(capacity, 0)); }

void BidiContext::EnsureCapacity(int length) {
    // The empty test lets a capacity of 0 through, so levels and types still get their extra unit.
    if (length <= Capacity && !Text.empty()) return;
    Capacity = std::max(length, Capacity);
    Text.resize(static_cast<size_t>(Capacity));
    EmbeddingLevels.resize(static_cast<size_t>(Capacity) + 1);
    BidiTypes.resize(static_cast<size_t>(Capacity) + 1);
}

int8_t BidiContext::GetParagraphLevel(int charIndex) const {
    if (!IsBidi) return 0;
    if (charIndex >= 0 && charIndex < Length) {
        for (const Paragraph& p : Paragraphs) {
            if (p.Start <= charIndex && charIndex < p.End) return p.ParagraphLevel;
        }
    }
    // A negative index ends up here as well.
    return Paragraphs.empty() ? 0 : Paragraphs.back().ParagraphLevel;
}

}  // namespace Corvane::UI
