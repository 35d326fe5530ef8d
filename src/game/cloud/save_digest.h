#pragma once

// A short fingerprint of a save document, to recognise a snapshot this device uploaded when the server
// shows it back. It is taken over the document's own JSON form, so a copy that went through the server and
// was read back gives the same fingerprint as the one sent.

#include <string>

#include "game/save/player_save_data.h"

namespace Velmo::Cloud {

// 16 lower-case hexadecimal digits of a 64-bit hash, then "-" and the JSON form's length in bytes.
std::string SaveDigest(const Save::PlayerSaveData& save);

}  // namespace Velmo::Cloud
