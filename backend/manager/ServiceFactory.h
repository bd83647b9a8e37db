#pragma once
// Makes backend services by (service name, version text). Each service
// class joins the table here, so this is the one place that names them all.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "backend/OnlineService.h"
#include "backend/ServiceVersionConfig.h"

namespace Corvane::Zephron {

class ServiceFactory {
public:
    using ServiceVersion = ServiceVersionConfig::ServiceVersion;
    using Constructor = std::function<std::shared_ptr<OnlineService>()>;

    // The factory of the run, made on first use.
    static ServiceFactory& Instance();

    // Holds every known pair.
    ServiceFactory();

    // A new service, or null (silently) for a pair not in the table.
    std::shared_ptr<OnlineService> ConstructService(const ServiceVersion& key) const;
    std::shared_ptr<OnlineService> ConstructService(const std::string& serviceName, const std::string& version) const;
    // Adds a pair or replaces its constructor.
    void RegisterServiceConstructor(const ServiceVersion& key, Constructor constructor);

private:
    std::unordered_map<ServiceVersion, Constructor, ServiceVersion::Hash> m_constructors;
};

}  // namespace Corvane::Zephron
