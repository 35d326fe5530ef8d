#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

std::filesystem::path ShippedArt() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content" / "art";
}

bool IsShape(std::string_view tag) {
    for (const std::string_view shape : {"circle", "ellipse", "path", "rect", "polygon", "polyline", "line"})
        if (tag == shape) return true;
    return false;
}

// Every shape that paints once (a fill or a stroke) and still carries `opacity`, as "file: tag".
void CollectOpacityOnOnePaint(const pugi::xml_node& node, const std::string& file,
                              std::vector<std::string>& found) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (IsShape(child.name()) && child.attribute("opacity") && !child.attribute("filter")) {
            const bool filled = std::string_view(child.attribute("fill").as_string("black")) != "none";
            const bool stroked = std::string_view(child.attribute("stroke").as_string("none")) != "none";
            if (!(filled && stroked)) found.push_back(file + ": " + child.name());
        }
        CollectOpacityOnOnePaint(child, file, found);
    }
}

// An element with `opacity` is drawn through a scratch surface the size of the whole picture and then
// blended in, so a backdrop of a few hundred faint stars held up the first frame by most of a second.
// On a shape with one paint, the opacity of that paint looks the same and costs nothing extra.
TEST(ShippedArt, AShapeWithOnePaintCarriesItsOpacityOnThatPaint) {
    int pictures = 0;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedArt())) {
        if (entry.path().extension() != ".svg") continue;
        pugi::xml_document document;
        const std::string file = std::filesystem::relative(entry.path(), ShippedArt()).string();
        ASSERT_TRUE(document.load_file(entry.path().c_str())) << file;
        ++pictures;
        CollectOpacityOnOnePaint(document, file, found);
    }
    EXPECT_GT(pictures, 50);
    std::string listed;
    for (std::size_t i = 0; i < found.size() && i < 10; ++i) listed += "\n  " + found[i];
    EXPECT_TRUE(found.empty()) << found.size() << " shapes, among them:" << listed;
}

// The sign-in and the city backdrops are rasterised at full screen before their screens' first frames. A
// filter blurs a surface up to twice its shape's box, and their glows took most of the sign-in screen's
// start-up, so they draw their glows from plain shapes and gradients.
TEST(ShippedArt, TheFullScreenBackdropsUseNoFilter) {
    for (const char* backdrop : {"ui/title_backdrop.svg", "ui/city_backdrop.svg"}) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((ShippedArt() / backdrop).c_str())) << backdrop;
        EXPECT_FALSE(document.select_node("//*[@filter]")) << backdrop;
    }
}

}  // namespace
