#pragma once
// The pinned copy of the player's own row, kept at the top or bottom edge of
// the list while the row itself is out of view.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/text/SmartText.h"
#include "ui/leaderboards/ScoreNote.h"

namespace Vitrel::UI {

class LeaderboardsPlayerItem : public Engine::Cloneable<LeaderboardsPlayerItem, Engine::Behaviour> {
public:
    Engine::Ref<Corvane::UI::SmartText> m_rank;
    Engine::Ref<Corvane::UI::SmartText> m_name;
    Engine::Ref<Corvane::UI::SmartText> m_score;

    // The row's texts as the list shows them; none empties them.
    void Populate(const Leaderboards::ScoreNote* score, bool scoreIsTime);
};

}  // namespace Vitrel::UI
