#pragma once

// Readable forms of style values, so a failed expectation shows what was read.

#include <ostream>
#include <string>

#include "engine/ui/style.h"

namespace Velmo::Engine {

std::string Describe(const StyleValue& value);
std::string Describe(const StyleDeclarations& declarations);

inline void PrintTo(const StyleDeclarations& declarations, std::ostream* out) {
    *out << Describe(declarations);
}
inline void PrintTo(const Length& length, std::ostream* out) { *out << Describe(StyleValue(length)); }
inline void PrintTo(const Color& color, std::ostream* out) { *out << Describe(StyleValue(color)); }

// Same properties with equal values, in any order.
bool SameDeclarations(const StyleDeclarations& a, const StyleDeclarations& b);

}  // namespace Velmo::Engine
