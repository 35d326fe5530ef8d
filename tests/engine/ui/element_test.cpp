#include "engine/ui/element.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "engine/ui/document_builder.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "support/log_expectations.h"
#include "ui_test_support.h"

namespace Velmo::Engine {
namespace {

std::vector<std::string> NamesOf(const Element& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) names.push_back(child->Name());
    return names;
}

TEST(ElementTree, AddInsertReorderAndRemove) {
    Element parent;
    Element& a = parent.Add(std::make_unique<Element>()).Name("a");
    parent.Add(std::make_unique<Element>()).Name("c");
    Element& b = parent.Insert(1, std::make_unique<Element>()).Name("b");
    EXPECT_EQ(NamesOf(parent), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(parent.IndexOf(b), 1);
    EXPECT_EQ(b.Parent(), &parent);
    EXPECT_EQ(parent.Node().Children()[1], &b.Node());  // the layout tree mirrors the elements

    a.BringToFront();
    EXPECT_EQ(NamesOf(parent), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(parent.Node().Children()[2], &a.Node());

    Weak<Element> handle = b.Handle();
    b.RemoveFromHierarchy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(NamesOf(parent), (std::vector<std::string>{"c", "a"}));

    std::unique_ptr<Element> taken = parent.Detach(a);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Parent(), nullptr);
    Element other;
    other.Add(std::move(taken));
    EXPECT_EQ(NamesOf(other), (std::vector<std::string>{"a"}));
    EXPECT_EQ(parent.IndexOf(a), -1);
}

TEST(ElementTree, LookupByNameKindAndClass) {
    Element page;
    Element& list = page.Add(std::make_unique<Element>()).Name("list").Class("card");
    Button& first = list.Add(std::make_unique<Button>("Um")).Name("buy").Class("primary");
    list.Add(std::make_unique<Label>("Dois")).Name("buy").Class("primary");
    Button& third = page.Add(std::make_unique<Button>("Três")).Class("primary");

    EXPECT_EQ(page.Q<Button>("buy"), &first);
    EXPECT_EQ(page.Q<Label>("buy")->Text(), "Dois");
    EXPECT_EQ(page.Q<Element>("list"), &list);
    EXPECT_EQ(page.Q<TextField>(), nullptr);
    EXPECT_EQ(page.QClass<Button>("primary"), &first);
    EXPECT_EQ(page.QueryAll<Button>("primary"), (std::vector<Button*>{&first, &third}));
    EXPECT_EQ(page.QueryAll<Element>("primary").size(), 3u);

    EXPECT_EQ(page.Query(".card > button"), (std::vector<Element*>{&first}));
    EXPECT_EQ(page.Query("button.primary").size(), 2u);
    Velmo::Testing::ExpectLog bad(LogLevel::Error, "query selector");
    EXPECT_TRUE(page.Query("button >").empty());
}

TEST(ElementTree, ClassesToggleAndMarkTheStyleDirty) {
    Panel panel;
    Element& e = panel.Root().Add(std::make_unique<Element>());
    panel.UpdateLayout();
    EXPECT_FALSE(e.StyleDirty());
    e.AddClass("selected");
    e.AddClass("selected");
    EXPECT_EQ(e.Classes().size(), 1u);
    EXPECT_TRUE(e.StyleDirty());
    e.EnableClass("open", true);
    EXPECT_TRUE(e.HasClass("open"));
}

TEST(ElementTree, CloneCopiesTheSubtreeButNotItsHandlers) {
    Element card;
    card.Name("card").Class("hero-card").Padding(8).BackgroundColor(Color::Black()).Tooltip("Herói");
    card.Add(std::make_unique<Label>("Ayla")).Name("title").FontSize(20);
    card.Add(std::make_unique<Button>("Escolher")).Name("pick").Enabled(false);
    ScrollView& list = card.Add(std::make_unique<ScrollView>()).Name("skills");
    list.Add(std::make_unique<Label>("Golpe")).Name("skill");
    card.Add(std::make_unique<Slider>(0.0f, 10.0f, 4.0f)).Name("power");
    int clicks = 0;
    card.Q<Button>("pick")->OnClick([&] { ++clicks; });

    std::unique_ptr<Element> copy = card.Clone();
    EXPECT_EQ(copy->Name(), "card");
    EXPECT_TRUE(copy->HasClass("hero-card"));
    EXPECT_EQ(copy->TooltipText(), "Herói");
    ASSERT_NE(copy->CodeStyle().Find(StyleProperty::PaddingLeft), nullptr);
    EXPECT_EQ(copy->Q<Label>("title")->Text(), "Ayla");
    EXPECT_NE(copy->Q<Label>("title"), card.Q<Label>("title"));
    EXPECT_FALSE(copy->Q<Button>("pick")->IsEnabled());
    // Content of a scroll view lands in the copy's content, not beside its parts.
    ScrollView* copiedList = copy->Q<ScrollView>("skills");
    ASSERT_NE(copiedList, nullptr);
    EXPECT_EQ(copiedList->ChildCount(), list.ChildCount());
    EXPECT_EQ(copiedList->Content().ChildCount(), 1u);
    EXPECT_FLOAT_EQ(copy->Q<Slider>("power")->Value(), 4.0f);

    Panel panel;
    Button& pick = *copy->Q<Button>("pick");
    pick.Enabled(true);
    panel.Root().Add(std::move(copy));
    panel.UpdateLayout();
    const Vector2 at = Testing::Centre(pick);
    panel.PointerMove(at.x, at.y);
    panel.PointerDown(at.x, at.y);
    panel.PointerUp(at.x, at.y);
    EXPECT_EQ(clicks, 0);
}

TEST(ElementStyle, CodeBeatsInlineStyleWhichBeatsSheets) {
    Panel panel;
    auto sheet = ParseStyleSheet(
        ".panel { width: 300px; height: 50px; padding-top: 4px } button:hover { height: 70px }", "test.css");
    ASSERT_TRUE(sheet) << sheet.Error();
    panel.Root().AddStyleSheet(std::make_shared<const StyleSheet>(std::move(sheet.Value())));
    Element& box = panel.Root().Add(std::make_unique<Element>()).Class("panel");
    auto inlineStyle = ParseInlineStyle("width: 200px; padding-top: 6px", "test.xml:1");
    ASSERT_TRUE(inlineStyle);
    box.SetInlineStyle(std::move(inlineStyle.Value()));
    box.Width(100);
    panel.UpdateLayout();
    EXPECT_EQ(box.Style().width, Length::Px(100));
    EXPECT_EQ(box.Style().padding[0], Length::Px(6));
    EXPECT_EQ(box.Style().height, Length::Px(50));
    EXPECT_FLOAT_EQ(box.LayoutBox().width, 100.0f);

    box.ClearStyle(StyleProperty::Width);
    panel.UpdateLayout();
    EXPECT_EQ(box.Style().width, Length::Px(200));

    // Pseudo-states feed the cascade.
    Button& button = panel.Root().Add(std::make_unique<Button>("Ir")).Size(80, 30);
    panel.UpdateLayout();
    const Vector2 at = Testing::Centre(button);
    button.ClearStyle(StyleProperty::Height);
    panel.PointerMove(at.x, at.y);
    panel.UpdateLayout();
    EXPECT_EQ(button.Style().height, Length::Px(70));
    panel.PointerExit();
    panel.UpdateLayout();
    EXPECT_EQ(button.Style().height, Length::Auto());
}

TEST(ElementStyle, DisplayedNowCountsCodeBeforeTheNextStylePass) {
    Panel panel;
    auto sheet = ParseStyleSheet(".hidden { display: none }", "test.css");
    ASSERT_TRUE(sheet) << sheet.Error();
    panel.Root().AddStyleSheet(std::make_shared<const StyleSheet>(std::move(sheet.Value())));
    Element& box = panel.Root().Add(std::make_unique<Element>()).Class("hidden");
    panel.UpdateLayout();
    EXPECT_FALSE(box.DisplayedNow()) << "the sheet hides it";
    box.Displayed(true);
    EXPECT_TRUE(box.DisplayedNow()) << "shown in code, before any style pass";
    box.Hide();
    EXPECT_FALSE(box.DisplayedNow());
    box.ClearStyle(StyleProperty::Display);
    box.RemoveClass("hidden");
    EXPECT_FALSE(box.DisplayedNow()) << "the sheets answer again from their last pass";
    panel.UpdateLayout();
    EXPECT_TRUE(box.DisplayedNow());
}

TEST(ElementStyle, OnlyDirtySubtreesAreRecomputed) {
    Panel panel;
    Element& a = panel.Root().Add(std::make_unique<Element>());
    Element& b = panel.Root().Add(std::make_unique<Element>());
    Element& child = a.Add(std::make_unique<Element>());
    panel.UpdateLayout();
    // The inherited colour follows a parent's change; the sibling keeps its old computation, which a
    // stale edit behind its back shows.
    a.TextColor(Color::Black());
    const_cast<ComputedStyle&>(b.Style()).opacity = 0.25f;
    panel.UpdateLayout();
    EXPECT_EQ(child.Style().color, Color::Black());
    EXPECT_FLOAT_EQ(b.Style().opacity, 0.25f);
}

TEST(ElementDocument, BuildsWidgetsFromALayoutDocument) {
    auto document = ParseLayoutDocument(R"(<document>
  <element name="auth-panel" class="panel" style="width: 420px; padding: 24px">
    <label name="auth-status" text="Entre"/>
    <button name="go" text="Entrar" enabled="false" tooltip="Agora"/>
    <text-field name="password" password="true" max-length="12"/>
    <slider name="volume" low-value="0" high-value="100" value="40" whole-numbers="true"/>
    <dropdown name="lang" choices="Português, English" index="1"/>
    <scroll-view name="list"><label name="row" text="1"/></scroll-view>
  </element>
</document>)",
                                        "auth.xml");
    ASSERT_TRUE(document) << document.Error();
    auto built = BuildDocument(document.Value());
    ASSERT_TRUE(built) << built.Error();
    Element& root = *built.Value();
    Element* panel = root.Q("auth-panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasClass("panel"));
    EXPECT_NE(panel->InlineStyle().Find(StyleProperty::PaddingLeft), nullptr);
    EXPECT_EQ(root.Q<Label>("auth-status")->Text(), "Entre");
    EXPECT_FALSE(root.Q<Button>("go")->IsEnabled());
    EXPECT_EQ(root.Q<Button>("go")->TooltipText(), "Agora");
    EXPECT_TRUE(root.Q<TextField>("password")->IsPassword());
    EXPECT_EQ(root.Q<TextField>("password")->MaxLength(), 12u);
    EXPECT_EQ(root.Q<SliderInt>("volume")->Value(), 40);
    EXPECT_EQ(root.Q<DropDown>("lang")->Value(), "English");
    EXPECT_EQ(root.Q<Label>("row")->Parent(), &root.Q<ScrollView>("list")->Content());

    auto faulty = ParseLayoutDocument(R"(<document>
  <label text="x" colour="red"/>
  <slider value="much"/>
</document>)",
                                      "bad.xml");
    ASSERT_TRUE(faulty);
    auto failed = BuildDocument(faulty.Value());
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.Error().find("bad.xml:2: attribute 'colour'"), std::string::npos) << failed.Error();
    EXPECT_NE(failed.Error().find("bad.xml:3: value is not a number"), std::string::npos) << failed.Error();
}

TEST(ElementDocument, NumbersBeyondAnIntegerAreHeldAtItsBounds) {
    auto document = ParseLayoutDocument(R"(<document>
  <text-field name="field" max-length="1e30"/>
  <slider name="big" low-value="0" high-value="5000000000" value="4000000000" whole-numbers="true"/>
  <dropdown name="pick" choices="a, b" index="1e20"/>
</document>)",
                                        "big.xml");
    ASSERT_TRUE(document) << document.Error();
    auto built = BuildDocument(document.Value());
    ASSERT_TRUE(built) << built.Error();
    Element& root = *built.Value();
    EXPECT_GE(root.Q<TextField>("field")->MaxLength(), std::size_t{1} << 62);
    EXPECT_EQ(root.Q<SliderInt>("big")->Value(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(root.Q<DropDown>("pick")->Index(), -1);
}

}  // namespace
}  // namespace Velmo::Engine
