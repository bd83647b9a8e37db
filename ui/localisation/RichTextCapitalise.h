#pragma once
// Capitals for rich text: the words are upper-cased for the current culture
// while the markup tags stay as written, so colour names, image keys and
// style names keep their case: "<c=Gold>score</c>" gives "<c=Gold>SCORE</c>".
// Main thread only (one shared tag list).
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/SmartTextParser.h"

namespace Corvane::UI::Localisation {

class RichTextCapitalise {
public:
    static std::u16string ToUpperRichText(std::u16string_view text);

private:
    static std::vector<Tag> s_tags;
};

}  // namespace Corvane::UI::Localisation
