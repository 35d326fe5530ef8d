#pragma once

// The checks a designer's definition must pass before the game takes it: ranges the editor would enforce
// and the rules the records state. Each kind of definition has a check function beside its record that
// reports into a DefinitionIssues, naming each problem's place in the content file ("$.effects[1].amount").

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace Velmo::RPG {

class DefinitionIssues {
public:
    // A place inside the one being checked: At("effects").Index(1).At("amount") is "$.effects[1].amount".
    class Place {
    public:
        Place At(std::string_view field) const { return Place(path_ + "." + std::string(field)); }
        Place Index(std::size_t index) const { return Place(path_ + "[" + std::to_string(index) + "]"); }
        const std::string& Path() const { return path_; }

    private:
        friend class DefinitionIssues;
        explicit Place(std::string path) : path_(std::move(path)) {}
        std::string path_;
    };

    static Place Root() { return Place("$"); }

    void Add(const Place& where, std::string what) { issues_.push_back({where.Path(), std::move(what)}); }

    // Each reports a value outside low..high (NaN included) and answers whether it was inside.
    template <std::integral Int>
    bool InRange(const Place& where, Int value, std::int64_t low, std::int64_t high) {
        return IntegerInRange(where, static_cast<std::int64_t>(value), low, high);
    }
    bool InRange(const Place& where, float value, float low, float high);
    // A table of float fields with the editor's range for each, checked under where.At(field).
    struct FloatRange {
        const char* field;
        float value;
        float low;
        float high;
    };
    void InRanges(const Place& where, std::initializer_list<FloatRange> ranges);
    // Reports a blank text.
    bool NotBlank(const Place& where, std::string_view text);

    const std::vector<Engine::JsonIssue>& Issues() const { return issues_; }
    bool Empty() const { return issues_.empty(); }

private:
    bool IntegerInRange(const Place& where, std::int64_t value, std::int64_t low, std::int64_t high);

    std::vector<Engine::JsonIssue> issues_;
};

}  // namespace Velmo::RPG
