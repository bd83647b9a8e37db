#include "backend/ZephronRequestManager.h"

#include "backend/ZephronJsonResponse.h"
#include "base/Exceptions.h"

namespace Corvane::Zephron {

using RequestManager::Request;

ZephronRequestManager::ZephronRequestManager(Engine::IWebTransport& transport, const ConnectionConfig& config,
                                             std::shared_ptr<RequestManager::IRequestErrorHandler<Error>> errorHandler,
                                             std::string appVersion)
    : ARequestManager(transport, config.ServerURL, config.AppSecretBytes.Bytes, config.ControlBytes.Bytes,
                      std::move(errorHandler), std::make_unique<ZephronResponseHandlerRegistry>(),
                      std::move(appVersion)),
      m_appKey(config.AppKey),
      m_controlBytes(config.ControlBytes.Bytes) {}

std::string ZephronRequestManager::LanguageAcceptHeader() const {
    return m_languageHeaderSource ? m_languageHeaderSource() : std::string();
}

std::string ZephronRequestManager::GetAppVersion() const {
    // A build that names no version, or an unknown one, is sent as 1.0.
    const std::string& version = AppVersionText();
    return version.empty() || version == "unknown" ? std::string("1.0") : version;
}

std::vector<uint8_t> ZephronRequestManager::CreateRequestBody(Request& request, const std::string& nonce,
                                                              std::span<const uint8_t>,
                                                              std::vector<uint8_t>& signedBytes) {
    Core::JSONObject& args = request.RequestData();
    if (HasFlag(request.Flags(), Request::Options::RequireAuth)) {
        if (m_userService == nullptr && m_userServiceLookup) m_userService = m_userServiceLookup();
        if (m_userService == nullptr)
            throw Base::InvalidOperationException("Authorisation required for request but no user service exists.");
        const User* user = m_userService->CurrentUser();
        if (!m_userService->IsCurrentUserAuthenticated() || user == nullptr)
            throw Base::OperationCanceledException(AuthorisationRequiredMessage);
        args.Set(SESSION_HEADER, user->SessionID);
    }
    if (HasFlag(request.Flags(), Request::Options::ImplementationDefined1)) {
        signedBytes.clear();
        return Core::JSON::SerialiseToUtf8(Core::JSONValue(args), false, true);
    }
    args.Set("app_version", GetAppVersion());
    args.Set("nonce", nonce);
    signedBytes = Core::JSON::SerialiseToUtf8(Core::JSONValue(args), false, true);

    Core::JSONObject envelope;
    envelope.Set("msg", args);
    envelope.Set("key", m_appKey);
    envelope.Set("hash", CreateRequestHash(signedBytes));
    return Core::JSON::SerialiseToUtf8(Core::JSONValue(std::move(envelope)), false, true);
}

Engine::WebHeaderList ZephronRequestManager::ConstructRequestHeaders(Request& request) {
    Engine::WebHeaderList headers = ARequestManager::ConstructRequestHeaders(request);
    std::string language = LanguageAcceptHeader();
    if (!language.empty()) headers.emplace_back(LANGUAGE_ACCEPT_HEADER, std::move(language));
    return headers;
}

std::unique_ptr<RequestManager::KeyedHash> ZephronRequestManager::GetHasher(const std::vector<uint8_t>& secret,
                                                                             const std::vector<uint8_t>& constant) {
    std::vector<uint8_t> mixed(secret.size(), 0);
    for (size_t i = 0; i < secret.size() && i < constant.size(); ++i) mixed[i] = secret[i] ^ constant[i];
    const std::string keyText = RequestManager::KeyedHash::ToLowerHex(mixed);
    return std::make_unique<RequestManager::KeyedHash>(RequestManager::KeyedHash::Algorithm::SHA1,
                                                       std::vector<uint8_t>(keyText.begin(), keyText.end()));
}

}  // namespace Corvane::Zephron
