#pragma once
// Borrows a scratch builder from the shared pool on first use and gives it
// back, emptied, when disposed (at the latest when the scope ends).
//
//   SharedStringBuilderScope scope;
//   scope.Builder() += "Level ";
//   std::string text = scope.ToString();
#include <memory>
#include <string>

namespace Corvane::Core {

class SharedStringBuilderScope {
public:
    SharedStringBuilderScope() = default;
    SharedStringBuilderScope(const SharedStringBuilderScope&) = delete;
    SharedStringBuilderScope& operator=(const SharedStringBuilderScope&) = delete;
    SharedStringBuilderScope(SharedStringBuilderScope&& other) noexcept = default;
    SharedStringBuilderScope& operator=(SharedStringBuilderScope&& other) noexcept;
    ~SharedStringBuilderScope() { Dispose(); }

    std::string& Builder();
    std::string ToString() { return Builder(); }
    void Dispose();

private:
    std::unique_ptr<std::string> m_builder;
};

}  // namespace Corvane::Core
