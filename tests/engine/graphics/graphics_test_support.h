#pragma once

// What the graphics tests share: an offscreen canvas on the software renderer, pixel checks and a place
// under build/ for screenshots worth looking at.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/canvas.h"

namespace Velmo::Testing {

inline std::unique_ptr<Engine::Canvas> MakeCanvas(int width, int height) {
    auto canvas = Engine::Canvas::Offscreen(width, height);
    EXPECT_TRUE(canvas.Ok()) << canvas.Error();
    return canvas.Ok() ? std::move(canvas.Value()) : nullptr;
}

inline Engine::RgbaImage Shot(Engine::Canvas& canvas) {
    auto image = canvas.Screenshot();
    EXPECT_TRUE(image.Ok()) << image.Error();
    return image.Ok() ? std::move(image.Value()) : Engine::RgbaImage{};
}

// Screenshots go to build/screenshots under the source tree, which git ignores.
inline std::string ScreenshotPath(const std::string& name) {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(source ? source : ".") / "build" / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A fresh folder of the running test's own: CTest runs test cases side by side, and a folder two of them
// shared would be emptied under one by the other.
inline std::filesystem::path TempDir(const std::string& name) {
    std::string owner = name;
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
        owner += std::string("-") + test->test_suite_name() + "." + test->name();
        for (char& c : owner) {
            if (c == '/') c = '_';
        }
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orvandel-graphics-" + owner);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace Velmo::Testing
