#include "game/cloud/save_digest.h"

#include <cstdint>

#include "game/save/save_json.h"

namespace Velmo::Cloud {

std::string SaveDigest(const Save::PlayerSaveData& save) {
    const std::string json = Save::WriteSaveJson(save);
    // FNV-1a: the documents compared are this device's own snapshots against the server's copy, so only
    // accidental equality matters, and the length is kept beside the hash to make that rarer still.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : json) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
        hash >>= 4;
    }
    return out + "-" + std::to_string(json.size());
}

}  // namespace Velmo::Cloud
