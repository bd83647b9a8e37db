#include "backend/ZephronContentTypes.h"

#include <mutex>

#include "backend/ConnectionConfig.h"
#include "backend/ForceUpgradeHandler.h"
#include "backend/ServiceVersionConfig.h"
#include "engine/content/ContentType.h"

namespace Corvane::Zephron {

namespace {
// Byte arrays are authored as hexadecimal text. Problems are reported
// without the text itself, which may be a secret.
void ReadHexBytes(void* object, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    if (!node.IsString()) {
        reader.Error("expected hexadecimal text");
        return;
    }
    auto bytes = ConnectionConfig::ParseHex(node.AsString());
    if (!bytes) {
        reader.Error("expected hexadecimal text of even length");
        return;
    }
    static_cast<SpecialByteArray*>(object)->Bytes = std::move(*bytes);
}
}  // namespace

void RegisterContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<SpecialByteArray>("SpecialByteArray").info().fields.push_back({"Bytes", ReadHexBytes, {}});

        Engine::ContentTypeInfo& config = Engine::ContentType<ConnectionConfig>("ConnectionConfig")
                                              .Field("AppKey", &ConnectionConfig::AppKey)
                                              .Field("AppSecretBytes", &ConnectionConfig::AppSecretBytes)
                                              .Field("ServerURL", &ConnectionConfig::ServerURL)
                                              .Field("ControlBytes", &ConnectionConfig::ControlBytes)
                                              .info();
        // The environment wins over the authored file.
        config.readFile = [](void* object, const Engine::ContentNode& file, Engine::ContentReader& reader) {
            const auto* self = Engine::ContentRegistry::FindByType(typeid(ConnectionConfig));
            Engine::ContentRegistry::ReadMembers(*self, object, file, reader);
            static_cast<ConnectionConfig*>(object)->ApplyEnvironmentOverrides();
            return reader.errorCount() == 0;
        };

        Engine::ContentType<ServiceVersionConfig::ServiceVersion>("Corvane.Zephron.ServiceVersionConfig.ServiceVersion")
            .Field("Service", &ServiceVersionConfig::ServiceVersion::Service)
            .Field("Version", &ServiceVersionConfig::ServiceVersion::Version);
        Engine::ContentType<ServiceVersionConfig>("Corvane.Zephron.ServiceVersionConfig")
            .Field("SelectedServices", &ServiceVersionConfig::SelectedServices);
        ForceUpgradeHandler::RegisterContent();
    });
}

}  // namespace Corvane::Zephron
