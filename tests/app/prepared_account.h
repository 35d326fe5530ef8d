#pragma once

// The account that scripts from a prepared save play: made by playing tests/play/prepared/sign_up.play (its
// first hero picked, the lobby reached), then its stored save overlaid with tests/play/saves/OVERLAY.
// Scripts begin as tests/play/prepared/sign_in.play does, and find the overlaid save in the lobby.
//
// By hand, for pictures of such an account: orvandel-drive --data-dir D tests/play/prepared/sign_up.play,
// then prepare-save D preparada_01 tests/play/saves/rich.json, then a script that signs in (same data dir).

#include <string>
#include <string_view>

#include "game_run.h"

namespace Velmo::App {

inline constexpr std::string_view kPreparedUser = "preparada_01";

void PrepareAccount(const Testing::TempFolder& folder, const std::string& overlay);

}  // namespace Velmo::App
