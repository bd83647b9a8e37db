/*
 * Gives filters and board sections their names, with an empty string for a value outside the enum.
 */
#include "ui/leaderboards/ScoreContracts.h"

namespace Vitrel::UI::Leaderboards {

const char* ToString(ScoresFilter filter) {
    switch (filter) {
        case ScoresFilter::Overall: return "Overall";
        case ScoresFilter::User: return "User";
        case ScoresFilter::Friends: return "Friends";
    }
    return "";
}

const char* BoardName(ScoresSection section) {
    switch (section) {
// The name is the member's own spelling, so renaming a section changes the board the backend is
// asked for.
#define VITREL_SECTION_NAME(name, value) \
    case ScoresSection::name: return #name;
        VITREL_SCORES_SECTIONS(VITREL_SECTION_NAME)
#undef VITREL_SECTION_NAME
    }
    return "";
}

}  // namespace Vitrel::UI::Leaderboards
