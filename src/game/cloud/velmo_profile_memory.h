#pragma once

// The user names that signed in on this device, newest first, at most eight, each once: the sign-in
// screen offers them as one-tap buttons. Kept in the preference store under "velmo020.knownUsernames" as
// {"users": [...]}.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/preferences.h"
#include "engine/core/record_fields.h"

namespace Velmo::Cloud {

class VelmoProfileMemory {
public:
    static constexpr std::string_view Key = "velmo020.knownUsernames";
    static constexpr std::size_t MaxNames = 8;

    struct Names {
        std::vector<std::string> users;

        static constexpr auto Fields() { return Engine::RecordFields(Engine::Field("users", &Names::users)); }
    };

    explicit VelmoProfileMemory(Engine::PreferenceStore& preferences) : preferences_(preferences) {}

    // The names as stored; empty when none are, or when the value is unreadable.
    std::vector<std::string> Read() const;
    // Puts the trimmed name first, drops other spellings of it and blank entries, keeps eight, and saves
    // the store. A blank name changes nothing.
    void Remember(std::string_view username);

private:
    Engine::PreferenceStore& preferences_;
};

}  // namespace Velmo::Cloud
