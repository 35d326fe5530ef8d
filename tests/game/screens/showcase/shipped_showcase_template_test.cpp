// The shared showcase template and its style sheet as shipped: both read without a fault, and the overlay
// built from them holds every element of its contract.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/ui/layout_document.h"
#include "engine/ui/style_sheet.h"
#include "game/screens/showcase/rift_showcase_overlay.h"

namespace Velmo::RiftAAA::Testing {
namespace {

std::filesystem::path Content() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content";
}

TEST(ShippedShowcaseTemplate, ReadsWholeAndHoldsTheContract) {
    auto layout = Engine::LoadLayoutDocument(Content() / "ui/RiftShowcase/Universal/Combat.xml");
    ASSERT_TRUE(layout) << layout.Error();
    auto sheet = Engine::LoadStyleSheet(Content() / "ui/RiftShowcase/Universal/Combat.css");
    ASSERT_TRUE(sheet) << sheet.Error();

    Engine::Element host;
    RiftShowcaseOverlay overlay;
    overlay.Build(host, &*layout, std::make_shared<const Engine::StyleSheet>(std::move(*sheet)),
                  {"VAELTRIZ", Engine::Color::White(), Engine::Color::White()});
    Engine::Element* root = overlay.Root();
    ASSERT_NE(root, nullptr);
    for (const char* name :
         {"rift-name", "rift-quote", "rift-event", "rift-title-plate", "rift-flash", "rift-cut-a",
          "rift-cut-b", "rift-cut-c", "rift-orb-a", "rift-orb-b", "rift-scanline"}) {
        EXPECT_NE(root->Q(name), nullptr) << name;
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NE(root->QClass<Engine::Element>("rzv-wave-" + std::to_string(i)), nullptr) << i;
    }
    EXPECT_FALSE(root->HasClass("rzu-root"));
}

}  // namespace
}  // namespace Velmo::RiftAAA::Testing
