#include "engine/platform/PlatformSdkRecords.h"

#include <memory>

#include "engine/platform/JavaCollections.h"
#include "engine/platform/JavaStandInClass.h"

namespace Engine::PlatformSdkRecords {
namespace {

using Class = std::shared_ptr<const JavaStandInClass>;

Class ResultClass() {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.LmgResult", {"error", "data"});
    return s_class;
}

JavaValue ErrorObject(const std::optional<Error>& error) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.LmgError", {"code", "message"});
    if (!error) return JavaValue::NullObject();
    return JavaStandInObject::Make(s_class, {{"code", error->code}, {"message", error->message}});
}

}  // namespace

JavaObject Result(const std::optional<Error>& error, JavaValue data) {
    return JavaStandInObject::Make(ResultClass(), {{"error", ErrorObject(error)}, {"data", std::move(data)}});
}

JavaObject AccessInfo(const std::string& playerId) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.PlayerAccessInfo", {"playerId"});
    return JavaStandInObject::Make(s_class, {{"playerId", playerId}});
}

JavaObject Profile(const std::string& playerId, const std::string& handle) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.Profile", {"playerId", "handle"});
    return JavaStandInObject::Make(s_class, {{"playerId", playerId}, {"handle", handle}});
}

JavaObject ProfileResult(const std::optional<Error>& error, JavaValue profile) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.ProfileResult", {"error", "profile"});
    return JavaStandInObject::Make(s_class, {{"error", ErrorObject(error)}, {"profile", std::move(profile)}});
}

JavaObject LeaderboardEntry(int32_t position, int32_t rank, int64_t score, JavaValue profile) {
    static const Class s_class =
        MakeRecordClass("com.lumora.games.sdk.LeaderboardEntry", {"position", "rank", "score", "profile"});
    return JavaStandInObject::Make(
        s_class, {{"position", position}, {"rank", rank}, {"score", score}, {"profile", std::move(profile)}});
}

JavaObject LeaderboardPage(std::vector<JavaValue> entries, JavaValue startCursor, JavaValue endCursor,
                           bool hasPreviousPage, bool hasNextPage) {
    struct Flags {
        bool previous, next;
    };
    static const Class s_class = [] {
        auto cls = MakeRecordClass("com.lumora.games.sdk.LeaderboardEntryPage",
                                   {"leaderboardEntries", "startCursor", "endCursor"});
        cls->Method("getHasPreviousPage", 0,
                    [](JavaStandInCall& call) { return JavaValue(NativeOf<Flags>(call)->previous); });
        cls->Method("getHasNextPage", 0, [](JavaStandInCall& call) { return JavaValue(NativeOf<Flags>(call)->next); });
        return cls;
    }();
    JavaObject page = JavaStandInObject::Make(s_class, {{"leaderboardEntries", JavaCollections::NewList(std::move(entries))},
                                                        {"startCursor", std::move(startCursor)},
                                                        {"endCursor", std::move(endCursor)}});
    static_cast<JavaStandInObject&>(*page.Instance()).SetNative(std::make_shared<Flags>(Flags{hasPreviousPage, hasNextPage}));
    return page;
}

JavaObject LeaderboardInfo(int32_t entryCount, const std::string& name) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.LeaderboardInfo", {"entryCount", "name"});
    return JavaStandInObject::Make(s_class, {{"entryCount", entryCount}, {"name", name}});
}

JavaObject Stat(const std::string& name, int32_t value) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.StatItem", {"name", "value"});
    return JavaStandInObject::Make(s_class, {{"name", name}, {"value", value}});
}

JavaObject SubmitStatResult(JavaValue submittedStat, JavaValue aggregatedStat) {
    static const Class s_class =
        MakeRecordClass("com.lumora.games.sdk.SubmitStatResult", {"submittedStat", "aggregatedStat"});
    return JavaStandInObject::Make(
        s_class, {{"submittedStat", std::move(submittedStat)}, {"aggregatedStat", std::move(aggregatedStat)}});
}

JavaObject Achievement(const std::string& name, bool isLocked) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.Achievement", {"name", "isLocked"});
    return JavaStandInObject::Make(s_class, {{"name", name}, {"isLocked", isLocked}});
}

JavaObject BlobContainer(std::optional<std::string> base64, std::optional<std::string> serverSyncTimestamp) {
    static const Class s_class =
        MakeRecordClass("com.lumora.games.sdk.BlobContainer", {"serverSyncTimestamp", "base64String"});
    return JavaStandInObject::Make(
        s_class, {{"serverSyncTimestamp", std::move(serverSyncTimestamp)}, {"base64String", std::move(base64)}});
}

JavaObject ReadBlobResult(JavaValue conflict, JavaValue blobContainer) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.ReadBlobResult", {"conflict", "blobContainer"});
    return JavaStandInObject::Make(s_class,
                                   {{"conflict", std::move(conflict)}, {"blobContainer", std::move(blobContainer)}});
}

JavaObject ConflictResult(JavaValue conflict) {
    static const Class s_class = MakeRecordClass("com.lumora.games.sdk.BlobResult", {"conflict"});
    return JavaStandInObject::Make(s_class, {{"conflict", std::move(conflict)}});
}

JavaObject CrashReporterConfig(const CrashConfig& config) {
    static const Class s_class = MakeRecordClass(
        "com.lumora.games.sdk.CrashReporterConfig",
        {"projectId", "playerId", "applicationId", "applicationVersion", "applicationBuildVersion", "deviceModel",
         "deviceOSVersion", "applicationIsInForeground"});
    return JavaStandInObject::Make(s_class, {{"projectId", config.projectId},
                                             {"playerId", config.playerId},
                                             {"applicationId", config.applicationId},
                                             {"applicationVersion", config.applicationVersion},
                                             {"applicationBuildVersion", config.applicationBuildVersion},
                                             {"deviceModel", config.deviceModel},
                                             {"deviceOSVersion", config.deviceOSVersion},
                                             {"applicationIsInForeground", config.applicationIsInForeground}});
}

}  // namespace Engine::PlatformSdkRecords
