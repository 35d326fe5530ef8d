/*
 * Keeps the remembered names as one JSON value that Remember reads, rebuilds and writes back
 * whole.
 */
#include "game/cloud/velmo_profile_memory.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Velmo::Cloud {

std::vector<std::string> VelmoProfileMemory::Read() const {
    Engine::Result<Names> names = Engine::FromJson<Names>(preferences_.GetString(Key, "{}"));
    return names ? std::move(names->users) : std::vector<std::string>();
}

void VelmoProfileMemory::Remember(std::string_view username) {
    if (Engine::IsBlank(username)) return;
    Names names;
    // The new name goes in first, so the loop can compare each stored one with the front: with Ana
    // and Rui stored, " rui " leaves rui, Ana. Once the list is full, the oldest names fall off.
    names.users.push_back(Engine::Trim(username));
    for (std::string& stored : Read()) {
        if (names.users.size() >= MaxNames) break;
        if (Engine::IsBlank(stored) || Engine::EqualsIgnoreCase(stored, names.users.front())) continue;
        names.users.push_back(std::move(stored));
    }
    preferences_.SetString(Key, Engine::ToJson(names));
    if (Engine::Status saved = preferences_.Save(); !saved) {
        Engine::Log::Warning("[Velmo] Preferências não gravadas: " + saved.Error());
    }
}

}  // namespace Velmo::Cloud
