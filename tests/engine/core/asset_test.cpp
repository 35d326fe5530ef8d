/*
 * Checks which asset paths are accepted, how a catalog keeps assets under them and how it finds
 * their files. The path rules come first because the catalog is keyed by AssetPath. The in-memory
 * test then follows handles from an empty lookup through adding, replacing and listing. The last
 * test works on a real temporary folder with symbolic links, because whether a path leaves the
 * content folder shows only once its links are followed.
 */
#include "engine/core/asset.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/file_system.h"
#include "support/temp_folder.h"

namespace Velmo::Engine {
namespace {

// An empty answer means that the path has no problem. As static assertions these also keep the
// check usable in constant expressions, or the file would not compile.
static_assert(AssetPathProblem("art/heroes/knight.svg").empty());
static_assert(!AssetPathProblem("art/../secret").empty());

TEST(AssetPath, AcceptsOnlyNormalRelativePaths) {
    const std::string valid[] = {
        "art/heroes/knight.svg", "a", "po\u00e7\u00e3o.json", "a.b/c..d", "...", ".hidden/x"};
    for (const std::string& text : valid) {
        const Result<AssetPath> path = AssetPath::Parse(text);
        ASSERT_TRUE(path.Ok()) << text << ": " << path.Error();
        EXPECT_EQ(path->Text(), text);
    }
    // Comparing the whole message shows that the error does not quote the path, which is why
    // several rows contain SECRET. The explicit length 10 covers three letters, the NUL and six
    // letters; without it the string would end at the NUL. The 1025 letters are one byte past the
    // limit.
    const std::pair<std::string, std::string> invalid[] = {
        {"", "is empty"},
        {"/etc/SECRET", "is absolute"},
        {"art//SECRET.svg", "has an empty segment"},
        {"art/", "has an empty segment"},
        {"./art", "has a . or .. segment"},
        {"art/../SECRET", "has a . or .. segment"},
        {"..", "has a . or .. segment"},
        {"art\\SECRET", "has a backslash"},
        {std::string("art\0SECRET", 10), "has a NUL character"},
        {"art\nSECRET", "has a control character"},
        {"art/SECRET\xFF", "is not valid UTF-8"},
        {std::string(1025, 'a'), "is longer than 1024 bytes"},
    };
    for (const auto& [text, problem] : invalid) {
        const Result<AssetPath> path = AssetPath::Parse(text);
        ASSERT_FALSE(path.Ok()) << text;
        EXPECT_EQ(path.Error(), "the asset path " + problem);
    }
}

struct Image {
    int width = 0;
};
struct Sound {
    float seconds = 0;
};

TEST(AssetCatalog, HoldsAssetsOfSeveralKindsByPath) {
    AssetCatalog catalog("content");
    const AssetPath knight{"art/knight.svg"};
    const AssetPath archer{"art/archer.svg"};
    EXPECT_FALSE(catalog.Find<Image>(knight)) << "an unresolved handle reads as empty";
    EXPECT_EQ(catalog.Find<Image>(knight).Get(), nullptr);

    catalog.Add(knight, std::make_shared<const Image>(Image{64}));
    catalog.Add(archer, std::make_shared<const Image>(Image{32}));
    // The same path as the image above: an asset is found by path and type together, so neither
    // entry hides the other.
    catalog.Add(knight, std::make_shared<const Sound>(Sound{1.5f}));
    catalog.Add(AssetPath{"audio/hit.ogg"}, std::make_shared<const Sound>(Sound{0.5f}));

    const AssetHandle<Image> image = catalog.Find<Image>(knight);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image.Path(), knight);
    EXPECT_EQ(catalog.Find<Sound>(knight)->seconds, 1.5f);
    EXPECT_FALSE(catalog.Find<Sound>(archer));

    const AssetHandle<Image> unresolved(archer);
    EXPECT_FALSE(unresolved);
    EXPECT_EQ(catalog.Resolve(unresolved)->width, 32);

    catalog.Add(knight, std::make_shared<const Image>(Image{128}));
    EXPECT_EQ(image->width, 64) << "a handle keeps the asset it was given";
    // The archer comes first although the knight was added first, and the knight's entry is the
    // replacement of width 128, not a third image.
    const std::vector<AssetHandle<Image>> images = catalog.All<Image>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].Path(), archer);
    EXPECT_EQ(images[1]->width, 128);
    EXPECT_EQ(catalog.All<Sound>().size(), 2u);
    EXPECT_TRUE(catalog.All<int>().empty());
}

TEST(AssetCatalog, ResolvesFilesWithoutLeavingTheContentFolder) {
    Testing::TempFolder folder;
    namespace fs = std::filesystem;
    fs::create_directories(folder / "content/art");
    fs::create_directories(folder / "outside");
    // The file outside must exist as well, or the escaping links would be refused merely for
    // pointing at nothing.
    for (const char* file : {"content/art/knight.svg", "outside/secret.txt"}) {
        ASSERT_TRUE(FileSystem::Real().WriteNewFile(folder / file, "x", Durability::Fast).Ok());
    }
    fs::create_directory_symlink("art", folder / "content/pictures");
    // Link targets are relative to the folder that holds the link, so from content/art two steps
    // up reach the temporary folder itself.
    fs::create_symlink("../../outside/secret.txt", folder / "content/art/escape.svg");
    fs::create_directory_symlink("../outside", folder / "content/elsewhere");
    fs::create_symlink("loop", folder / "content/loop");

    const AssetCatalog catalog(folder / "content");
    // A link is fine while its target stays inside, as with pictures. A folder, a link to itself
    // and the empty path give an error, not a file.
    const std::pair<AssetPath, bool> cases[] = {
        {AssetPath{"art/knight.svg"}, true},
        {AssetPath{"pictures/knight.svg"}, true},
        {AssetPath{"art/escape.svg"}, false},
        {AssetPath{"elsewhere/secret.txt"}, false},
        {AssetPath{"art/missing.svg"}, false},
        {AssetPath{"art"}, false},
        {AssetPath{"loop"}, false},
        {AssetPath{}, false},
    };
    for (const auto& [path, resolves] : cases) {
        const Result<fs::path> file = catalog.ResolveFile(path);
        EXPECT_EQ(file.Ok(), resolves) << path.Text() << ": " << file.Error();
        if (file.Ok()) {
            EXPECT_EQ(*file, fs::canonical(folder / "content/art/knight.svg"));
        }
    }
}

}  // namespace
}  // namespace Velmo::Engine
