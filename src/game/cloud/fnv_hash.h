#pragma once

// The one hash the session client writes to the device: cache file names of unusual ids and the
// fingerprints of sent saves are kept on disk and read back by later builds, so the hash must never change
// and must not depend on the platform. 64-bit FNV-1a serves: only accidental equality matters here, never
// an adversary.

#include <string>
#include <string_view>

namespace Velmo::Cloud {

// The 64-bit FNV-1a hash of the bytes, as 16 lower-case hexadecimal digits, most significant first.
std::string Fnv1aHex(std::string_view bytes);

}  // namespace Velmo::Cloud
