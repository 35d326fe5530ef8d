#pragma once

// The player's small settings (volume, language, last account), kept as keys holding an int, a float or a
// text, and saved as one JSON file when Save is called. A key holds one type at a time: setting another
// replaces it, and reading it as another gives the fallback.
//
// A damaged or unreadable file gives an empty store and one warning, and is kept aside as
// "<name>.damaged" so that the next Save does not destroy it. JSON has no NaN or infinity, so SetFloat
// stores those as 0; a key or text that is not valid UTF-8 is repaired. Not thread-safe.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/file_system.h"
#include "engine/core/result.h"

namespace Velmo::Engine {

class PreferenceStore {
public:
    // Held in memory alone; Save has nothing to do.
    PreferenceStore() = default;
    // Loads the file at once; a missing file starts empty.
    PreferenceStore(FileSystem& files, std::filesystem::path file);

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes the file, atomically and durably, when anything changed since it was loaded or saved.
    Status Save();

private:
    using Entry = std::variant<std::int32_t, float, std::string>;

    void Load();
    const Entry* Find(std::string_view key) const;
    void Set(std::string_view key, Entry value);

    std::map<std::string, Entry, std::less<>> entries_;
    FileSystem* files_ = nullptr;
    std::filesystem::path file_;
    bool dirty_ = false;
};

}  // namespace Velmo::Engine
