#include "backend/services/leaderboard/ScoreRequestType.h"

#include <array>

namespace Corvane::Zephron::Services::Leaderboard {

std::optional<const char*> LbTypeText(ScoreRequestType requestType) {
    // "all" for AroundMe is what the server expects, not a typo.
    static constexpr std::array<const char*, 7> s_typeMapper = {
        "all", "all_top", "ranks", "user", "user_and_friends", "all_top_with_user", "ranks_with_user"};
    const auto index = static_cast<int32_t>(requestType);
    if (index < 0 || index >= static_cast<int32_t>(s_typeMapper.size())) return std::nullopt;
    return s_typeMapper[static_cast<size_t>(index)];
}

}  // namespace Corvane::Zephron::Services::Leaderboard
