#include "game/cloud/save_digest.h"

#include "game/cloud/fnv_hash.h"
#include "game/save/save_json.h"

namespace Velmo::Cloud {

std::string SaveDigest(const Save::PlayerSaveData& save) {
    const std::string json = Save::WriteSaveJson(save);
    // The length beside the hash makes an accidental match between two documents rarer still.
    return Fnv1aHex(json) + "-" + std::to_string(json.size());
}

}  // namespace Velmo::Cloud
