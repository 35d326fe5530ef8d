#pragma once

// The player hub's palette and the few parts its overlay and tabs are made of, styled in code: the hub
// sits on the lobby's document and carries no style sheet of its own. Also its three number formats; the
// live world panel shows its prices with the same one.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::Cloud::HubKit {

inline constexpr Engine::Color Base{0.027f, 0.032f, 0.065f, 0.99f};
inline constexpr Engine::Color Panel{0.075f, 0.079f, 0.135f, 1.0f};
inline constexpr Engine::Color Accent{0.88f, 0.70f, 0.32f, 1.0f};
inline constexpr Engine::Color Purple{0.71f, 0.49f, 0.99f, 1.0f};
inline constexpr Engine::Color White{0.96f, 0.93f, 0.87f, 1.0f};
inline constexpr Engine::Color Muted{0.72f, 0.75f, 0.84f, 1.0f};
inline constexpr Engine::Color ButtonBackground{0.14f, 0.12f, 0.23f, 1.0f};
inline constexpr Engine::Color Failure{1.0f, 0.5f, 0.48f, 1.0f};

std::unique_ptr<Engine::Button> HubButton(std::string text, float width);
std::unique_ptr<Engine::Label> HubLabel(std::string text, float fontSize, Engine::Color color,
                                        bool bold = false);
// A card appended to `body`: a title and, unless the subtitle is blank, a subtitle. Tabs add to it.
Engine::Element& Card(Engine::Element& body, std::string title, std::string subtitle);
// A tab's heading and, when not empty, its subheading, appended to `body`.
void Heading(Engine::Element& body, std::string title, std::string subtitle);
std::unique_ptr<Engine::Element> Row();

// With the culture's group separators and no decimals.
std::string Grouped(std::int64_t value);
// Without separators.
std::string Plain(std::int64_t value);
// Cents as dollars with exactly two decimals and a point, whatever the culture: 1999 reads 19.99.
std::string Price(std::int32_t usdCents);

}  // namespace Velmo::Cloud::HubKit
