/*
 * Keeps a stack of borrowed culture pointers whose top decides the case mapping and the current
 * number separators. Opening a scope pushes and the guard's destructor pops; a push and a
 * successful pop both call MakeTopCurrent, so that the separators follow the stack.
 */
#include "localisation/CultureScope.h"

#include <vector>

#include "base/Assert.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::Localisation {

namespace {
// The bottom entry, the invariant culture, is never removed.
std::vector<const CultureInfo*>& Stack() {
    // The raw pointer stays valid because GetCultureInfo keeps a shared pointer to the culture in
    // its static map.
    static std::vector<const CultureInfo*> s_stack{CultureInfo::InvariantCulture().get()};
    return s_stack;
}
}  // namespace

CultureScope::_CultureScope CultureScope::LocalCultureScope() {
    if (LocalisationManager::Exists()) return Push(LocalisationManager::Instance()->CultureInfo());
    return InvariantCultureScope();
}

CultureScope::_CultureScope CultureScope::InvariantCultureScope() { return Push(*CultureInfo::InvariantCulture()); }

CultureScope::_CultureScope CultureScope::CustomCultureScope(const CultureInfo& cultureInfo) {
    return Push(cultureInfo);
}

const CultureInfo& CultureScope::CurrentCulture() { return *Stack().back(); }

CultureScope::_CultureScope CultureScope::Push(const CultureInfo& culture) {
    Stack().push_back(&culture);
    MakeTopCurrent();
    // The guard cannot be copied, so it is built directly in the caller's variable and pops once.
    return _CultureScope();
}

void CultureScope::Pop() {
    std::vector<const CultureInfo*>& stack = Stack();
    if (!VITREL_CHECK(stack.size() > 1)) return;  // more scopes closed than opened
    stack.pop_back();
    MakeTopCurrent();
}

void CultureScope::MakeTopCurrent() {
    std::vector<const CultureInfo*>& stack = Stack();
    // With no scope open numbers are formatted in the invariant form.
    Base::NumberFormat::SetCurrent(stack.size() > 1 ? &stack.back()->NumberFormat() : nullptr);
}

}  // namespace Corvane::Localisation
