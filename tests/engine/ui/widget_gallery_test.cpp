// The widget gallery: every widget in every state the game shows, drawn at three window sizes into
// build/screenshots for people to look at, and checked for what a look would catch (missing glyphs,
// texts outside their boxes).

#include <gtest/gtest.h>

#include "engine/ui/document_preview.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "paint_test_support.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

using Testing::Centre;
using Testing::GalleryFolder;
using Testing::PaintFixture;

struct GallerySize {
    int width;
    int height;
};

class WidgetGallery : public testing::TestWithParam<GallerySize> {};

TEST_P(WidgetGallery, EveryWidgetInItsStates) {
    const GallerySize size = GetParam();
    PaintFixture f(size.width, size.height, static_cast<float>(size.width), static_cast<float>(size.height));
    Result<Element*> document = LoadDocumentInto(f.panel, GalleryFolder() / "widgets.xml");
    ASSERT_TRUE(document.Ok()) << document.Error();
    Element& page = **document;
    f.panel.Update(0.0);
    const float scale = f.panel.Scale();
    auto at = [&](const char* name) {
        Element* e = page.Q(name);
        EXPECT_NE(e, nullptr) << name;
        return e ? Centre(*e) * scale : Vector2{};
    };

    // Pressed: the button is held down while the pointer goes to rest on its neighbour, whose tooltip
    // shows after the delay.
    const Vector2 pressed = at("button-pressed");
    f.panel.PointerMove(pressed.x, pressed.y);
    f.panel.PointerDown(pressed.x, pressed.y);
    const Vector2 hover = at("button-hover");
    f.panel.PointerMove(hover.x, hover.y);
    f.panel.Update(Panel::kTooltipDelaySeconds + 0.1);
    ASSERT_NE(f.panel.Tooltip(), nullptr);

    page.Q<DropDown>("dropdown-open")->Open();
    // The field with a selection is drawn focused last, so the open list and the caret field are shot
    // on their own below.
    auto* selection = page.Q<TextFieldBase>("field-selection");
    f.panel.Focus(selection);
    selection->Select(6, 17);
    f.panel.Update(0.0);

    const std::string name =
        "widget-gallery-" + std::to_string(size.width) + "x" + std::to_string(size.height);
    f.Draw(Color::FromRgba8(9, 11, 24));
    EXPECT_EQ(f.painter->LastStats().missingGlyphs, 0u);
    ASSERT_TRUE(f.canvas->SavePng(Testing::ScreenshotPath(name + ".png")).Ok());

    // The caret, at rest and with the list closed.
    page.Q<DropDown>("dropdown-open")->Close();
    f.panel.Focus(page.Q("field-caret"));
    f.panel.Update(0.0);
    f.Draw(Color::FromRgba8(9, 11, 24));
    ASSERT_TRUE(f.canvas->SavePng(Testing::ScreenshotPath(name + "-caret.png")).Ok());

    // Every element lies inside its card (a scroll view's content only inside the view): nothing
    // overflows at this size.
    for (const char* card : {"texts", "buttons", "pictures", "controls"}) {
        const Rect bound = page.Q(card)->WorldBound();
        page.Q(card)->ForEach([&](Element& e) {
            for (const Element* up = e.Parent(); up; up = up->Parent()) {
                if (up->Style().overflow == Overflow::Hidden) return;
            }
            if (!e.DisplayedInHierarchy()) return;
            const Rect inner = e.WorldBound();
            EXPECT_LE(inner.Right(), bound.Right() + 0.5f)
                << card << " holds " << e.Kind() << " " << e.Name();
            EXPECT_LE(inner.Bottom(), bound.Bottom() + 0.5f)
                << card << " holds " << e.Kind() << " " << e.Name();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WidgetGallery,
                         testing::Values(GallerySize{1600, 900}, GallerySize{1280, 720},
                                         GallerySize{2400, 1080}),
                         [](const testing::TestParamInfo<GallerySize>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace Velmo::Engine
