/*
 * Builds a small folder tree and checks both ways to the content folder: a given path, which is
 * taken or refused, and a climb from several starting points.
 */
#include "app/content/content_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

TEST(ContentFolder, FoundGivenOrByWalkingUpFromEachStartingPoint) {
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder / "game/content/definitions");
    std::filesystem::create_directories(folder / "game/build/check/bin");
    std::filesystem::create_directories(folder / "elsewhere/content");  // no definitions in it
    // A search gives the path with links resolved, while a given path comes back as it was
    // written.
    const std::filesystem::path expected = std::filesystem::canonical(folder / "game") / "content";

    // The content folder in elsewhere has no definitions, so the search moves on to the second
    // start and climbs three levels, from bin to game.
    const auto fromBuild =
        FindContentFolder(std::nullopt, {folder / "elsewhere", folder / "game/build/check/bin"});
    ASSERT_TRUE(fromBuild.Ok()) << fromBuild.Error();
    EXPECT_EQ(*fromBuild, expected);

    const auto given = FindContentFolder(folder / "game/content", {});
    ASSERT_TRUE(given.Ok());
    EXPECT_EQ(*given, folder / "game/content");

    EXPECT_FALSE(FindContentFolder(folder / "elsewhere/content", {folder / "game"}).Ok())
        << "a folder given is taken or refused, never searched past";
    EXPECT_FALSE(FindContentFolder(std::nullopt, {folder / "elsewhere", {}}).Ok());
}

}  // namespace
}  // namespace Velmo::App
