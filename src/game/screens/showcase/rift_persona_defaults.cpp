/*
 * Chooses the built-in quote and event title for a hero and a cue. The cue's numeric value is the
 * index into each table, so the rows must keep the order of RiftCue, and reordering either side
 * would pair cues with the wrong lines. A hero is recognised by class id or by signature; either
 * one is enough. Quotes end in the universal table and its shared fallback, while titles end in
 * one made from the cue's name.
 */
#include "game/screens/showcase/rift_persona_defaults.h"

#include <array>
#include <cstddef>
#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace Velmo::RiftAAA {

namespace {

constexpr std::string_view kOverdriveFallback = "RIFT OVERDRIVE.";

constexpr std::array<std::string_view, 7> kVoiden = {
    "HEY, YOU FREAKS! READY TO BREAK THE SYSTEM?!",
    "EAT THIS RIFF!",
    "THAT'S WHAT I CALL A FUCKING SOLO!",
    "YOU'RE OFF THE SETLIST, LOSER!",
    "TOO SLOW, JACKASS!",
    "FINALLY! SOMEONE WORTH BLOWING MY SPEAKERS FOR!",
    "SCREW THE RULES! CRANK IT TO ELEVEN! LET THE WHOLE DAMN WORLD BURN!",
};

constexpr std::array<std::string_view, 7> kVaeltriz = {
    "Please... don't make me witness another tragedy.",
    "Rest now...",
    "May your sorrow... end here.",
    "Forgive me... I know what it means to suffer.",
    "Please... no more.",
    "I've buried too many dreams... Please, don't become another.",
    "If peace can only bloom through sorrow... then let me bear it all.",
};

// The universal table has no line of its own for Overdrive: it shares the fallback.
constexpr std::array<std::string_view, 6> kUniversal = {
    "THE RIFT AWAKENS.",   "RUPTURE.", "CRITICAL IMPACT.",
    "THE BATTLE IS OVER.", "EVASION.", "A GREATER PRESENCE APPROACHES.",
};

constexpr std::array<std::string_view, 7> kVaeltrizTitles = {
    "VAELTRIZ // REQUIEM", "MERCIFUL SILENCE", "ABSOLUTION",   "THE LAST LAMENT",
    "NO MORE PAIN",        "THE FINAL PRAYER", "SACRED ELEGY",
};

constexpr std::array<std::string_view, 7> kVoidenTitles = {
    "VØIDEN // SYSTEM OVERRIDE", "ELECTRIC RIFF", "CRITICAL // OVERCLOCK",
    "SYSTEM TERMINATED",         "NO SIGNAL",     "BOSS // HIGH VOLTAGE",
    "ANARCHY OVERDRIVE",
};

template <std::size_t N>
std::string_view Row(const std::array<std::string_view, N>& table, RiftCue cue) {
    // The bounds follow the table's own length: cue 6 reads the last row of a seven-row table, but
    // lies past the six rows of kUniversal and gets the fallback. A negative value gets it too.
    const auto index = static_cast<std::int64_t>(cue);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return kOverdriveFallback;
    return table[static_cast<std::size_t>(index)];
}

bool IsVoiden(std::string_view classId, RiftShowcaseSignature signature) {
    return Engine::EqualsIgnoreCase(classId, "voiden") || signature == RiftShowcaseSignature::Voiden;
}

}  // namespace

std::string NormalizeShowcaseId(std::string_view id) { return Engine::ToLowerInvariant(Engine::Trim(id)); }

std::string_view RiftPersonaDefaults::Quote(std::string_view classId, RiftShowcaseSignature signature,
                                            RiftCue cue) {
    // Trimmed and lower-cased first, so " Voiden " matches as well.
    const std::string id = NormalizeShowcaseId(classId);
    if (signature == RiftShowcaseSignature::Voiden || id == "voiden") {
        const auto index = static_cast<std::int32_t>(cue);
        // 0 to 6 are exactly the rows of kVoiden, so Row cannot return its fallback from here.
        if (index >= 0 && index <= 6) return Row(kVoiden, cue);
    }
    // A Voiden hero with a cue beyond its table falls through the other two to the shared fallback.
    if (signature == RiftShowcaseSignature::Vaeltriz || id == "vaeltriz") return Row(kVaeltriz, cue);
    return Row(kUniversal, cue);
}

bool RiftPersonaDefaults::IsVaeltriz(std::string_view classId, RiftShowcaseSignature signature) {
    return Engine::EqualsIgnoreCase(classId, "vaeltriz") || signature == RiftShowcaseSignature::Vaeltriz;
}

std::string RiftPersonaDefaults::EventTitle(std::string_view classId, RiftShowcaseSignature signature,
                                            RiftCue cue) {
    const auto index = static_cast<std::int32_t>(cue);
    // Checked before the tables are read, because Row would answer an unknown cue with the
    // fallback quote, which is not a title.
    const bool known = index >= 0 && index <= 6;
    if (known && IsVaeltriz(classId, signature)) return std::string(Row(kVaeltrizTitles, cue));
    if (known && IsVoiden(classId, signature)) return std::string(Row(kVoidenTitles, cue));
    // Reached by other heroes and by cues outside the tables. A value the enum has no name for
    // shows its number, so an unnamed 9 becomes "RIFT // 9".
    const std::optional<std::string_view> name = Engine::NameOf(cue);
    return "RIFT // " + (name ? Engine::ToUpperInvariant(*name) : std::to_string(index));
}

}  // namespace Velmo::RiftAAA
