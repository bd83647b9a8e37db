/*
 * Names modal types and deactivate flags for text output, falling back to the number.
 */
#include "ui/screens/framework/ModalType.h"

namespace Mirel::UI::Data {

std::string ToString(ModalType type) {
    switch (type) {
        case ModalType::NonModal: return "NonModal";
        case ModalType::Popup: return "Popup";
        case ModalType::Overlay: return "Overlay";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(DeactivateMode mode) {
    const int bits = static_cast<int>(mode);
    if (bits == 0) return "None";
    // One unknown bit turns the whole value into a number: 5 gives "5", without naming Input.
    if ((bits & ~3) != 0) return std::to_string(bits);
    std::string names;
    if (HasFlag(mode, DeactivateMode::Input)) names = "Input";
    // 2 gives "View", 3 gives "Input, View".
    if (HasFlag(mode, DeactivateMode::View)) names += names.empty() ? "View" : ", View";
    return names;
}

}  // namespace Mirel::UI::Data
