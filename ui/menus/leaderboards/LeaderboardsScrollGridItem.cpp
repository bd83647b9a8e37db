/*
 * Fills one leaderboard row: Populate picks the colour set for the mode, then writes rank, name
 * and score through Show, which skips a label that is not set. The text functions are static and
 * depend only on the score passed in, so they work without a row object.
 */
#include "ui/menus/leaderboards/LeaderboardsScrollGridItem.h"

#include "base/Unicode.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace Vitrel::UI {

using Corvane::UI::SmartText;
using Leaderboards::ScoreNote;

namespace {
void Show(const Engine::Ref<SmartText>& label, Engine::Color colour, const std::u16string& text) {
    if (SmartText* t = label.get()) {
        t->SetColor(colour);
        t->SetText(text);
    }
}
}  // namespace

const LeaderboardsScrollGridItem::ColourSet& LeaderboardsScrollGridItem::SetOf(ColourMode mode) const {
    switch (mode) {
    case ColourMode::Odd: return m_oddColourSet;
    case ColourMode::Player: return m_playerColourSet;
    // Even shares the fallback below the switch, so a value outside the enum also gets the even
    // colours.
    case ColourMode::Even: break;
    }
    return m_evenColourSet;
}

void LeaderboardsScrollGridItem::Populate(const ScoreNote* score, ColourMode mode, bool scoreIsTime) {
    const ColourSet& colours = SetOf(mode);
    if (Engine::UI::Image* backing = m_backing.get()) backing->SetColor(colours.Backing);
    // Without a score the labels are still written, as empty text, so a reused row does not keep
    // its former entry.
    Show(m_rank, colours.Rank, score ? RankText(*score) : std::u16string());
    Show(m_name, colours.Name, score ? NameText(*score) : std::u16string());
    Show(m_score, colours.Score, score ? ScoreText(*score, scoreIsTime) : std::u16string());
}

std::u16string LeaderboardsScrollGridItem::RankText(const ScoreNote& score) {
    if (score.Rating == ScoreNote::kUnknownRating) return u"-";
    return Base::Utf8ToUtf16(std::to_string(score.Rating));
}

std::u16string LeaderboardsScrollGridItem::NameText(const ScoreNote& score) {
    return SmartText::EscapeMarkup(Base::Utf8ToUtf16(score.Name));
}

std::u16string LeaderboardsScrollGridItem::ScoreText(const ScoreNote& score, bool scoreIsTime) {
    return Base::Utf8ToUtf16(scoreIsTime ? VitrelFormatter::LongTimeToString(score.Scores)
                                         : VitrelFormatter::ToCommaSeparatedThousands(score.Scores));
}

}  // namespace Vitrel::UI
