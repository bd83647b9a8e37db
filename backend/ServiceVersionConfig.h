#pragma once
// Which backend services to build, each as (service name, version text).
// Names and versions compare as exact, case-sensitive text: "2" is not
// "2.0" and "user" is not "User".
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Corvane::Zephron {

class ServiceVersionConfig : public Engine::DataAsset {
public:
    struct ServiceVersion {
        std::string Service;
        std::string Version;

        bool operator==(const ServiceVersion&) const = default;
        struct Hash {
            size_t operator()(const ServiceVersion& key) const;
        };
    };

    std::vector<ServiceVersion> SelectedServices;

    // The built-in list, as a new asset each time.
    static std::shared_ptr<ServiceVersionConfig> DefaultConfig();
};

}  // namespace Corvane::Zephron
