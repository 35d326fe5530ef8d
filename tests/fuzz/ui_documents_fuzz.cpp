// The toolkit's two readers of content: style sheets with inline styles, and layout documents with the
// elements built from them. Both take the same bytes; the corpus holds sheets and documents alike.

#include "engine/ui/document_builder.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/style_sheet.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Velmo::Fuzz::DropLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Velmo::Engine;
    const std::string_view text = Velmo::Fuzz::Text(data, size);
    (void)ParseStyleSheet(text, "fuzz.css");
    (void)ParseInlineStyle(text, "fuzz.xml:1");
    Result<LayoutDocument> document = ParseLayoutDocument(text, "fuzz.xml");
    if (!document) return 0;
    // The sheet a document names is a file of the content folder, read by the sheet's own reader above.
    document->stylesheetPath.clear();
    (void)BuildDocument(*document);
    return 0;
}
