/*
 * Carries text between SDL's clipboard and std::string, passing it through SanitizeUtf8 in both
 * directions.
 */
#include "engine/desktop/clipboard.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Velmo::Engine {

std::string SdlClipboard::Text() const {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string result = SanitizeUtf8(text);
    // SDL leaves the buffer to the caller, so it is freed once the copy is made.
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(std::string_view text) {
    // Without a NUL, find returns npos and substr keeps the whole text.
    const std::string clean = SanitizeUtf8(text.substr(0, text.find('\0')));
    if (SDL_SetClipboardText(clean.c_str()) != 0) {
        Log::Warning(std::string("[Desktop] clipboard: ") + SDL_GetError());
    }
}

}  // namespace Velmo::Engine
