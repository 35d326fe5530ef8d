#pragma once

// A value between two bounds, set by pressing on the track or dragging along it; the slider keeps the
// pointer while the button is held, so a drag may leave it. Slider holds a float, SliderInt a whole
// number. Horizontal, low on the left. Parts: .slider__tracker and .slider__dragger (placed by a left
// offset in percent).

#include <cstdint>
#include <functional>

#include "engine/ui/element.h"

namespace Velmo::Engine {

class SliderBase : public Element {
public:
    float Low() const { return low_; }
    float High() const { return high_; }
    void SetRange(float low, float high);
    // Where the value sits between low (0) and high (1).
    float Fraction() const;
    Element& Tracker() { return *tracker_; }
    Element& Dragger() { return *dragger_; }

protected:
    SliderBase(std::string_view kind, bool wholeNumbers);
    void CopyFrom(const Element& source) override;
    void HandleEvent(Event& event) override;

    float RawValue() const { return value_; }
    void SetRawValue(float value, bool notify);

private:
    void SetFromPointer(Vector2 position);
    float Clamped(float value) const;

    Element* tracker_ = nullptr;
    Element* dragger_ = nullptr;
    float low_ = 0.0f;
    float high_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
    bool dragging_ = false;
};

class Slider : public Fluent<Slider, SliderBase> {
public:
    Slider(float low = 0.0f, float high = 1.0f, float value = 0.0f);

    float Value() const { return RawValue(); }
    void SetValue(float value) { SetRawValue(value, true); }
    void SetValueWithoutNotify(float value) { SetRawValue(value, false); }
    Slider& Value(float value) {
        SetValueWithoutNotify(value);
        return *this;
    }
    Slider& Range(float low, float high) {
        SetRange(low, high);
        return *this;
    }
    EventHandle OnValueChanged(std::function<void(float)> handler);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<Slider>(); }
};

class SliderInt : public Fluent<SliderInt, SliderBase> {
public:
    SliderInt(std::int32_t low = 0, std::int32_t high = 10, std::int32_t value = 0);

    std::int32_t Value() const;
    void SetValue(std::int32_t value) { SetRawValue(static_cast<float>(value), true); }
    void SetValueWithoutNotify(std::int32_t value) { SetRawValue(static_cast<float>(value), false); }
    SliderInt& Value(std::int32_t value) {
        SetValueWithoutNotify(value);
        return *this;
    }
    SliderInt& Range(std::int32_t low, std::int32_t high) {
        SetRange(static_cast<float>(low), static_cast<float>(high));
        return *this;
    }
    EventHandle OnValueChanged(std::function<void(std::int32_t)> handler);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<SliderInt>(); }
};

}  // namespace Velmo::Engine
