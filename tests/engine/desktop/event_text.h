#pragma once

// One line of text for an input event ("down left 10,20", "key c ctrl"), so tests compare lists of
// events at a glance and the probe prints what it receives.

#include <string>
#include <vector>

#include "engine/desktop/input_event.h"

namespace Velmo::Testing {

std::string Describe(const Engine::InputEvent& event);
std::vector<std::string> Describe(const std::vector<Engine::InputEvent>& events);

}  // namespace Velmo::Testing
