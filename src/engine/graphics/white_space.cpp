/*
 * Collapses white space in one pass, holding each space back until a kept character follows, so a
 * trailing run is never written.
 */
#include "engine/graphics/white_space.h"

namespace Velmo::Engine {

namespace {

bool IsCollapsible(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

std::string CollapseWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (const char c : text) {
        if (IsCollapsible(c)) {
            // Stays false while the output is empty, which drops a leading run.
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += c;
    }
    return out;
}

}  // namespace Velmo::Engine
