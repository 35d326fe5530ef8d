#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/image_decoder.h"
#include "engine/graphics/svg_size.h"

namespace Velmo::Engine {
namespace {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".") / "content";
}

std::vector<fs::path> FilesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Share of pixels that are not fully transparent, and whether any of them is not black: a picture whose
// filters or gradients broke in librsvg comes out empty or as a flat black silhouette.
struct Coverage {
    double opaqueShare = 0.0;
    bool anyColour = false;
};

Coverage Measure(const RgbaImage& image) {
    std::size_t opaque = 0;
    bool colour = false;
    for (std::int32_t y = 0; y < image.height; ++y) {
        for (std::int32_t x = 0; x < image.width; ++x) {
            const RgbaPixel pixel = image.At(x, y);
            if (pixel.a == 0) continue;
            ++opaque;
            colour = colour || pixel.r > 40 || pixel.g > 40 || pixel.b > 40;
        }
    }
    const double total = static_cast<double>(image.width) * static_cast<double>(image.height);
    return {total > 0 ? static_cast<double>(opaque) / total : 0.0, colour};
}

TEST(ShippedArt, EveryPictureParsesAndDrawsSomethingInColour) {
    const std::vector<fs::path> pictures = FilesWithExtension(ContentFolder() / "art", ".svg");
    ASSERT_FALSE(pictures.empty());
    for (const fs::path& path : pictures) {
        SCOPED_TRACE(path.string());
        const Result<Vector2> size = ReadSvgFileSize(path.string());
        ASSERT_TRUE(size.Ok()) << size.Error();
        EXPECT_GE(size->x, 64.0f);
        EXPECT_GE(size->y, 64.0f);

        // A small rendering is enough to see that the whole document draws; the aspect ratio is kept.
        const float scale = std::min(1.0f, 200.0f / std::max(size->x, size->y));
        const Result<RgbaImage> image =
            DecodeSvgFile(path.string(), static_cast<std::int32_t>(size->x * scale),
                          static_cast<std::int32_t>(size->y * scale));
        ASSERT_TRUE(image.Ok()) << image.Error();
        const Coverage coverage = Measure(*image);
        EXPECT_GT(coverage.opaqueShare, 0.05);
        EXPECT_TRUE(coverage.anyColour);
    }
}

// Each hero, enemy, rift and item the content defines has its picture under the matching folder.
TEST(ShippedArt, EveryDefinitionHasItsPicture) {
    const fs::path content = ContentFolder();
    const struct {
        const char* definitions;
        std::vector<const char*> artFolders;
    } kinds[] = {
        {"heroes", {"heroes"}},
        {"enemies", {"enemies"}},
        {"rifts", {"arenas", "rift_cards"}},
        {"items", {"items"}},
    };
    for (const auto& kind : kinds) {
        const std::vector<fs::path> definitions =
            FilesWithExtension(content / "definitions" / kind.definitions, ".json");
        EXPECT_FALSE(definitions.empty()) << kind.definitions;
        for (const fs::path& definition : definitions) {
            for (const char* folder : kind.artFolders) {
                const fs::path picture = content / "art" / folder / (definition.stem().string() + ".svg");
                EXPECT_TRUE(fs::is_regular_file(picture)) << picture.string();
            }
        }
    }
}

}  // namespace
}  // namespace Velmo::Engine
