#pragma once

// Accents typed before their letter. Keyboards of Portuguese and many other languages send a dead key
// (´ ~ ^ ` ¨) and then the letter; when the platform does not compose them itself, the panel does, so
// "poção" and "você" can be typed either way.

#include <string>
#include <string_view>

#include "engine/ui/event.h"

namespace Velmo::Engine {

// The accent on its own, as typed by the dead key followed by a space (or pressed twice).
std::string_view DeadKeyAccent(Key deadKey);

// The text that a dead key followed by a text input stands for: the composed letter ("~" + "a" → "ã",
// "´" + "c" → "ç" as on Brazilian keyboards), the accent alone for a space, or the accent followed by the
// text when the pair does not compose.
std::string ComposeDeadKey(Key deadKey, std::string_view text);

// Composes a letter with combining marks that follow it (NFC of the pair); empty when they do not form
// one character.
std::string ComposeWithMarks(std::string_view letter, std::string_view marks);

// Whether the text starts with a combining mark (U+0300..U+036F and the like).
bool StartsWithCombiningMark(std::string_view text);

}  // namespace Velmo::Engine
