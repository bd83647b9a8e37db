#pragma once
// The Java objects the platform SDK answers with. Every result is an object
// with the fields "error" (null on success, else an object with "code" and
// "message") and "data" (the payload, whose shape depends on the call).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace Engine::PlatformSdkRecords {

struct Error {
    int32_t code = 0;
    std::string message;
};

// Error codes of the platform.
namespace Codes {
inline constexpr int32_t Internal = -1;
inline constexpr int32_t PlatformNotInitialized = -2;
inline constexpr int32_t PlayerNotSelected = -3;
inline constexpr int32_t InterruptedByPlayerSwitch = -4;
inline constexpr int32_t BlobNameNotFound = -1001;
inline constexpr int32_t BlobNameInvalid = -1004;
inline constexpr int32_t ProfileNotFound = -2002;
inline constexpr int32_t PreferredLanguageInvalid = -2004;
inline constexpr int32_t StatNameNotFound = -3001;
inline constexpr int32_t LeaderboardNotFound = -4001;
inline constexpr int32_t LeaderboardPlayerEntryNotFound = -4003;
inline constexpr int32_t LeaderboardVersionNotFound = -4005;
inline constexpr int32_t AchievementNotFound = -5001;
}  // namespace Codes

JavaObject Result(const std::optional<Error>& error, JavaValue data);
JavaObject AccessInfo(const std::string& playerId);
JavaObject Profile(const std::string& playerId, const std::string& handle);
// One player's answer in a profiles map: a profile or an error.
JavaObject ProfileResult(const std::optional<Error>& error, JavaValue profile);
JavaObject LeaderboardEntry(int32_t position, int32_t rank, int64_t score, JavaValue profile);
JavaObject LeaderboardPage(std::vector<JavaValue> entries, JavaValue startCursor, JavaValue endCursor,
                           bool hasPreviousPage, bool hasNextPage);
JavaObject LeaderboardInfo(int32_t entryCount, const std::string& name);
JavaObject Stat(const std::string& name, int32_t value);
JavaObject SubmitStatResult(JavaValue submittedStat, JavaValue aggregatedStat);
JavaObject Achievement(const std::string& name, bool isLocked);
JavaObject BlobContainer(std::optional<std::string> base64, std::optional<std::string> serverSyncTimestamp);
JavaObject ReadBlobResult(JavaValue conflict, JavaValue blobContainer);
JavaObject ConflictResult(JavaValue conflict);  // write and delete answers

struct CrashConfig {
    std::string projectId, playerId, applicationId, applicationVersion, applicationBuildVersion, deviceModel,
        deviceOSVersion;
    bool applicationIsInForeground = true;
};
JavaObject CrashReporterConfig(const CrashConfig& config);

}  // namespace Engine::PlatformSdkRecords
