/*
 * Upper-cases rich text by walking the parser's tag list, copying each tag unchanged and
 * capitalising the stretches between. Text without tags goes straight to the plain formatter.
 */
#include "ui/localisation/RichTextCapitalise.h"

#include "localisation/CultureScope.h"
#include "localisation/CulturedCapitaliseFormatter.h"

namespace Corvane::UI::Localisation {

using Corvane::Localisation::CultureInfo;
using Corvane::Localisation::CultureScope;
using Corvane::Localisation::CulturedCapitaliseFormatter;

std::vector<Tag> RichTextCapitalise::s_tags;

std::u16string RichTextCapitalise::ToUpperRichText(std::u16string_view text) {
    if (text.empty()) return std::u16string(text);
    s_tags.clear();
    SmartTextParser::Parse(text, s_tags);
    if (s_tags.empty()) return CulturedCapitaliseFormatter::ToUpper(text);

    const CultureInfo& culture = CultureScope::CurrentCulture();
    const bool greek = culture.Name() == CulturedCapitaliseFormatter::GREEK_CULTURE;
    std::u16string builder;
    builder.reserve(text.size());
    // Each stretch between tags starts a fresh word.
    auto words = [&](int from, int to) {
        if (greek) {
            CulturedCapitaliseFormatter::CapitaliseModernGreek(text, from, to, builder);
            return;
        }
        // One unit in gives one unit out, so outside Greek the length does not change and a letter
        // cannot expand into two.
        for (int i = from; i < to; ++i) builder.push_back(culture.ToUpper(text[static_cast<size_t>(i)]));
    };
    int position = 0;
    // Relies on tags in text order without overlap. For "<c=Gold>score</c>" the first tag copies
    // units 0 to 8, "score" at 8 to 13 is capitalised, and the closing tag copies 13 to 17.
    for (const Tag& tag : s_tags) {
        words(position, tag.TagStart);
        builder.append(text.substr(static_cast<size_t>(tag.TagStart), static_cast<size_t>(tag.ContentStart - tag.TagStart)));
        position = tag.ContentStart;
    }
    words(position, static_cast<int>(text.size()));
    return builder;
}

}  // namespace Corvane::UI::Localisation
