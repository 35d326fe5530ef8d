/*
 * Tests a key or secret before storing, and words the refusal with its kind rather than its
 * content.
 */
#include "engine/desktop/credential_vault.h"

#include "engine/core/text.h"

namespace Velmo::Engine {

Status CheckCredentialText(std::string_view text, std::string_view what) {
    // NUL is valid UTF-8, so it needs a test of its own. Empty text passes both.
    if (text.find('\0') != std::string_view::npos || !IsValidUtf8(text)) {
        return Fail("keyring: the " + std::string(what) + " is not UTF-8 text");
    }
    return Status::Success();
}

}  // namespace Velmo::Engine
