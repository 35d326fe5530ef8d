#include "engine/desktop/clipboard.h"

#include <SDL.h>

#include "engine/core/text.h"

namespace Velmo::Engine {

std::string SdlClipboard::Text() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string result = SanitizeUtf8(text);
    SDL_free(text);
    return result;
}

Status SdlClipboard::SetText(std::string_view text) {
    // SDL takes a C string: a NUL would cut the text short, so what it sees is what the player gets.
    const std::string clean = SanitizeUtf8(text.substr(0, text.find('\0')));
    if (SDL_SetClipboardText(clean.c_str()) != 0) return Fail(std::string("clipboard: ") + SDL_GetError());
    return Status::Success();
}

Status MemoryDesktopClipboard::SetText(std::string_view text) {
    text_ = SanitizeUtf8(text.substr(0, text.find('\0')));
    return Status::Success();
}

}  // namespace Velmo::Engine
