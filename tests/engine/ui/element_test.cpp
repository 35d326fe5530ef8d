#include "engine/ui/element.h"

#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/text_element.h"

namespace Velmo::Engine {
namespace {

TEST(Element, Builds) {
    Panel panel;
    auto& box = panel.Root().Add(std::make_unique<Element>()).Name("box").MarginTop(10).Padding(8, 11).Hide();
    EXPECT_EQ(box.Name(), "box");
}

}  // namespace
}  // namespace Velmo::Engine
