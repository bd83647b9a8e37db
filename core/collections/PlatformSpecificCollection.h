#pragma once
// Authored lists per target platform; the program asks for the list of the
// platform it runs on. Platforms are the engine's numeric platform
// identifiers; this build runs as the Android player.
#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Core::Collections {

// The engine's identifier of the Android player, the platform this build runs as.
inline constexpr int32_t kAndroidPlatformId = 11;

template <typename EntryType>
class SinglePlatformCollection {
public:
    int32_t TargetPlatform = 0;
    std::shared_ptr<std::vector<EntryType>> CollectionElements = std::make_shared<std::vector<EntryType>>();
};

template <typename SinglePlatformCollection_Type, typename EntryType>
class PlatformSpecificCollection {
public:
    std::vector<SinglePlatformCollection_Type> AllPlatformCollections;

    // The first matching collection's own list, or a new empty list (kept
    // nowhere) when no collection targets the platform.
    std::shared_ptr<std::vector<EntryType>> GetCurrentPlatformEntries(
        int32_t runningPlatform = kAndroidPlatformId) const {
        for (const auto& collection : AllPlatformCollections) {
            if (collection.TargetPlatform == runningPlatform) return collection.CollectionElements;
        }
        return std::make_shared<std::vector<EntryType>>();
    }
};

}  // namespace Corvane::Core::Collections
