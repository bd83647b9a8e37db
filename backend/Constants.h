#pragma once
namespace Corvane::Zephron {

// The platform name that services send.
struct Constants {
    static constexpr const char* ZephronPlatform = "android";
};

}  // namespace Corvane::Zephron
