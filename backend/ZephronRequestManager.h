#pragma once
// The backend's request manager: every call goes out as a signed envelope
// {"msg": args, "key": app key, "hash": HMAC-SHA1 of the "msg" text}, with
// the headers content-type, game-version, sequence-id, Accept-Language
// (when known), nonce and rhash, in that order.
#include <functional>
#include <memory>
#include <string>

#include "backend/ARequestManager.h"
#include "backend/ConnectionConfig.h"
#include "backend/Error.h"
#include "backend/ICurrentUserProvider.h"
#include "backend/ZephronRequestOptions.h"

namespace Corvane::Zephron {

class ZephronRequestManager : public RequestManager::ARequestManager<Error> {
public:
    static constexpr const char* SESSION_HEADER = "session_id";
    static constexpr const char* LANGUAGE_ACCEPT_HEADER = "Accept-Language";
    static constexpr const char* AuthorisationRequiredMessage =
        "Authorisation required for request but user is not authenticated.";

    using UserServiceLookup = std::function<ICurrentUserProvider*()>;
    using LanguageHeaderSource = std::function<std::string()>;

    // `appVersion` is the app's version text ("unknown" when the platform
    // does not say).
    ZephronRequestManager(Engine::IWebTransport& transport, const ConnectionConfig& config,
                          std::shared_ptr<RequestManager::IRequestErrorHandler<Error>> errorHandler,
                          std::string appVersion);

    // How the user service is found; it is looked up when an authenticated
    // body is built and kept once found.
    void SetUserServiceLookup(UserServiceLookup lookup) { m_userServiceLookup = std::move(lookup); }
    // The current language's Accept-Language text (empty when unknown).
    void SetLanguageHeaderSource(LanguageHeaderSource source) { m_languageHeaderSource = std::move(source); }

    std::string LanguageAcceptHeader() const;
    std::string GetAppVersion() const;

protected:
    std::vector<uint8_t> ControlBytes() const override { return m_controlBytes; }
    std::vector<uint8_t> CreateRequestBody(RequestManager::Request& request, const std::string& nonce,
                                           std::span<const uint8_t> nonceBytes,
                                           std::vector<uint8_t>& signedBytes) override;
    Engine::WebHeaderList ConstructRequestHeaders(RequestManager::Request& request) override;
    // HMAC-SHA1 keyed with the ASCII of the lower-case hexadecimal text of
    // (secret XOR constant), bytes from 16 on being 0.
    std::unique_ptr<RequestManager::KeyedHash> GetHasher(const std::vector<uint8_t>& secret,
                                                         const std::vector<uint8_t>& constant) override;

private:
    std::string m_appKey;
    std::vector<uint8_t> m_controlBytes;
    ICurrentUserProvider* m_userService = nullptr;
    UserServiceLookup m_userServiceLookup;
    LanguageHeaderSource m_languageHeaderSource;
};

}  // namespace Corvane::Zephron
