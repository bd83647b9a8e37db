/*
 * Builds each thread's generator on its first draw, so drawing needs no lock.
 */
#include "core/ObsfucatedHelper.h"

namespace Corvane::Core {

std::mt19937& ObsfucatedHelper::Random() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace Corvane::Core
