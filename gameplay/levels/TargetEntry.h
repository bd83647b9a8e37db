#pragma once
// What a leaderboard target answers: a name and a score (or time), or no
// name and -1 when there is nothing to show.
#include <cstdint>
#include <optional>
#include <string>

namespace Vitrel::Gameplay {

struct TargetEntry {
    std::optional<std::string> Name;
    int64_t Score = -1;

    bool operator==(const TargetEntry&) const = default;
};

}  // namespace Vitrel::Gameplay
