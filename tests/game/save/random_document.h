#pragma once

// Documents no writer of ours would produce: every field drawn from extremes, blanks, case variants,
// duplicates, NaN and broken UTF-8, for checking that normalisation holds whatever it is given.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/save/player_save_data.h"

namespace Velmo::Save::Testing {

// A document with every field, nested ones included, drawn at random. `extreme` draws only boundary
// values (type limits, NaN, infinities, blanks).
PlayerSaveData RandomDocument(std::mt19937_64& random, bool extreme = false);

// What is wrong with a normalised document: one line per broken rule, none when it is in range.
std::vector<std::string> NormalisationProblems(const PlayerSaveData& save);

// Equal, counting two NaN play times (which normalisation leaves as read) as the same.
bool SameDocument(const PlayerSaveData& a, const PlayerSaveData& b);

}  // namespace Velmo::Save::Testing
