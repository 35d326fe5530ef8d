#pragma once

// A window on SDL's dummy video driver, opened fresh for each test, with the events of its opening drained.

#include <memory>

#include <gtest/gtest.h>

#include "engine/desktop/window.h"

namespace Velmo::Testing {

class HeadlessWindowTest : public testing::Test {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override;
    void TearDown() override { window_.reset(); }

    Engine::Window& Window() { return *window_; }

private:
    std::unique_ptr<Engine::Window> window_;
};

}  // namespace Velmo::Testing
