// The pictures of live heroes, items and cards: which paths are fetched and how, what is refused before
// anything decodes it, and the limit of sixteen held pictures.

#include <gtest/gtest.h>

#include "engine/graphics/memory_image.h"
#include "live_client_fixture.h"

namespace Velmo::Cloud::Testing {
namespace {

// Each test publishes a snapshot, lets the live client read it, then checks which picture requests
// went out, how many textures are held and which texture name the runtime hero or item carries.
// The map `pictures` holds the bytes served for each path, so a test fills it before the client
// asks. A later snapshot carries a new version string and reaches the client through Poll, which
// lets one test compare the state before and after a change.
std::string HeroWith(const std::string& slug, const std::string& sprite) {
    // The sprite is pasted between the quotes unescaped, so it must already be valid inside a JSON
    // string. An empty one gives "spriteUrl":"", which the refusal test uses.
    return Entry("hero", slug, R"("title":"Herói","spriteUrl":")" + sprite + R"(")");
}

class LivePicturesTest : public LiveClientFixture {};

TEST_F(LivePicturesTest, AHerosPictureIsFetchedOnceWithoutTokenAndBecomesItsSprite) {
    pictures["/live-media/vulto.png"] = Bytes(Velmo::Testing::TinyPng());
    Serve(Snapshot("v1", {HeroWith("vulto", "/live-media/vulto.png")}));
    Live();
    ASSERT_EQ(pictureRequests.size(), 1u);
    const Engine::HttpRequest& request = pictureRequests[0];
    EXPECT_EQ(request.url, std::string(kApi) + "/live-media/vulto.png");
    EXPECT_DOUBLE_EQ(request.timeoutSeconds, 18.0);
    // 2 * 1024 * 1024 is 2097152 bytes; the heavy picture further down is one byte longer.
    EXPECT_EQ(request.maxResponseBytes, 2u * 1024 * 1024);
    for (const auto& [name, value] : request.headers) EXPECT_NE(name, "Authorization");

    const UI::CharacterClassData* vulto = live->RuntimeHero("vulto");
    ASSERT_NE(vulto, nullptr);
    // The texture name is looked up by the full request address, API root included, not by the
    // path the snapshot gives.
    const std::string name = live->TextureName(request.url);
    ASSERT_TRUE(Engine::MemoryImage::IsName(name));
    EXPECT_EQ(vulto->Icon().Text(), name);
    EXPECT_EQ(vulto->LobbyPortrait().Text(), name);
    EXPECT_EQ(vulto->RiftSprite().Text(), name);

    // The same path is not fetched again; a new one is, and the picture follows it.
    Poll();
    EXPECT_EQ(pictureRequests.size(), 1u);
    pictures["/live-media/vulto-2.png"] = Bytes(Velmo::Testing::TinyPng());
    Serve(Snapshot("v2", {HeroWith("vulto", "/live-media/vulto-2.png")}));
    Poll();
    ASSERT_EQ(pictureRequests.size(), 2u);
    // The hero is looked up again because `vulto` was taken before the second snapshot and need
    // not outlive it.
    EXPECT_EQ(live->RuntimeHero("vulto")->Icon().Text(), live->TextureName(pictureRequests[1].url));
}

// The definitions keep their ids in lower case; the client holds them under the slug as published.
TEST_F(LivePicturesTest, ASlugInCapitalsOrWithBlanksStillGetsItsPicture) {
    pictures["/live-media/vulto.png"] = Bytes(Velmo::Testing::TinyPng());
    pictures["/live-media/lanterna.png"] = Bytes(Velmo::Testing::TinyPng());
    Serve(Snapshot(
        "v1", {HeroWith("Vulto_Sombrio", "/live-media/vulto.png"),
               Entry("item", " Lanterna ", R"("title":"Lanterna","spriteUrl":"/live-media/lanterna.png")")}));
    Live();
    ASSERT_EQ(pictureRequests.size(), 2u);
    const UI::CharacterClassData* vulto = live->RuntimeHero("Vulto_Sombrio");
    // Items are asked for with the blanks still in the slug, exactly as the entry was published.
    const RPG::ItemData* lanterna = live->RuntimeItem(" Lanterna ");
    ASSERT_NE(vulto, nullptr);
    ASSERT_NE(lanterna, nullptr);
    EXPECT_EQ(vulto->Icon().Text(), live->TextureName(std::string(kApi) + "/live-media/vulto.png"));
    EXPECT_EQ(lanterna->Icon().Text(), live->TextureName(std::string(kApi) + "/live-media/lanterna.png"));
    // Two empty names would also compare equal above, so these checks prove that a picture was
    // really set.
    EXPECT_FALSE(vulto->Icon().Empty());
    EXPECT_FALSE(lanterna->Icon().Empty());
}

TEST_F(LivePicturesTest, PathsThatLeaveTheMediaFolderAreNeverFetched) {
    // The six cases are a climb out of the folder, capitals, a foreign host, an empty path, a
    // missing leading slash and a closing "..".
    Serve(Snapshot("v1", {HeroWith("a", "/live-media/../api/save"), HeroWith("b", "/LIVE-MEDIA/b.png"),
                          HeroWith("c", "https://elsewhere.test/live-media/c.png"), HeroWith("d", ""),
                          HeroWith("e", "live-media/e.png"), HeroWith("f", "/live-media/..")}));
    Live();
    EXPECT_TRUE(pictureRequests.empty());
    // A refused picture costs the hero only its picture: all six are still held.
    EXPECT_EQ(live->RuntimeHeroCount(), 6u);
    for (const std::string path : {"/live-media/x.png", "/live-media/a/b.jpg"})
        EXPECT_TRUE(VelmoLiveClient::IsMediaPath(path)) << path;
    // A file name must follow the folder, and empty, "." or blank segments are refused wherever
    // they stand.
    for (const std::string path : {"/live-media/", "/live-media/.", "/live-media/a//b.png", "/live-media/ ",
                                   "/live-media/a/./b.png", "/live-media/a/"})
        EXPECT_FALSE(VelmoLiveClient::IsMediaPath(path)) << path;
}

TEST_F(LivePicturesTest, APictureTooLargeOrUnreadableLeavesThePreviousOne) {
    pictures["/live-media/ok.png"] = Bytes(Velmo::Testing::TinyPng());
    std::string heavy = Bytes(Velmo::Testing::TinyPng());
    // The padding follows a complete PNG, so only the size is wrong: 2097153 bytes.
    heavy.resize(2 * 1024 * 1024 + 1, '\0');
    pictures["/live-media/heavy.png"] = heavy;
    // One side is long while the area stays small, 2049 * 8 = 16392 pixels here, so these cases
    // are about the sides and not the pixel count.
    pictures["/live-media/wide.png"] = Bytes(Velmo::Testing::PngHeaderOnly(2049, 8));
    pictures["/live-media/tall.png"] = Bytes(Velmo::Testing::PngHeaderOnly(8, 4096));
    // The size in this header is harmless; what fails is that nothing but the header is there.
    pictures["/live-media/broken.png"] = Bytes(Velmo::Testing::PngHeaderOnly(8, 8));
    pictures["/live-media/text.png"] = "<svg xmlns='http://www.w3.org/2000/svg'/>";
    Serve(Snapshot("v1", {HeroWith("vulto", "/live-media/ok.png")}));
    Live();
    // A copy of the text, so it stays comparable after later snapshots change the hero.
    const std::string first = live->RuntimeHero("vulto")->Icon().Text();
    ASSERT_FALSE(first.empty());
    int version = 2;
    for (const char* bad : {"/live-media/heavy.png", "/live-media/wide.png", "/live-media/tall.png",
                            "/live-media/broken.png", "/live-media/text.png", "/live-media/missing.png"}) {
        // Versions run from v2 to v7. The last path, missing.png, has no entry in `pictures`.
        Serve(Snapshot("v" + std::to_string(version++), {HeroWith("vulto", bad)}));
        Poll();
        EXPECT_EQ(live->RuntimeHero("vulto")->Icon().Text(), first) << bad;
        // A failed picture neither takes a place of its own nor releases the one already held.
        EXPECT_EQ(live->TextureCount(), 1u) << bad;
    }
    // One good picture and six bad ones, each requested exactly once: a failure is not retried
    // within the test.
    EXPECT_EQ(pictureRequests.size(), 7u);
}

TEST_F(LivePicturesTest, ASeventeenthPictureIsFetchedButNotKept) {
    std::vector<std::string> entries;
    for (int i = 0; i < 16; ++i) {
        const std::string path = "/live-media/item-" + std::to_string(i) + ".png";
        pictures[path] = Bytes(Velmo::Testing::TinyPng());
        entries.push_back(
            Entry("item", "item-" + std::to_string(i), R"("title":"Item","spriteUrl":")" + path + "\""));
    }
    Serve(Snapshot("v1", entries));
    Live();
    ASSERT_EQ(live->TextureCount(), 16u);
    ASSERT_EQ(live->RuntimeItemCount(), 16u);

    pictures["/live-media/seventeen.png"] = Bytes(Velmo::Testing::TinyPng());
    // The sixteen items stay in the second snapshot, so their pictures are still in use and no
    // place comes free for the hero's.
    entries.push_back(HeroWith("vulto", "/live-media/seventeen.png"));
    Serve(Snapshot("v2", entries));
    Poll();
    // 16 + 1: the held pictures are not fetched again when the version changes.
    EXPECT_EQ(pictureRequests.size(), 17u);
    EXPECT_EQ(live->TextureCount(), 16u);
    // The hero itself is published all the same, with an empty icon.
    EXPECT_TRUE(live->RuntimeHero("vulto")->Icon().Empty());

    // Another account lets every picture go.
    live->ResetSession();
    EXPECT_EQ(live->TextureCount(), 0u);
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
