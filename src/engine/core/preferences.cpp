/*
 * Settings live in one sorted map, which the constructor fills from a JSON file and Save writes
 * back with one section for each value type. The getters look entries up through Find and the
 * setters store through Set, and both bring keys to valid UTF-8 first. Trouble while loading is
 * not returned to the caller: it ends in an empty map and a logged warning. Save does report
 * failure, through its Status.
 */
#include "engine/core/preferences.h"

#include <charconv>
#include <cmath>

#include "engine/core/json_tree.h"
#include "engine/core/json_writer.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Velmo::Engine {

namespace {

using JsonDetail::Node;

// Every key and text is held as valid UTF-8, the form it takes in the saved file, so that a key finds the
// same entry before and after a reload.
std::string AsValidUtf8(std::string_view text) {
    return IsValidUtf8(text) ? std::string(text) : SanitizeUtf8(text);
}

// Relies on keys and items running in parallel, and returns the first match. The pointer leads
// into root, so it is good only while root lives and is not changed.
const Node* Section(const Node& root, std::string_view name) {
    for (std::size_t i = 0; i < root.keys.size(); ++i) {
        if (root.keys[i] == name) return &root.items[i];
    }
    return nullptr;
}

// Reads the sections of a parsed file into entries; false with a reason when the file is not as written.
template <typename Entries>
bool ReadSections(const Node& root, Entries& entries, std::string& reason) {
    if (root.kind != Node::Kind::Object) {
        reason = "not an object";
        return false;
    }
    for (const char* name : {"ints", "floats", "strings"}) {
        const Node* section = Section(root, name);
        // A section may be absent, so a file holding just "ints" loads. Sections with other names
        // are not looked at.
        if (section == nullptr) continue;
        if (section->kind != Node::Kind::Object) {
            reason = std::string("section ") + name + " is not an object";
            return false;
        }
        for (std::size_t i = 0; i < section->keys.size(); ++i) {
            const Node& value = section->items[i];
            const std::string& text = value.text;
            bool ok = false;
            // The first letter is enough to tell the three section names apart; a new section
            // needs a different one or another test.
            if (name[0] == 'i' && value.kind == Node::Kind::Number) {
                std::int32_t number = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
                // The whole text must be consumed: "1.5" stops at the point and 3000000000 is out
                // of range, so both are refused instead of being cut to fit.
                ok = error == std::errc() && end == text.data() + text.size();
                // Assignment lets a later entry win. As ints, floats and strings are read in that
                // order, a key found in several sections ends up with the value from the last one.
                if (ok) entries[section->keys[i]] = number;
            } else if (name[0] == 'f' && value.kind == Node::Kind::Number) {
                float number = 0;
                ok = JsonDetail::NumberToFloat(text, number);
                if (ok) entries[section->keys[i]] = number;
            } else if (name[0] == 's' && value.kind == Node::Kind::String) {
                ok = true;
                entries[section->keys[i]] = text;
            }
            // One bad value fails the whole file. The entries read before it are already in the
            // map, and the caller has to clear them.
            if (!ok) {
                reason = "entry " + std::to_string(i + 1) + " of section " + name + " is not a valid value";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(FileSystem& files, std::filesystem::path file)
    : files_(&files), file_(std::move(file)) {
    Load();
}

void PreferenceStore::Load() {
    // Leaves before any problem is recorded, so a first run without a file gives no warning.
    if (!files_->Exists(file_)) return;
    std::string problem;
    if (Result<std::string> bytes = files_->ReadFile(file_); !bytes.Ok()) {
        problem = "cannot be read (" + bytes.Error() + ")";
    } else {
        Node root;
        JsonIssue issue;
        std::string reason;
        if (!JsonDetail::ParseTree(*bytes, root, issue)) {
            problem = "is damaged (" + issue.Describe() + ")";
        } else if (!ReadSections(root, entries_, reason)) {
            problem = "is damaged (" + reason + ")";
            // ReadSections writes straight into entries_, so without this the store would keep the
            // part read before the bad entry.
            entries_.clear();
        }
    }
    if (problem.empty()) return;

    std::filesystem::path aside = file_;
    // += adds to the name itself, where /= would add a path component: "prefs.json" becomes
    // "prefs.json.damaged" in the same folder.
    aside += ".damaged";
    std::string message = "[Preferences] " + file_.string() + " " + problem + "; starting from defaults";
    // A failed move changes just the message. The store is usable either way, and dirty_ is still
    // false, so a Save right after loading leaves the disk alone.
    if (Status moved = files_->Move(file_, aside); moved) {
        message += ", the file is kept as " + aside.filename().string();
    } else {
        message += ", and it could not be kept aside (" + moved.Error() + ")";
    }
    Log::Warning(message);
}

const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key) const {
    // A valid key is looked up without building a std::string, which the map's std::less<> allows.
    // Only a malformed key pays for a repaired copy.
    const auto found = IsValidUtf8(key) ? entries_.find(key) : entries_.find(SanitizeUtf8(key));
    return found == entries_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Entry value) {
    Entry& entry = entries_[AsValidUtf8(key)];
    if (entry != value) dirty_ = true;
    entry = std::move(value);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const Entry* entry = Find(key);
    const auto* value = entry ? std::get_if<std::int32_t>(entry) : nullptr;
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const Entry* entry = Find(key);
    const auto* value = entry ? std::get_if<float>(entry) : nullptr;
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const Entry* entry = Find(key);
    const auto* value = entry ? std::get_if<std::string>(entry) : nullptr;
    return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, AsValidUtf8(value));
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    // The key is repaired in the same way as when it was stored; otherwise a malformed key could
    // be set but not deleted. Deleting an absent key leaves dirty_ as it was.
    const auto found = entries_.find(AsValidUtf8(key));
    if (found == entries_.end()) return;
    entries_.erase(found);
    dirty_ = true;
}

Status PreferenceStore::Save() {
    if (files_ == nullptr || !dirty_) return Status::Success();
    JsonDetail::Writer out;
    out.BeginObject();
    // The numbers are the positions of the types in Entry: 0 for int32, 1 for float, 2 for text.
    // Reordering the variant means changing them too, or values land under the wrong section name
    // and fail to load.
    const std::pair<std::size_t, std::string_view> sections[] = {{1, "floats"}, {0, "ints"}, {2, "strings"}};
    for (const auto& [kind, name] : sections) {
        out.Key(name);
        out.BeginObject();
        for (const auto& [key, entry] : entries_) {
            if (entry.index() != kind) continue;
            out.Key(key);
            if (const auto* number = std::get_if<std::int32_t>(&entry)) out.Integer(*number);
            if (const auto* number = std::get_if<float>(&entry)) out.Float(*number);
            if (const auto* text = std::get_if<std::string>(&entry)) out.String(*text);
        }
        out.EndObject();
    }
    out.EndObject();
    // A bare file name has an empty parent path and needs no folder made.
    if (const std::filesystem::path folder = file_.parent_path(); !folder.empty()) {
        if (Status created = files_->CreateDirectories(folder); !created) return created;
    }
    if (Status written = files_->WriteFileAtomic(file_, std::move(out).Take(), Durability::Durable);
        !written) {
        return written;
    }
    // Reached only after a successful write. The failure returns above leave dirty_ set, so
    // calling Save again retries.
    dirty_ = false;
    return Status::Success();
}

}  // namespace Velmo::Engine
