#pragma once

// One bought transcendence skill and its level, as the save document keeps it.

#include <cstdint>
#include <string>

#include "engine/core/record_fields.h"

namespace Velmo::Save {

struct TranscendenceSkillLevelSave {
    std::string id;
    std::int32_t level = 0;

    bool operator==(const TranscendenceSkillLevelSave&) const = default;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("id", &TranscendenceSkillLevelSave::id),
                                    Field("level", &TranscendenceSkillLevelSave::level));
    }
};

}  // namespace Velmo::Save
