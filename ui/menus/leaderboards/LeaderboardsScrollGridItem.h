#pragma once
// One row of a leaderboard list: rank, name and score over a backing, in
// the colours of an even, odd or the player's own row. Names come from other
// players, so they are shown as plain text, never as markup.
#include <string>

#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/framework/text/SmartText.h"
#include "ui/leaderboards/ScoreNote.h"

namespace Vitrel::UI {

class LeaderboardsScrollGridItem : public Engine::Cloneable<LeaderboardsScrollGridItem, Corvane::UI::ScrollGridObject> {
public:
    enum class ColourMode : int { Even = 0, Odd = 1, Player = 2 };

    struct ColourSet {
        Engine::Color Backing = Engine::Color::white();
        Engine::Color Rank = Engine::Color::white();
        Engine::Color Name = Engine::Color::white();
        Engine::Color Score = Engine::Color::white();
    };

    // Authored.
    Engine::Ref<Engine::UI::Image> m_backing;
    Engine::Ref<Corvane::UI::SmartText> m_rank;
    Engine::Ref<Corvane::UI::SmartText> m_name;
    Engine::Ref<Corvane::UI::SmartText> m_score;
    ColourSet m_evenColourSet;
    ColourSet m_oddColourSet;
    ColourSet m_playerColourSet;

    // Colours the row for `mode`, then shows `score`, or empties the texts
    // without one. A time board shows times, any other grouped numbers.
    void Populate(const Leaderboards::ScoreNote* score, ColourMode mode, bool scoreIsTime);

    // Odd for odd rows, Even for even ones.
    static ColourMode AlternateMode(int index) { return index % 2 != 0 ? ColourMode::Odd : ColourMode::Even; }

    // The texts of a row: "-" for an unknown rank, else the rank; the name
    // with its markup escaped; the score as a time or a grouped number.
    static std::u16string RankText(const Leaderboards::ScoreNote& score);
    static std::u16string NameText(const Leaderboards::ScoreNote& score);
    static std::u16string ScoreText(const Leaderboards::ScoreNote& score, bool scoreIsTime);

private:
    const ColourSet& SetOf(ColourMode mode) const;
};

}  // namespace Vitrel::UI
