/*
 * Hashes (service, version) pairs and builds the default list of them.
 */
#include "backend/ServiceVersionConfig.h"

#include <functional>

namespace Corvane::Zephron {

size_t ServiceVersionConfig::ServiceVersion::Hash::operator()(const ServiceVersion& key) const {
    // {"User", "1.0"} hashes as "User_1.0". Pairs such as {"a_b", "c"} and {"a", "b_c"} share a
    // hash, but equality compares the fields separately and still tells them apart.
    return std::hash<std::string>()(key.Service + "_" + key.Version);
}

std::shared_ptr<ServiceVersionConfig> ServiceVersionConfig::DefaultConfig() {
    auto config = std::make_shared<ServiceVersionConfig>();
    // "ScoreSubmission" has no service class: building skips it.
    config->SelectedServices = {
        {"User", "1.0"},          {"Auth", "1.0"},         {"Time", "1.0"},
        {"Leaderboard", "1.0"},   {"Leaderboard", "1.1"},  {"Leaderboard", "2.0"},
        {"ScoreSubmission", "1.0"}, {"Reward", "1.0"},     {"RemoteConfig", "1.0"},
        {"PublicUserState", "1.0"}, {"PrivateUserState", "1.0"}, {"Device", "1.0"},
        {"Blob", "1.0"},          {"AWSServices", "1.0"},  {"Messaging", "1.1"},
        {"Messaging", "1.2"},     {"Poll", "1.2"},         {"Consent", "1.0"},
    };
    return config;
}

}  // namespace Corvane::Zephron
