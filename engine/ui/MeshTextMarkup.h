#pragma once
// The tags a mesh text label reads in its text, turned into the characters
// to draw, each with what its tags say of it:
//   <mspace=N> ... </mspace>  every character takes the fixed advance N (in
//                             the label's units, at its font size; N > 0)
//   <b> ... </b>              bold
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>
// Tags nest; a closing tag ends the innermost one of its kind, and one with
// nothing open is dropped. Tag names are read in any case. Anything else
// between '<' and '>' (an unknown tag, a bad number or colour, a '<' never
// closed) is no tag: it is shown as the text it is, so nothing an author or
// a player typed goes missing.
#include <string_view>
#include <vector>

#include "engine/ui/Color32.h"

namespace Engine {

struct MeshTextChar {
    char16_t code = 0;
    bool bold = false;
    bool hasColor = false;
    Color32 color;
    float monoAdvance = 0.0f;  // 0: the font's own advance
};

class MeshTextMarkup {
public:
    // Fills `out` with the characters of `text`; without `richText` every
    // unit is a character. The stacks are kept between calls, so parsing
    // allocates nothing once they have grown.
    void Parse(std::u16string_view text, bool richText, std::vector<MeshTextChar>& out);

private:
    // Applies the tag whose inside (between the brackets) is `tag`; false
    // when it is no tag this label knows.
    bool Apply(std::u16string_view tag);

    int m_bold = 0;
    std::vector<float> m_mono;
    std::vector<Color32> m_colors;
};

}  // namespace Engine
