#pragma once

// The system clipboard behind the toolkit's Clipboard, as text fields copy, cut and paste through it.
// Needs an open Window. Text leaves and arrives as valid UTF-8, cut at a NUL, which SDL could not carry.

#include <string>
#include <string_view>

#include "engine/ui/clipboard.h"

namespace Velmo::Engine {

class SdlClipboard final : public Clipboard {
public:
    std::string Text() const override;
    // A failure is logged as a warning: a copy that did not reach the system is not worth stopping for.
    void SetText(std::string_view text) override;
};

}  // namespace Velmo::Engine
