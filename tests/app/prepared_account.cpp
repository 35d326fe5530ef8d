/*
 * Builds the prepared account by playing the sign-up script, then merging the overlay file into
 * the save that run left on the local server.
 */
#include "prepared_account.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "prepared_save.h"

namespace Velmo::App {

// Stays void because the ASSERT macros return without a value.
void PrepareAccount(const Testing::TempFolder& folder, const std::string& overlay) {
    const GameRun made = PlayGame("prepared/sign_up.play", folder);
    ExpectClean(made, "prepared/sign_up.play");
    std::ifstream file(SourceDir() + "/tests/play/saves/" + overlay);
    ASSERT_TRUE(file) << overlay;
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const Engine::Status laid = OverlayStoredSave(folder / "data", kPreparedUser, text);
    ASSERT_TRUE(laid) << laid.Error();
}

}  // namespace Velmo::App
