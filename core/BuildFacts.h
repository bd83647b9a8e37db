#pragma once
// What the build knows of itself: the version, the build number (empty for
// a local build), the build time and the bundle identifier. The configure
// step writes them into the build tree; the project config takes them for
// the texts its authored asset leaves empty.
#include <string>

namespace Corvane::Core {

struct BuildFacts {
    std::string version;
    std::string buildNumber;
    std::string buildTime;
    std::string bundleIdentifier;

    // The facts of this build.
    static const BuildFacts& Current();
};

}  // namespace Corvane::Core
