#pragma once
// The working state of the bidirectional code for one text: a copy of the
// text that shaping and mirroring rewrite, the bidi type and resolved
// embedding level of every code unit, and the text's paragraphs. One context
// serves a text generator from text to text.
#include <cstdint>
#include <vector>

#include "ui/framework/UnicodeData.h"

namespace Corvane::UI {

class BidiContext {
public:
    struct Paragraph {
        int Start = 0;
        int End = 0;  // exclusive
        int8_t ParagraphLevel = 0;
        friend bool operator==(const Paragraph&, const Paragraph&) = default;
    };

    explicit BidiContext(int capacity);

    // Grows the buffers so that a text of `length` units fits.
    void EnsureCapacity(int length);

    // 0 when the text is not bidirectional; otherwise the level of the
    // paragraph holding the index, or of the last paragraph past the end.
    int8_t GetParagraphLevel(int charIndex) const;

    int Capacity = 0;
    int Length = 0;
    std::vector<char16_t> Text;            // Capacity units
    std::vector<int8_t> EmbeddingLevels;   // Capacity + 1; -1 marks a removed unit
    std::vector<BidiType> BidiTypes;       // Capacity + 1
    bool IsBidi = false;
    std::vector<Paragraph> Paragraphs;
};

// A paragraph or a line of a context: [Start, End).
struct BidiContextSegment {
    BidiContext* Context = nullptr;
    int Start = 0;
    int End = 0;
};

}  // namespace Corvane::UI
