/*
 * Publishes the current format through one atomic pointer, where null stands for the invariant
 * format.
 */
#include "base/NumberFormat.h"

#include <atomic>

namespace Base {
namespace {
std::atomic<const NumberFormat*> s_current{nullptr};
}  // namespace

const NumberFormat& NumberFormat::Invariant() {
    static const NumberFormat s_invariant;
    return s_invariant;
}

const NumberFormat& NumberFormat::Current() {
    // Pairs with the release store in SetCurrent, so fields filled before it are visible here.
    const NumberFormat* current = s_current.load(std::memory_order_acquire);
    return current ? *current : Invariant();
}

void NumberFormat::SetCurrent(const NumberFormat* format) { s_current.store(format, std::memory_order_release); }

}  // namespace Base
