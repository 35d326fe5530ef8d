#pragma once

// A tree of style targets built in a test, standing in for the element layer.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/style_selector.h"

namespace Velmo::Engine {

class FakeStyleTarget final : public StyleTarget {
public:
    FakeStyleTarget(std::string kind, std::string name = {}, std::vector<std::string> classes = {})
        : kind_(std::move(kind)), name_(std::move(name)), classes_(std::move(classes)) {}

    FakeStyleTarget& Add(std::string kind, std::string name = {}, std::vector<std::string> classes = {}) {
        children_.push_back(
            std::make_unique<FakeStyleTarget>(std::move(kind), std::move(name), std::move(classes)));
        children_.back()->parent_ = this;
        return *children_.back();
    }
    FakeStyleTarget& States(PseudoClassSet states) {
        states_ = states;
        return *this;
    }

    std::string_view StyleKind() const override { return kind_; }
    std::string_view StyleName() const override { return name_; }
    std::span<const std::string> StyleClasses() const override { return classes_; }
    const StyleTarget* StyleParent() const override { return parent_; }
    PseudoClassSet StyleStates() const override { return states_; }

private:
    std::string kind_;
    std::string name_;
    std::vector<std::string> classes_;
    PseudoClassSet states_ = 0;
    FakeStyleTarget* parent_ = nullptr;
    std::vector<std::unique_ptr<FakeStyleTarget>> children_;
};

}  // namespace Velmo::Engine
