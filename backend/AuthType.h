#pragma once
namespace Corvane::Zephron {

// The sign-in types named on the wire; an anonymous user is a guid user.
struct AuthType {
    static constexpr const char* Guid = "guid";
    static constexpr const char* Facebook = "facebook";
    static constexpr const char* Google = "google";
    static constexpr const char* AppleGameCentre = "apple_game_centre";
    static constexpr const char* Lumora = "lumora";
    static constexpr const char* Anonymous = "guid";
};

}  // namespace Corvane::Zephron
