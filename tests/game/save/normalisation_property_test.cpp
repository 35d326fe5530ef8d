/*
 * Checks properties that must hold for any save document, using generated documents instead of
 * listed examples. Each property runs once with mixed random values and once with extreme ones: a
 * document is generated, passed through EnsureDefaults, and then checked for range, for a second
 * pass changing nothing, or for a stable trip through JSON. A last test damages written text and
 * reads it back.
 */
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/player_save_data.h"
#include "game/save/save_json.h"
#include "random_document.h"
#include "save_printer.h"

namespace Velmo::Save {
namespace {

using Testing::NormalisationProblems;
using Testing::RandomDocument;
using Testing::SameDocument;

constexpr int kDocuments = 300;

// Takes its argument by value, so the caller's document stays as it was and can be compared with
// the result.
PlayerSaveData Normalised(PlayerSaveData save) {
    save.EnsureDefaults();
    return save;
}

std::string Describe(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& problem : problems) out += problem + "; ";
    return out;
}

class NormalisationProperty : public testing::TestWithParam<bool> {
protected:
    // Fixed seeds, and a new fixture for each test, so a failing document number can be
    // reproduced.
    std::mt19937_64 random{GetParam() ? 0x5eed'e471u : 0x5eed'0001u};
    PlayerSaveData Next() { return RandomDocument(random, GetParam()); }
};

TEST_P(NormalisationProperty, BringsEveryDocumentIntoRange) {
    for (int i = 0; i < kDocuments; ++i) {
        const PlayerSaveData save = Normalised(Next());
        const std::vector<std::string> problems = NormalisationProblems(save);
        ASSERT_TRUE(problems.empty()) << "document " << i << ": " << Describe(problems);
    }
}

TEST_P(NormalisationProperty, NormalisingTwiceIsNormalisingOnce) {
    for (int i = 0; i < kDocuments; ++i) {
        const PlayerSaveData once = Normalised(Next());
        // SameDocument and not ==, because normalising leaves the play time alone and it may be
        // NaN, which never equals itself.
        ASSERT_TRUE(SameDocument(Normalised(once), once)) << "document " << i << ": " << WriteSaveJson(once);
    }
}

TEST_P(NormalisationProperty, ReadingWhatWasWrittenIsStable) {
    for (int i = 0; i < kDocuments; ++i) {
        const PlayerSaveData save = Normalised(Next());
        const std::string written = WriteSaveJson(save);
        // The first reading is not compared with `save`: the writer may have repaired something.
        // From here on nothing may change any more.
        Engine::Result<PlayerSaveData> first = ReadSaveJson(written);
        ASSERT_TRUE(first.Ok()) << first.Error();
        const std::string rewritten = WriteSaveJson(*first);
        Engine::Result<PlayerSaveData> second = ReadSaveJson(rewritten);
        ASSERT_TRUE(second.Ok()) << second.Error();

        EXPECT_EQ(rewritten, written) << "document " << i;
        EXPECT_EQ(*second, *first) << "document " << i;
        // What the writer repairs (broken text, NaN) is already normal.
        EXPECT_EQ(Normalised(*first), *first) << "document " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, NormalisationProperty, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Extreme" : "Random");
                         });

// Damaged text: a valid document with bytes changed, dropped and inserted. Reading fails or gives a
// document that normalises into range; it never crashes.
TEST(DamagedSaveText, EitherFailsOrNormalisesIntoRange) {
    std::mt19937_64 random(0xda3a9e);
    constexpr std::string_view kNoise = "{}[]\",:-+.0123456789eEtrufalsn\\ \x80\xff";
    int readable = 0;
    for (int i = 0; i < 1000; ++i) {
        std::string text = WriteSaveJson(Normalised(RandomDocument(random)));
        const int edits = 1 + static_cast<int>(random() % 8);
        // An edit can erase the last bytes, and the modulo by the text's size needs at least one.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            const char noise = kNoise[random() % kNoise.size()];
            switch (random() % 3) {
                case 0:
                    text[at] = noise;
                    break;
                case 1:
                    // Drops 1 to 12 bytes; erase stops at the end of the text when fewer are left.
                    text.erase(at, 1 + random() % 12);
                    break;
                default:
                    text.insert(at, 1, noise);
                    break;
            }
        }
        Engine::Result<PlayerSaveData> read = ReadSaveJson(text);
        if (!read.Ok()) {
            // A refusal has to say why.
            EXPECT_FALSE(read.Error().empty());
            continue;
        }
        ++readable;
        read->EnsureDefaults();
        const std::vector<std::string> problems = NormalisationProblems(*read);
        ASSERT_TRUE(problems.empty()) << Describe(problems);
    }
    // Some damage lands inside strings and numbers and still reads: those documents were checked too.
    EXPECT_GT(readable, 0);
}

}  // namespace
}  // namespace Velmo::Save
