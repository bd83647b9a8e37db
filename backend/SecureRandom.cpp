#include "backend/SecureRandom.h"

#include <openssl/rand.h>

#include "base/Exceptions.h"

namespace Corvane::RequestManager {

void SecureRandom::GetBytes(std::span<uint8_t> bytes) {
    if (bytes.empty()) return;
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw Base::InvalidOperationException("The secure random source failed");
}

void SecureRandom::GetNonZeroBytes(std::span<uint8_t> bytes) {
    GetBytes(bytes);
    // Redraw zero bytes one at a time: uniform over 1..255 without bias.
    for (uint8_t& b : bytes) {
        while (b == 0) GetBytes(std::span<uint8_t>(&b, 1));
    }
}

}  // namespace Corvane::RequestManager
