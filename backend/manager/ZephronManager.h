#pragma once
// The backend client's root: a scene component that reads the connection
// settings, builds the one request manager with its error policy, builds
// and starts the configured services, shakes hands with the server,
// follows a redirect of the server address, drops its ready state when the
// device goes offline and reconnects by itself afterwards.
//
// A redirect is an address chosen by the server for every later signed
// call, so it is followed only when it is an absolute http or https address
// with a host and no user-info, and never from https down to http.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/ConnectionConfig.h"
#include "backend/IOnlineServiceManager.h"
#include "backend/ServiceVersionConfig.h"
#include "backend/ZephronRequestManager.h"
#include "base/Event.h"
#include "base/Task.h"
#include "core/BaseSingleton.h"
#include "core/NetworkState.h"
#include "engine/runtime/SystemLanguage.h"

namespace Corvane::Zephron {

class ZephronManager : public Core::SceneSingleton<ZephronManager>, public IOnlineServiceManager {
public:
    using LanguageHeaderSource = ZephronRequestManager::LanguageHeaderSource;

    static constexpr const char* RetiredLanguageHeaderWarning =
        "Setting the language accept header is handled automatically by the Corvane.Localisation package.";

    ~ZephronManager() override;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Builds everything; run each time the component is enabled.
    void Initialise();
    Base::Task<void> Connect();
    // The address that answered, or none.
    Base::Task<std::optional<std::string>> DoHandshake();
    void ForceDisconnect();

    OnlineService* FindService(const std::function<bool(const OnlineService&)>& matches) const override;
    void AddOnlineService(std::shared_ptr<OnlineService> service) override;

    bool IsReady() const { return m_isReady; }
    float RequestTimeout() const { return m_requestTimeout; }
    void SetRequestTimeout(float seconds) { m_requestTimeout = seconds; }
    float ReconnectRetryWait() const { return m_reconnectRetryWait; }
    const std::shared_ptr<RequestManager::IRequestErrorHandler<Error>>& ErrorHandler() const { return m_errorHandler; }
    // The current server address (empty without settings).
    std::string GetServerURL() const;
    ZephronRequestManager* RequestManager() const { return m_requestManager.get(); }
    const std::vector<std::shared_ptr<OnlineService>>& Services() const { return m_services; }
    // The services to build; read when the component is enabled (scenes
    // set it from content). None: the built-in default list.
    void SetServicesUsed(std::shared_ptr<ServiceVersionConfig> config) { m_servicesUsed = std::move(config); }

    // Retired: the language header follows the current language.
    void SetLanguageAcceptHeader(const std::string& header);
    void SetLanguageAcceptHeader(Engine::SystemLanguage language);

    // Where the request manager reads the current language's
    // Accept-Language text (by default the localisation manager's current
    // language); applies to managers initialised afterwards; null restores
    // the default.
    static void SetLanguageHeaderSource(LanguageHeaderSource source);

    // Whether a redirect to `address` may replace `current`.
    static bool IsAcceptableRedirect(const std::string& address, const std::string& current);

    Base::Event<ZephronManager*, bool> ReadyStateChanged;
    Base::Event<ZephronManager*> Initialised;

    static void RegisterContent();

private:
    void SetReady(bool ready);
    void Detach();

    float m_reconnectRetryWait = 10.0f;
    float m_requestTimeout = 15.0f;
    std::shared_ptr<ServiceVersionConfig> m_servicesUsed;
    std::vector<std::shared_ptr<OnlineService>> m_services;
    bool m_isReady = false;
    Core::NetworkState::Status m_networkReachability = Core::NetworkState::Status::Offline;
    float m_nextReConnectTime = -3.4028235e38f;
    bool m_connectAutomatically = false;
    std::shared_ptr<ConnectionConfig> m_connectionConfig;
    std::unique_ptr<ZephronRequestManager> m_requestManager;
    std::shared_ptr<RequestManager::IRequestErrorHandler<Error>> m_errorHandler;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Corvane::Zephron
