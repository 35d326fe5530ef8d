#include "engine/ui/document_preview.h"

#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/panel_painter.h"

namespace Velmo::Engine {

namespace {

// What shows behind a document that does not fill its window with a background of its own.
constexpr Color kBackdrop{0.035f, 0.043f, 0.094f, 1.0f};

}  // namespace

Result<Element*> LoadDocumentInto(Panel& panel, const std::filesystem::path& document) {
    Result<LayoutDocument> parsed = LoadLayoutDocument(document);
    if (!parsed) return Fail(parsed.Error());
    Result<std::unique_ptr<Element>> built = BuildDocument(*parsed);
    if (!built) return Fail(built.Error());
    for (const auto& sheet : (*built)->StyleSheets()) panel.TopLayer().AddStyleSheet(sheet);
    return &panel.Root().Add(std::move(built.Value()));
}

Status RenderDocumentToPng(const std::filesystem::path& document, PixelSize size,
                           const std::filesystem::path& png, const std::filesystem::path& contentRoot) {
    Result<std::unique_ptr<Canvas>> canvas = Canvas::Offscreen(size.width, size.height);
    if (!canvas) return Fail(canvas.Error());
    Panel panel;
    panel.SetWindowSize(static_cast<float>(size.width), static_cast<float>(size.height));
    PanelPainter painter(**canvas);
    painter.SetAssetRoot(contentRoot.empty() ? document.parent_path() : contentRoot);
    painter.Attach(panel);
    Result<Element*> loaded = LoadDocumentInto(panel, document);
    if (!loaded) return Fail(loaded.Error());
    panel.Update(0.0);
    (*canvas)->Clear(kBackdrop);
    painter.Paint(panel);
    return (*canvas)->SavePng(png.string());
}

}  // namespace Velmo::Engine
