#include "engine/ui/layout_document.h"

#include <gtest/gtest.h>

namespace Velmo::Engine {
namespace {

TEST(LayoutDocument, ReadsTheTreeWithAttributesInOrderAndLines) {
    const auto document = ParseLayoutDocument(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- the start screen -->
<document stylesheet="start.css">
  <element name="auth-panel" class="panel wide" style="width: 420px; padding: 24px">
    <label name="auth-status" text="Entrar &amp; jogar"/>
    <text-field name="password" password="true"
                tooltip="Senha"/>
  </element>
  <scroll-view><toggle/><slider low-value="0" high-value="10"/><dropdown choices="a,b"/></scroll-view>
</document>
)",
                                              "content/ui/start.xml");
    ASSERT_TRUE(document.Ok()) << document.Error();
    EXPECT_EQ(document->fileName, "content/ui/start.xml");
    EXPECT_EQ(document->stylesheetPath, "content/ui/start.css");
    const DocumentNode& root = document->root;
    EXPECT_EQ(root.tag, "document");
    EXPECT_EQ(root.line, 3);
    ASSERT_EQ(root.children.size(), 2u);

    const DocumentNode& panel = root.children[0];
    EXPECT_EQ(panel.tag, "element");
    EXPECT_EQ(panel.line, 4);
    const std::vector<std::pair<std::string, std::string>> attributes{
        {"name", "auth-panel"}, {"class", "panel wide"}, {"style", "width: 420px; padding: 24px"}};
    EXPECT_EQ(panel.attributes, attributes);
    ASSERT_EQ(panel.children.size(), 2u);
    EXPECT_EQ(panel.children[0].tag, "label");
    EXPECT_EQ(panel.children[0].line, 5);
    EXPECT_EQ(*panel.children[0].Attribute("text"), "Entrar & jogar");
    EXPECT_EQ(panel.children[1].tag, "text-field");
    EXPECT_EQ(panel.children[1].line, 6);
    EXPECT_EQ(*panel.children[1].Attribute("tooltip"), "Senha");
    EXPECT_EQ(panel.children[1].Attribute("text"), nullptr);

    const DocumentNode& scroll = root.children[1];
    EXPECT_EQ(scroll.line, 9);
    ASSERT_EQ(scroll.children.size(), 3u);
    EXPECT_EQ(*scroll.children[1].Attribute("high-value"), "10");
}

TEST(LayoutDocument, ResolvesTheSheetAgainstTheDocumentsFolder) {
    struct Case {
        const char* fileName;
        const char* sheet;
        const char* path;
    };
    const Case cases[] = {
        {"start.xml", "start.css", "start.css"},
        {"ui/screens/lobby.xml", "../common.css", "ui/common.css"},
        {"/abs/ui/a.xml", "./b.css", "/abs/ui/b.css"},
    };
    for (const Case& c : cases) {
        const auto document =
            ParseLayoutDocument(std::string("<document stylesheet=\"") + c.sheet + "\"/>", c.fileName);
        ASSERT_TRUE(document.Ok()) << document.Error();
        EXPECT_EQ(document->stylesheetPath, c.path) << c.fileName;
    }
    const auto none = ParseLayoutDocument("<document/>", "a.xml");
    ASSERT_TRUE(none.Ok()) << none.Error();
    EXPECT_EQ(none->stylesheetPath, "");
}

TEST(LayoutDocument, ReportsEveryFaultWithItsLine) {
    const auto document = ParseLayoutDocument(R"(<document stylesheet="">
  <element name="a">
    <panel name="b"/>
    <label style="colr: red; width: 1em"/>
    loose words
  </element>
  <button name="x" name="y"/>
</document>
)",
                                              "bad.xml");
    ASSERT_FALSE(document.Ok());
    const std::string expected =
        "bad.xml:1: empty 'stylesheet' attribute\n"
        "bad.xml:3: unknown tag 'panel'\n"
        "bad.xml:4: style, column 1: unknown property 'colr'\n"
        "bad.xml:4: style, column 19: bad value '1em' for width (expected a length in px or %, or auto)\n"
        "bad.xml:5: loose text; an element's text goes in its 'text' attribute\n"
        "bad.xml:7: attribute 'name' given twice";
    EXPECT_EQ(document.Error(), expected);
}

TEST(LayoutDocument, RefusesMalformedXmlAndAWrongRoot) {
    struct Case {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"<document>\n  <element>\n</document>", "bad.xml:3:"},
        {"<document>\n\n  <label text=\"a\"\n", "bad.xml:3:"},
        {"<document><label text=unquoted/></document>", "bad.xml:1:"},
        {"", "bad.xml:1:1: No document element found"},
        {"<!-- only a comment -->", "bad.xml:1:"},
        {"<screen/>", "bad.xml:1: the root must be 'document', not 'screen'"},
        {"<document/>\n<document/>", "bad.xml:2: a second root element after 'document'"},
        {"<document>\n<document/></document>", "bad.xml:2: unknown tag 'document'"},
    };
    for (const Case& c : cases) {
        const auto document = ParseLayoutDocument(c.xml, "bad.xml");
        ASSERT_FALSE(document.Ok()) << c.xml;
        EXPECT_EQ(document.Error().rfind(c.error, 0), 0u) << c.xml << "\n" << document.Error();
    }
}

TEST(LayoutDocument, LoadsFromAFileAndReportsAMissingOne) {
    const auto missing = LoadLayoutDocument("/nonexistent/ui/document.xml");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("cannot open /nonexistent/ui/document.xml"), std::string::npos)
        << missing.Error();
}

}  // namespace
}  // namespace Velmo::Engine
