/*
 * Loads a layout document, builds its elements and hangs them under a panel's root; a failure in
 * either stage returns before the panel is touched.
 */
#include "engine/ui/document_preview.h"

#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"

namespace Velmo::Engine {

Result<Element*> LoadDocumentInto(Panel& panel, const std::filesystem::path& document) {
    Result<LayoutDocument> parsed = LoadLayoutDocument(document);
    if (!parsed) return Fail(parsed.Error());
    Result<std::unique_ptr<Element>> built = BuildDocument(*parsed);
    if (!built) return Fail(built.Error());
    // Has to come before the move below, which empties `built`.
    for (const auto& sheet : (*built)->StyleSheets()) panel.TopLayer().AddStyleSheet(sheet);
    return &panel.Root().Add(std::move(built.Value()));
}

}  // namespace Velmo::Engine
