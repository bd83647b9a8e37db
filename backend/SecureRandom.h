#pragma once
// Cryptographically strong random bytes for request nonces.
#include <cstdint>
#include <span>

namespace Corvane::RequestManager {

class SecureRandom {
public:
    // Fills the bytes; throws when the system cannot supply randomness
    // (a nonce must never fall back to something guessable).
    void GetBytes(std::span<uint8_t> bytes);
    // The same, with every byte drawn from 1 to 255.
    void GetNonZeroBytes(std::span<uint8_t> bytes);
};

}  // namespace Corvane::RequestManager
