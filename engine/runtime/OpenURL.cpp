/*
 * Checks that an address is http or https and passes it to an installable opener function. OpenURL
 * and SetURLOpener share that one opener, which is empty until set.
 */
#include <cctype>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Engine {

namespace {
Application::URLOpener& Opener() {
    static Application::URLOpener s_opener;
    return s_opener;
}

bool IsWebAddress(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos || colon + 3 >= url.size() || url[colon + 3] == '/') return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    // No control characters or blanks: the address goes to another program.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("OpenURL refused an address that is not an http or https address");
        return false;
    }
    if (Opener()) {
        Opener()(url);
    } else {
        Debug::Log("OpenURL: no opener installed for " + url);
    }
    // True means the address was accepted, even when no opener was there to take it.
    return true;
}

// Returns the replaced opener so that a caller can put it back later.
Application::URLOpener Application::SetURLOpener(URLOpener opener) {
    URLOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

}  // namespace Engine
