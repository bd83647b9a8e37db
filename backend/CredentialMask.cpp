/*
 * Replaces the values of credential-like names in JSON text and URLs before they are logged. Both
 * maskers copy their input through unchanged and swap only the values whose name IsCredentialName
 * accepts. The JSON side is a scanner, not a parser: the Skip helpers take a position and return
 * the one just past what they skipped, or the end of the text when it is cut short, so malformed
 * bodies pass through without an error.
 */
#include "backend/CredentialMask.h"

#include <array>

namespace Corvane::RequestManager {

namespace {

// Lower case without "_" and "-", so "session_id", "sessionId" and
// "Session-ID" compare alike.
std::string Normalise(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '_' || c == '-') continue;
        out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

// The position after the string whose opening quote is at `at`.
size_t SkipString(std::string_view text, size_t at) {
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Steps over the escaped character, so \" does not end the string. A backslash at the
            // very end takes i past the text and the loop stops.
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The position after the value that starts at `at`.
size_t SkipValue(std::string_view text, size_t at) {
    if (at >= text.size()) return at;
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] == '{' || text[at] == '[') {
        // One counter serves both bracket kinds; it finds where the value ends and does not check
        // that the kinds match.
        int depth = 0;
        for (size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                // Strings are skipped whole so that brackets inside them don't count. The 1 is
                // taken off because the loop adds it back.
                i = SkipString(text, i) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    // A number, true, false or null runs up to the next comma, closing bracket or white space.
    size_t i = at;
    while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && text[i] != ' ' &&
           text[i] != '\n' && text[i] != '\r' && text[i] != '\t')
        ++i;
    return i;
}

}  // namespace

bool CredentialMask::IsCredentialName(std::string_view name) {
    static const std::array<std::string_view, 12> kNames = {
        "sessionid", "session", "token",      "key",       "secret",      "password",
        "hash",      "rhash",   "credential", "credentials", "signature", "secretkey",
    };
    const std::string n = Normalise(name);
    // Listed names must match whole, while the endings below also catch prefixed ones:
    // "access_token" becomes "accesstoken" and ends in "token". "key" is only in the list, so
    // "monkey" stays readable.
    for (std::string_view known : kNames)
        if (n == known) return true;
    return EndsWith(n, "token") || EndsWith(n, "secret") || EndsWith(n, "password") || EndsWith(n, "sessionid") ||
           EndsWith(n, "accesskey") || EndsWith(n, "secretkey") || EndsWith(n, "credentials");
}

std::string CredentialMask::MaskJson(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out.push_back(text[i++]);
            continue;
        }
        const size_t end = SkipString(text, i);
        // Cuts off both quotes: "key" at i = 0 has end 5, so the length is 3. A lone quote ending
        // the text would take the length below zero, hence the test.
        const std::string_view name = text.substr(i + 1, end > i + 1 ? end - i - 2 : 0);
        out.append(text.substr(i, end - i));
        i = end;
        const size_t colon = SkipSpace(text, i);
        // A string with no colon after it is a value or an array element; it is already copied,
        // and the scan goes on behind it.
        if (colon >= text.size() || text[colon] != ':' || !IsCredentialName(name)) continue;
        const size_t value = SkipSpace(text, colon + 1);
        // Keeps the colon and spacing as they were. The mask is written as a string whatever the
        // value was, so {"token": [1,2]} loses the whole array and is still valid JSON.
        out.append(text.substr(i, value - i));
        out.push_back('"');
        out.append(Mask);
        out.push_back('"');
        i = SkipValue(text, value);
    }
    return out;
}

std::string CredentialMask::MaskUrl(std::string_view url) {
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, query + 1));
    size_t at = query + 1;
    // at equals the size after a trailing "&"; that last empty pair adds nothing, and the next
    // step ends the loop.
    while (at <= url.size()) {
        size_t end = url.find('&', at);
        if (end == std::string_view::npos) end = url.size();
        const std::string_view pair = url.substr(at, end - at);
        const size_t equals = pair.find('=');
        // A pair without "=" has no value to hide and is copied whole. In "p?a=1&token=x" only the
        // x is replaced.
        if (equals != std::string_view::npos && IsCredentialName(pair.substr(0, equals))) {
            out.append(pair.substr(0, equals + 1));
            out.append(Mask);
        } else {
            out.append(pair);
        }
        if (end < url.size()) out.push_back('&');
        at = end + 1;
    }
    return out;
}

}  // namespace Corvane::RequestManager
