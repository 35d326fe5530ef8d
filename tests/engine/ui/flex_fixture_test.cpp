// Layout against a browser: each case of fixtures/flex_layout_cases.json holds a tree and the boxes
// Chromium gave it (tools/layout-fixtures writes the file). Every box must match within a pixel.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "test_style.h"

namespace Velmo::Engine {
namespace {

using Testing::LayoutTree;

boost::json::value LoadCases() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    std::ifstream file(std::string(source != nullptr ? source : ".") +
                       "/tests/engine/ui/fixtures/flex_layout_cases.json");
    std::stringstream text;
    text << file.rdbuf();
    boost::system::error_code error;
    boost::json::value cases = boost::json::parse(text.str(), error);
    return error ? boost::json::value{} : cases;
}

float AsFloat(const boost::json::value& value) { return static_cast<float>(value.to_number<double>()); }

void Build(LayoutTree& tree, LayoutNode* parent, const boost::json::object& spec,
           std::vector<LayoutNode*>& order) {
    LayoutNode& node = tree.Add(parent, spec.at("style").as_string());
    order.push_back(&node);
    if (const auto* text = spec.if_contains("text")) {
        const auto& glyphs = text->as_array();
        node.SetMeasureFunction(Testing::GlyphRows(static_cast<int>(glyphs[0].to_number<int>()),
                                                   AsFloat(glyphs[1]), AsFloat(glyphs[2])));
    }
    for (const auto& child : spec.at("children").as_array()) Build(tree, &node, child.as_object(), order);
}

TEST(FlexFixtureTest, MatchesTheBrowserWithinAPixel) {
    const boost::json::value cases = LoadCases();
    ASSERT_TRUE(cases.is_object()) << "fixtures/flex_layout_cases.json is missing or unreadable";
    const auto& table = cases.at("cases").as_array();
    ASSERT_GE(table.size(), 40u);
    float worst = 0.0f;
    for (const auto& entry : table) {
        const auto& item = entry.as_object();
        const std::string name(item.at("name").as_string());
        LayoutTree tree;
        std::vector<LayoutNode*> order;
        Build(tree, nullptr, item.at("tree").as_object(), order);
        CalculateLayout(*order.front(), AsFloat(item.at("width")), AsFloat(item.at("height")));

        const auto& boxes = item.at("boxes").as_array();
        ASSERT_EQ(boxes.size(), order.size()) << name;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto& expected = boxes[i].as_array();
            const Rect& box = order[i]->Layout();
            const float got[4] = {box.x, box.y, box.width, box.height};
            for (int k = 0; k < 4; ++k) {
                const float miss = std::fabs(got[k] - AsFloat(expected[k]));
                worst = std::max(worst, miss);
                EXPECT_LE(miss, 1.0f)
                    << name << ", node " << i << ": got " << box.x << "," << box.y << " " << box.width << "x"
                    << box.height << ", browser " << AsFloat(expected[0]) << "," << AsFloat(expected[1])
                    << " " << AsFloat(expected[2]) << "x" << AsFloat(expected[3]);
            }
        }
    }
    RecordProperty("worst_miss", std::to_string(worst));
}

}  // namespace
}  // namespace Velmo::Engine
