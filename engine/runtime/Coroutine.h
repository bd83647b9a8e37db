#pragma once
// The handle of a running routine, used to stop it. A default handle is null.
#include <cstdint>

namespace Engine {

class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : m_id(id) {}
    uint64_t id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    bool operator==(const Coroutine&) const = default;

private:
    uint64_t m_id = 0;
};

}  // namespace Engine
