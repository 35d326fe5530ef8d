#pragma once

// A small world for the drawing tests: a 400 x 200 offscreen canvas under a camera at the origin that
// shows 4 world units from top to bottom, so one unit is 50 pixels and the world's origin is pixel
// (200, 100). Sprite images are SVG files written into a temporary folder, 100 pixels to the unit of
// their own (one world unit at the default scale).

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/texture_cache.h"
#include "engine/graphics/world_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "graphics_test_support.h"
#include "support/temp_folder.h"

namespace Velmo::Testing {

inline constexpr Engine::RgbaPixel kSky{10, 20, 30, 255};
inline constexpr Engine::RgbaPixel kRed{255, 0, 0, 255};
inline constexpr Engine::RgbaPixel kGreen{0, 255, 0, 255};
inline constexpr Engine::RgbaPixel kBlue{0, 0, 255, 255};
inline constexpr Engine::RgbaPixel kWhite{255, 255, 255, 255};

// A square of one colour, `side` pixels of its own.
inline std::string SquareSvg(const std::string& fill, int side = 100) {
    const std::string s = std::to_string(side);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + s + R"(" height=")" + s + R"(">)" +
           R"(<rect width=")" + s + R"(" height=")" + s + R"(" fill=")" + fill + R"("/></svg>)";
}

// Whether two pixels differ by at most `tolerance` in every channel.
inline bool Near(Engine::RgbaPixel a, Engine::RgbaPixel b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::string Describe(Engine::RgbaPixel p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

// The smallest rectangle holding every pixel that is not the background.
inline Engine::PixelRect Painted(const Engine::RgbaImage& image, Engine::RgbaPixel background = kSky) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

class WorldTest : public testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 200;

    WorldTest() {
        cameraObject_.AddComponent<Engine::Transform>(Engine::Vector3{0.0f, 0.0f, -10.0f});
        camera_ = cameraObject_.AddComponent<Engine::Camera>();
        camera_->orthographicSize = 2.0f;
        camera_->background = Engine::Color::FromRgba8(kSky.r, kSky.g, kSky.b);
        Write("red.svg", SquareSvg("#ff0000"));
        Write("blue.svg", SquareSvg("#0000ff"));
        Write("white.svg", SquareSvg("#ffffff"));
    }

    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path) << content;
        return path;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // An object with a Transform at `position` and a sprite of the named image.
    Engine::GameObject& AddSprite(const std::string& name, const std::string& image, Engine::Vector3 position,
                                  Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object = scene_.CreateObject(name, parent);
        object.AddComponent<Engine::Transform>(position);
        object.AddComponent<Engine::SpriteRenderer>(Path(image));
        return object;
    }
    static Engine::SpriteRenderer& SpriteOf(Engine::GameObject& object) {
        return *object.GetComponent<Engine::SpriteRenderer>();
    }
    static Engine::Transform& TransformOf(Engine::GameObject& object) {
        return *object.GetComponent<Engine::Transform>();
    }

    Engine::WorldDrawStats Draw(const Engine::WorldDrawOptions& options = {}) {
        return renderer_.Draw(*canvas_, scene_, cache_, options);
    }
    Engine::RgbaImage DrawAndShoot(const Engine::WorldDrawOptions& options = {}) {
        Draw(options);
        return Shot(*canvas_);
    }

    TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.Path();
    std::unique_ptr<Engine::Canvas> canvas_ = MakeCanvas(kWidth, kHeight);
    Engine::TextureCache cache_{*canvas_};
    Engine::WorldRenderer renderer_;
    Engine::Scene scene_;
    Engine::GameObject& cameraObject_ = scene_.CreateObject("camera");
    Engine::Camera* camera_ = nullptr;
};

}  // namespace Velmo::Testing
