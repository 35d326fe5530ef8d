#pragma once

// The system clipboard, as text fields copy, cut and paste through it. SdlClipboard needs an open Window;
// MemoryDesktopClipboard stands in for tests and the test driver.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

class DesktopClipboard {
public:
    virtual ~DesktopClipboard() = default;
    // Valid UTF-8; empty when the clipboard holds no text.
    virtual std::string Text() = 0;
    // Invalid UTF-8 is replaced before it leaves.
    virtual Status SetText(std::string_view text) = 0;
};

class SdlClipboard final : public DesktopClipboard {
public:
    std::string Text() override;
    Status SetText(std::string_view text) override;
};

class MemoryDesktopClipboard final : public DesktopClipboard {
public:
    std::string Text() override { return text_; }
    Status SetText(std::string_view text) override;

private:
    std::string text_;
};

}  // namespace Velmo::Engine
