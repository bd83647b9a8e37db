#include "backend/ZephronLogID.h"

#include "core/Log.h"

namespace Corvane::Zephron {

int LogID::ZEPHRON() {
    static const int id = Core::LogCategories::CreateCategory("Zephron", Core::LogColour{0.0f, 1.0f, 0.5f, 1.0f});
    return id;
}

}  // namespace Corvane::Zephron
