#pragma once

// Passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash, ARGON2ID13). The hash text carries
// its own salt and limits, so raising the limits later leaves older hashes readable. With the interactive
// limits (2 passes over 64 MiB) one hash takes about 80 ms here; at most two are computed at a time, so a
// burst of logins cannot claim more than 128 MiB.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Server {

// Call once before any other function of the server; safe to call again.
Engine::Status InitialiseCrypto();

Engine::Result<std::string> HashPassword(std::string_view password);
// False for a wrong password and for a hash that does not parse.
bool VerifyPassword(std::string_view hash, std::string_view password);
// Spends the time of one verification, so an unknown user name answers as slowly as a wrong password.
void VerifyNothing(std::string_view password);

}  // namespace Velmo::Server
