#pragma once
// A liveness token for objects that may be destroyed while others still
// refer to them (engine objects, components). Delegates made from a
// `Lifetime` target watch the token and report the target destroyed once it
// is gone, instead of calling into freed memory.
#include <memory>

namespace Base {

class Lifetime {
public:
    Lifetime() : m_token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    std::weak_ptr<const void> LifetimeToken() const { return m_token; }

protected:
    // Called when the object is destroyed before its memory goes (deferred
    // destroy): from then on every watcher sees it as gone.
    void EndLifetime() { m_token.reset(); }
    bool LifetimeEnded() const { return m_token == nullptr; }

private:
    std::shared_ptr<const void> m_token;
};

}  // namespace Base
