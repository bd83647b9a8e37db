/*
 * Splits a control path into layout and control and answers questions about it from the layout
 * tables. The other methods start with TryParse, so text of the wrong form counts as unknown and
 * matches no control.
 */
#include "engine/input/InputControlPath.h"

#include <cctype>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputLayouts.h"

namespace Engine {

bool InputControlPath::TryParse(std::string_view path, InputControlPath& out) {
    if (path.size() < 4 || path.front() != '<') return false;
    size_t close = path.find('>');
    // In "<Keyboard>/space" `close` is 9, the slash is at 10 and the control starts at 11. An
    // empty layout (`close` is 1) or an empty control fails.
    if (close == std::string_view::npos || close < 2 || close + 2 >= path.size() || path[close + 1] != '/')
        return false;
    // Both views point into the caller's text, which must outlive `out`.
    out.layout = path.substr(1, close - 1);
    out.control = path.substr(close + 2);
    return true;
}

bool InputControlPath::IsKnown(std::string_view path) {
    InputControlPath p;
    return TryParse(path, p) && InputLayouts::FindControl(p.layout, p.control) != nullptr;
}

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    InputControlPath p;
    if (!TryParse(path, p) || p.control != control.name()) return false;
    return InputLayouts::IsA(control.device().layout(), p.layout);
}

std::string InputControlPath::ToHumanReadableString(std::string_view path) {
    InputControlPath p;
    if (!TryParse(path, p)) return std::string(path);
    if (const InputControlLayout* c = InputLayouts::FindControl(p.layout, p.control)) return c->displayName;
    // "someControl/part" -> "Some Control Part"
    std::string out;
    bool startWord = true;
    for (char ch : p.control) {
        if (ch == '/') {
            startWord = true;
            continue;
        }
        bool upper = std::isupper(static_cast<unsigned char>(ch)) != 0;
        // "fooBar/baz" becomes "Foo Bar Baz": a space goes before a capital and before the first
        // letter after a slash, but not at the very start.
        if ((startWord || upper) && !out.empty()) out += ' ';
        out += startWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        startWord = false;
    }
    return out;
}

}  // namespace Engine
