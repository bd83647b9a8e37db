/*
 * Reads a user and its sign-in services from JSON, or builds a user around one given service.
 * User::Load passes each service object to UserAuthService::LoadFromDictionary and collects the
 * results in locals before it replaces the members. The primary service is the same shared object
 * as its entry in the list, so a change through one is seen through the other.
 */
#include "backend/User.h"

#include "backend/Helpers.h"

namespace Corvane::Zephron {

namespace {
// A missing member and one that is not a string look alike to the caller: both give nullopt.
std::optional<std::string> TextMember(const Core::JSONObject& tree, std::string_view name) {
    const Core::JSONValue* value = tree.Find(name);
    if (value == nullptr || !value->IsString()) return std::nullopt;
    return value->AsString();
}
}  // namespace

bool UserAuthService::LoadFromDictionary(const Core::JSONObject& dataTree) {
    // Only the presence of these two is required, and a refusal leaves the fields as they were;
    // "token" may be absent.
    if (!dataTree.Contains("type") || !dataTree.Contains("id")) return false;
    Type = TextMember(dataTree, "type");
    ID = TextMember(dataTree, "id");
    Token = TextMember(dataTree, "token");
    return true;
}

std::string UserAuthService::ToString() const {
    // Shows whether there is a token, not its text.
    return Base::Format("UserAuthService(Type: {0}, ID: {1}, HasToken: {2})", Type.value_or(""), ID.value_or(""),
                        Token.has_value());
}

User::User(std::string authServiceType, std::string authId, std::optional<std::string> authToken) {
    auto service = std::make_shared<UserAuthService>();
    service->Type = std::move(authServiceType);
    service->ID = std::move(authId);
    service->Token = std::move(authToken);
    // Copies the pointer, so it can still be moved into the primary slot below.
    m_authServices.push_back(service);
    m_primaryAuthService = std::move(service);
}

// False without a primary service, and also when its Type is nullopt, which equals no text.
bool User::IsAnonymous() const { return m_primaryAuthService && m_primaryAuthService->Type == "guid"; }

bool User::HasAuthService(const std::string& typeName) const {
    for (const auto& service : m_authServices)
        if (service->Type == typeName) return true;
    return false;
}

// False can mean two things: a failed read, which leaves the user as it was, or a list without a
// primary service, in which case the new values are already in place.
bool User::Load(const Core::JSONObject& dataTree) {
    int64_t id = 0;
    std::string name, alias;
    if (!Helpers::TryGetTypedValue(dataTree, "id", id) || !Helpers::TryGetTypedValue(dataTree, "name", name) ||
        !Helpers::TryGetTypedValue(dataTree, "alias", alias))
        return false;
    bool hasApp = false;
    // The result is ignored because this member is optional.
    Helpers::TryGetTypedValue(dataTree, "hasapp", hasApp);

    std::vector<std::shared_ptr<UserAuthService>> services;
    std::shared_ptr<UserAuthService> primary;
    const Core::JSONArray* list = nullptr;
    if (Helpers::TryGetTypedValue(dataTree, "services", list)) {
        for (const Core::JSONValue& element : *list) {
            // An element that is not an object is skipped, while an object lacking "type" or "id"
            // fails the whole load.
            if (!element.IsObject()) continue;
            auto service = std::make_shared<UserAuthService>();
            if (!service->LoadFromDictionary(element.AsObject())) return false;
            // The member's presence decides, whatever its value; if several services carry it, the
            // last one wins. This must precede the move below, which empties the pointer.
            if (element.AsObject().Contains("primary")) primary = service;
            services.push_back(std::move(service));
        }
    }

    // Nothing below can refuse the data any more, so the members are replaced together.
    Alias = std::move(alias);
    Name = std::move(name);
    m_authServices = std::move(services);
    ZephronID = id;
    m_primaryAuthService = std::move(primary);
    HasApp = hasApp;
    return m_primaryAuthService != nullptr;
}

std::string User::ToString() const {
    std::string services;
    for (const auto& service : m_authServices) {
        if (!services.empty()) services += ", ";
        services += service->Type.value_or("");
    }
    return Base::Format("User(ZephronID: {0}, Name: {1}, Alias: {2}, HasApp: {3}, Authenticated: {4}, Services: [{5}])",
                        ZephronID, Name, Alias, HasApp, IsAuthenticated(), services);
}

}  // namespace Corvane::Zephron
