#include "backend/manager/ZephronManager.h"

#include <cctype>

#include "backend/CoreObjectManager.h"
#include "backend/ForceUpgradeHandler.h"
#include "backend/ICurrentUserProvider.h"
#include "backend/ZephronLogID.h"
#include "backend/ZephronRequestErrorHandler.h"
#include "backend/ZephronSupportInfoProvider.h"
#include "backend/manager/ServiceFactory.h"
#include "backend/services/UserService.h"
#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/platform/Links.h"
#include "core/platform/Parameters.h"
#include "engine/content/ContentType.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/runtime/Time.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::Zephron {

namespace {
using Status = Core::NetworkState::Status;

// The current language's header, once the localisation manager exists.
std::string CurrentLanguageHeader() {
    if (!Localisation::LocalisationManager::Exists()) return std::string();
    return Localisation::LocalisationManager::Instance()->CurrentLanguageDetails().AcceptHeader;
}

ZephronManager::LanguageHeaderSource& LanguageSource() {
    static ZephronManager::LanguageHeaderSource s_source = CurrentLanguageHeader;
    return s_source;
}

// "scheme://authority..." split into the lower-case scheme and the authority.
bool SplitAddress(const std::string& address, std::string& scheme, std::string& authority) {
    const size_t colon = address.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    scheme = address.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t start = colon + 3;
    const size_t end = address.find_first_of("/?#", start);
    authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return true;
}
}  // namespace

ZephronManager::~ZephronManager() { Detach(); }

void ZephronManager::Detach() {
    // Awaited handshakes see the manager gone and touch nothing.
    m_alive.reset();
    if (CoreObjectManager::ServiceManager == this) CoreObjectManager::ServiceManager = nullptr;
    if (m_requestManager && CoreObjectManager::ServerConnection == m_requestManager.get())
        CoreObjectManager::ServerConnection = nullptr;
}

void ZephronManager::OnEnable() { Initialise(); }

void ZephronManager::OnDestroy() {
    Detach();
    SceneSingleton::OnDestroy();
}

void ZephronManager::Initialise() {
    ForceUpgradeHandler* upgrade = GetComponent<ForceUpgradeHandler>();
    if (upgrade == nullptr && ForceUpgradeHandler::Exists()) {
        // The scene placed one elsewhere: a second would be refused.
        upgrade = ForceUpgradeHandler::Instance();
        Core::Log::Warning(LogID::ZEPHRON(), "The ForceUpgradeHandler is on {0}, not on the ZephronManager's object",
                           upgrade->gameObject()->name());
    }
    if (upgrade == nullptr) {
        upgrade = gameObject()->AddComponent<ForceUpgradeHandler>();
        upgrade->SetTitle(ForceUpgradeHandler::DefaultText);
        upgrade->SetBody(ForceUpgradeHandler::DefaultText);
        upgrade->SetButton(ForceUpgradeHandler::DefaultText);
        upgrade->SetURL(ForceUpgradeHandler::DefaultURL);
    }
    CoreObjectManager::ServiceManager = this;
    m_services.clear();
    m_requestManager.reset();

    m_connectionConfig = Core::ConfigManager::Instance()->GetConfig<ConnectionConfig>();
    Engine::WebRequestSystem* web = Engine::WebRequestSystem::Current();
    if (!m_connectionConfig || web == nullptr) {
        Core::Log::Error(LogID::ZEPHRON(), m_connectionConfig ? "No web request system: the backend stays offline"
                                                              : "No ConnectionConfig asset: the backend stays offline");
        return;
    }

    m_errorHandler = std::make_shared<ZephronRequestErrorHandler>(upgrade);
    m_requestManager = std::make_unique<ZephronRequestManager>(web->transport(), *m_connectionConfig, m_errorHandler,
                                                               Core::Parameters::AppVersion());
    m_requestManager->RequestTimeout = m_requestTimeout;
    m_requestManager->SetLanguageHeaderSource(LanguageSource());
    m_requestManager->SetUserServiceLookup(
        [this]() -> ICurrentUserProvider* { return GetService<Services::UserService>(); });
    CoreObjectManager::ServerConnection = m_requestManager.get();

    if (!m_servicesUsed) m_servicesUsed = ServiceVersionConfig::DefaultConfig();
    for (const auto& entry : m_servicesUsed->SelectedServices)
        if (auto service = ServiceFactory::Instance().ConstructService(entry)) m_services.push_back(std::move(service));

    Initialised.Invoke(this);
    for (const auto& service : m_services) service->Start(*m_requestManager, *this);

    std::shared_ptr<const Services::UserService> users;
    for (const auto& service : m_services)
        if ((users = std::dynamic_pointer_cast<const Services::UserService>(service))) break;
    Core::Links::RegisterSupportInfoProvider(
        std::make_shared<ZephronSupportInfoProvider>(std::weak_ptr<const ICurrentUserProvider>(users)));
}

void ZephronManager::Update() {
    const Status current = Core::NetworkState::CurrentState();
    if (m_networkReachability != Status::Offline && current == Status::Offline) SetReady(false);
    m_networkReachability = current;
    if (m_connectAutomatically && current != Status::Offline && !m_isReady &&
        Engine::Time::realtimeSinceStartup() > m_nextReConnectTime)
        Connect();  // not awaited
    if (m_requestManager) m_requestManager->RequestTimeout = m_requestTimeout;
}

Base::Task<void> ZephronManager::Connect() {
    if (!m_connectionConfig) {
        Core::Log::Error(LogID::ZEPHRON(), "Attempting to connect with ConnectionConfig of null");
        co_return;
    }
    // The asset's name only: its fields are credentials.
    Core::Log::Info(LogID::ZEPHRON(), "Connecting with ConnectionConfig: {0}", m_connectionConfig->name());
    if (m_isReady) co_return;
    m_connectAutomatically = true;

    const std::weak_ptr<bool> alive = m_alive;
    const std::optional<std::string> address = co_await DoHandshake();
    if (alive.expired() || !address || address->empty() || !m_connectionConfig) co_return;
    const std::string& current = m_connectionConfig->ServerURL;
    if (*address == current) co_return;
    if (!IsAcceptableRedirect(*address, current)) {
        // The refused text is the server's and may carry anything: not logged.
        Core::Log::Warning(LogID::ZEPHRON(),
                           "Ignored a redirect that is not an absolute http or https address with a host; "
                           "keeping {0}",
                           current);
        co_return;
    }
    Core::Log::Info(LogID::ZEPHRON(), "Redirected to: {0}", *address);
    if (m_requestManager) m_requestManager->UpdateServerConfig(*address, nullptr);  // the signing key stays
    m_connectionConfig->ServerURL = *address;
}

Base::Task<std::optional<std::string>> ZephronManager::DoHandshake() {
    m_nextReConnectTime = Engine::Time::realtimeSinceStartup() + m_reconnectRetryWait;
    if (m_isReady || !m_requestManager) co_return std::nullopt;

    using RequestManager::Request;
    auto request = std::make_shared<Request>("/handshake", Request::Options::OneAtATime | Request::Options::AutoRetry);
    const std::weak_ptr<bool> alive = m_alive;
    const auto response = co_await m_requestManager->PostAsync(request);
    if (alive.expired() || !response || !response->IsSuccessful() || response->MimeType() != "application/json")
        co_return std::nullopt;
    const Core::JSONObject* data = response->ResponseData();
    const Core::JSONValue* address = data != nullptr ? data->Find("address") : nullptr;
    if (address == nullptr || !address->IsString()) co_return std::nullopt;
    SetReady(true);
    co_return address->AsString();
}

void ZephronManager::ForceDisconnect() {
    m_networkReachability = Status::Offline;
    SetReady(false);
    m_connectAutomatically = false;
}

OnlineService* ZephronManager::FindService(const std::function<bool(const OnlineService&)>& matches) const {
    for (const auto& service : m_services)
        if (matches(*service)) return service.get();
    return nullptr;
}

void ZephronManager::AddOnlineService(std::shared_ptr<OnlineService> service) {
    if (!service) return;
    const bool running = !m_services.empty();
    m_services.push_back(service);
    if (running && m_requestManager) service->Start(*m_requestManager, *this);
}

std::string ZephronManager::GetServerURL() const {
    return m_connectionConfig ? m_connectionConfig->ServerURL : std::string();
}

void ZephronManager::SetLanguageAcceptHeader(const std::string&) {
    Core::Log::Warning(LogID::ZEPHRON(), RetiredLanguageHeaderWarning);
}

void ZephronManager::SetLanguageAcceptHeader(Engine::SystemLanguage) {
    Core::Log::Warning(LogID::ZEPHRON(), RetiredLanguageHeaderWarning);
}

void ZephronManager::SetLanguageHeaderSource(LanguageHeaderSource source) {
    LanguageSource() = source ? std::move(source) : LanguageHeaderSource(CurrentLanguageHeader);
}

bool ZephronManager::IsAcceptableRedirect(const std::string& address, const std::string& current) {
    std::string scheme, authority;
    if (!SplitAddress(address, scheme, authority)) return false;
    if (scheme != "http" && scheme != "https") return false;
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    const size_t port = authority.rfind(':');
    const bool bracketed = !authority.empty() && authority.front() == '[';
    const std::string host = (port != std::string::npos && !bracketed) ? authority.substr(0, port) : authority;
    if (host.empty()) return false;
    std::string currentScheme, currentAuthority;
    if (SplitAddress(current, currentScheme, currentAuthority) && currentScheme == "https" && scheme != "https")
        return false;
    return true;
}

void ZephronManager::SetReady(bool ready) {
    if (m_isReady == ready) return;
    m_isReady = ready;
    ReadyStateChanged.Invoke(this, ready);
}

void ZephronManager::RegisterContent() {
    Engine::ContentType<ZephronManager>("Corvane.Zephron.ZephronManager")
        .Field("m_reconnectRetryWait", &ZephronManager::m_reconnectRetryWait)
        .Field("m_requestTimeout", &ZephronManager::m_requestTimeout)
        .Field("m_servicesUsed", &ZephronManager::m_servicesUsed);
}

}  // namespace Corvane::Zephron
