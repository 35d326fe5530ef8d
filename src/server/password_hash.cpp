/*
 * Hashes and checks passwords with libsodium's Argon2id. Hashing and verifying each hold one of
 * two process-wide slots while libsodium works, so a third caller blocks until a slot is given
 * back. Verifying against the decoy takes the same path as a real check.
 */
#include "server/password_hash.h"

#include <semaphore>

#include <sodium.h>

namespace Velmo::Server {

using Engine::Fail;
using Engine::Result;
using Engine::Status;

namespace {

constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// Each hash holds kMemLimit bytes while it runs.
std::counting_semaphore<2>& HashSlots() {
    static std::counting_semaphore<2> slots(2);
    return slots;
}

class HashSlot {
public:
    HashSlot() { HashSlots().acquire(); }
    ~HashSlot() { HashSlots().release(); }
    // A copy would release a slot it never acquired and raise the count above two.
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;
};

}  // namespace

Status InitialiseCrypto() {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) return Fail("libsodium could not start");
    return Status::Success();
}

Result<std::string> HashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    HashSlot slot;
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return Fail("password hashing ran out of memory");
    }
    return std::string(hash);
}

bool VerifyPassword(std::string_view hash, std::string_view password) {
    // crypto_pwhash_str_verify reads a NUL-terminated text.
    const std::string terminated(hash);
    HashSlot slot;
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

void VerifyNothing(std::string_view password) {
    // Hashed once, on the first call. HashPassword gives its slot back before VerifyPassword takes
    // one, so a thread never holds both.
    static const std::string decoy = HashPassword("not a password of anyone").ValueOr(std::string());
    (void)VerifyPassword(decoy, password);
}

}  // namespace Velmo::Server
