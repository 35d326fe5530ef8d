#pragma once

// The problems of one server content file, collected as "place: what" lines, with the checks that the
// files share. Internal to the content checks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "server/api_records.h"
#include "server/content_rules.h"

namespace Velmo::Server {

class Problems {
public:
    void Add(const std::string& place, std::string_view what) {
        lines_.push_back(place + ": " + std::string(what));
    }
    void NotBlank(const std::string& place, std::string_view text) {
        if (Engine::IsBlank(text)) Add(place, "must not be blank");
    }
    void Time(const std::string& place, std::string_view text, bool required) {
        if ((required || !text.empty()) && !IsZonedTime(text)) {
            Add(place, "must be an ISO 8601 time with Z or an offset");
        }
    }
    // A shop's reward types are only shown ("◆ 60 keldrins"), so they are words in the players' language;
    // elsewhere a type decides what a claim pays, and is a plain id.
    enum class RewardTypes { PlainIds, ShownWords };
    void Rewards(const std::string& place, const std::vector<Reward>& rewards,
                 RewardTypes types = RewardTypes::PlainIds) {
        for (std::size_t at = 0; at < rewards.size(); ++at) {
            const std::string field = place + "[" + std::to_string(at) + "]";
            if (types == RewardTypes::ShownWords) {
                NotBlank(field + ".type", rewards[at].type);
            } else if (!IsPlainId(rewards[at].type)) {
                Add(field + ".type", "must be letters a-z, digits, \"_\" or \"-\"");
            }
            if (!IsPlainId(rewards[at].id)) Add(field + ".id", "must be letters a-z, digits, \"_\" or \"-\"");
            if (rewards[at].quantity < 1) Add(field + ".quantity", "must be at least 1");
        }
    }
    std::vector<std::string> Take() { return std::move(lines_); }

private:
    std::vector<std::string> lines_;
};

inline std::string Place(std::string_view list, std::size_t index) {
    return "$." + std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace Velmo::Server
