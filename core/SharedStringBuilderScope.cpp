/*
 * Borrows a builder when first asked and returns it on disposal, after which Builder simply
 * borrows again.
 */
#include "core/SharedStringBuilderScope.h"

#include "core/StringUtils.h"

namespace Corvane::Core {

SharedStringBuilderScope& SharedStringBuilderScope::operator=(SharedStringBuilderScope&& other) noexcept {
    if (this != &other) {
        // Gives back the builder held so far before taking the other's; without the self check,
        // assigning to itself would lose the text.
        Dispose();
        m_builder = std::move(other.m_builder);
    }
    return *this;
}

std::string& SharedStringBuilderScope::Builder() {
    if (!m_builder) m_builder = StringUtils::Pop();
    return *m_builder;
}

void SharedStringBuilderScope::Dispose() {
    if (m_builder) StringUtils::Push(std::move(m_builder));
    m_builder = nullptr;
}

}  // namespace Corvane::Core
