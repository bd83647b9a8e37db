#pragma once
// The player's name for the leaderboard rows.
#include <optional>
#include <string>

namespace Vitrel::Utils {

class PlatformUserUtils {
public:
    // The current profile's backend alias; none without a profile.
    static std::optional<std::string> GetUserName();
};

}  // namespace Vitrel::Utils
