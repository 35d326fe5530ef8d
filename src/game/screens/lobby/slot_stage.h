#pragma once

// The elements of the slot machine's stage that its spin sequence and effects move, held weakly so a page
// rebuilt or dropped in the middle of a spin leaves them reading as none, and the generator of the purely
// visual picks (never the one that decides outcomes).

#include <array>

#include "engine/core/lifetime.h"
#include "engine/core/standard_random.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::UI {

struct SlotStage {
    Engine::Weak<Engine::Element> stage;
    std::array<Engine::Weak<Engine::Element>, 3> reelFrames;
    std::array<Engine::Weak<Engine::Label>, 3> reelLabels;
    Engine::Weak<Engine::Label> resultLabel;
    Engine::StandardRandom visualRandom;

    void Forget() {
        stage = {};
        reelFrames = {};
        reelLabels = {};
        resultLabel = {};
    }
};

}  // namespace Velmo::UI
