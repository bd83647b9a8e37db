/*
 * Holds the request-building steps that do not depend on the error type. For each attempt the
 * ARequestManager template asks here for the time-out, the verb and whether the arguments travel
 * in the URL. If they do, the query built here is part of the signed path, so changing its text
 * changes the signature too.
 */
#include "backend/ARequestManager.h"

#include "engine/net/WebRequest.h"

namespace Corvane::RequestManager {

std::string_view VerbText(HttpMethod method) {
    switch (method) {
        case HttpMethod::GET: return Engine::WebRequest::kHttpVerbGET;
        case HttpMethod::POST: return Engine::WebRequest::kHttpVerbPOST;
        case HttpMethod::PUT: return Engine::WebRequest::kHttpVerbPUT;
        case HttpMethod::PATCH: return Engine::WebRequest::kHttpVerbPATCH;
        case HttpMethod::CREATE: return Engine::WebRequest::kHttpVerbCREATE;
        case HttpMethod::DELETE: return Engine::WebRequest::kHttpVerbDELETE;
        case HttpMethod::HEAD: return Engine::WebRequest::kHttpVerbHEAD;
    }
    // Reached only by a value outside the enum, which is sent as POST.
    return Engine::WebRequest::kHttpVerbPOST;
}

bool ArgumentsGoInQuery(HttpMethod method) {
    return method == HttpMethod::GET || method == HttpMethod::DELETE || method == HttpMethod::HEAD;
}

// For a base of 1 second, attempts 0 to 3 get 1, 2, 2 and 3 seconds, and from attempt 9 on the
// answer stays at 6.
int AttemptTimeoutSeconds(float requestTimeout, int attempt) {
    const float half = requestTimeout * 0.5f;
    const float seconds = std::ceil(requestTimeout + half * static_cast<float>(attempt));
    const float cap = std::ceil(requestTimeout + half * static_cast<float>(10));
    return static_cast<int>(std::min(seconds, cap));
}

namespace {
// The text form of an argument value in a query: strings as they are,
// other values as their JSON text.
std::string QueryValueText(const Core::JSONValue& value) {
    // Strings go first because their JSON text would carry quotes into the query.
    if (value.IsString()) return value.AsString();
    if (value.IsNull()) return std::string();
    return Core::JSON::Serialise(value, false, true);
}
}  // namespace

bool BuildQueryString(const Core::JSONObject& arguments, std::string& builder) {
    bool any = false;
    for (const auto& [key, value] : arguments) {
        builder += Engine::WebRequest::EscapeURL(key);
        builder += '=';
        builder += Engine::WebRequest::EscapeURL(QueryValueText(value));
        builder += '&';
        any = true;
    }
    // Without a pair this would remove the caller's own last character, the "?" in
    // CreateWebRequest. {"a":1,"b":null} gives "a=1&b=".
    if (any) builder.pop_back();
    return any;
}

}  // namespace Corvane::RequestManager
