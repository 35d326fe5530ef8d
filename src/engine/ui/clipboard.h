#pragma once

// Where text fields copy to and paste from; the desktop layer provides the system's, tests a memory one.

#include <string>
#include <string_view>

namespace Velmo::Engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace Velmo::Engine
