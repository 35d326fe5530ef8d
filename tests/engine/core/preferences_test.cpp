/*
 * Tests PreferenceStore as a typed key-value store that may be backed by a JSON file. The
 * constructor loads the file, setters change memory, and Save writes the result back when
 * something has changed. A file that cannot be used is moved aside under a ".damaged" name and the
 * store starts without its values. FaultyFileSystem makes chosen operations fail, while checks on
 * disk go through the real file system.
 */
#include "engine/core/preferences.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/faulty_file_system.h"
#include "support/log_expectations.h"
#include "support/temp_folder.h"

namespace Velmo::Engine {
namespace {

using Testing::ExpectLog;
using Testing::TempFolder;

// Gives a marker text when the read fails, so the caller's comparison fails with a clear message
// and the result is never dereferenced without a value.
std::string Content(const std::filesystem::path& path) {
    Result<std::string> bytes = FileSystem::Real().ReadFile(path);
    return bytes.Ok() ? *bytes : "<unreadable>";
}

TEST(PreferenceStore, AKeyHoldsOneTypeAndOtherTypesReadAsTheFallback) {
    PreferenceStore store;
    store.SetInt("quality", 2);
    store.SetFloat("volume", 0.25f);
    store.SetString("language", "pt-BR");
    EXPECT_EQ(store.GetInt("quality"), 2);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("language"), "pt-BR");
    EXPECT_EQ(store.GetFloat("quality", -1), -1);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetInt("language", 9), 9);
    EXPECT_EQ(store.GetInt("missing", 4), 4);

    // Setting a key with another type replaces the old entry, so the integer 2 is gone and GetInt
    // falls back to -1.
    store.SetString("quality", "high");
    EXPECT_EQ(store.GetInt("quality", -1), -1);
    EXPECT_EQ(store.GetString("quality"), "high");

    // Non-finite floats are stored as 0, as JSON has no way to write them. The key exists, so the
    // result is 0 and not the fallback 5.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("inf", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("nan", 5), 0.0f);
    EXPECT_EQ(store.GetFloat("inf", 5), 0.0f);

    EXPECT_TRUE(store.HasKey("volume"));
    store.DeleteKey("volume");
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(store.Save().Ok()) << "an in-memory store has nothing to save";
}

TEST(PreferenceStore, SavesAndLoadsEveryValueExactly) {
    TempFolder folder;
    // The test does not create the "settings" folder, so Save has to.
    const auto file = folder / "settings/prefs.json";
    const float tiny = std::numeric_limits<float>::denorm_min();
    {
        PreferenceStore store(FileSystem::Real(), file);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("tiny", tiny);
        store.SetFloat("one", 1.0f);
        store.SetString("quote", "a \"b\"\n\u00e7\U0001F3B2");
        // Neither string is valid UTF-8: 0xFF can never occur and 0xC3 lacks its second byte. Each
        // bad byte is replaced by U+FFFD, the bytes EF BF BD below.
        store.SetString("bad\xFF", "x\xC3");
        ASSERT_TRUE(store.Save().Ok());
    }
    // Sections and keys come out sorted, not in the order they were set, so equal contents give
    // equal bytes. Floats use the shortest text that reads back to the same value, as in 0.1 and
    // 1e-45.
    EXPECT_EQ(
        Content(file),
        R"({"floats":{"one":1.0,"tenth":0.1,"tiny":1e-45},"ints":{"min":-2147483648},)"
        "\"strings\":{\"bad\xEF\xBF\xBD\":\"x\xEF\xBF\xBD\",\"quote\":\"a \\\"b\\\"\\n\u00e7\U0001F3B2\"}}");
    PreferenceStore loaded(FileSystem::Real(), file);
    EXPECT_EQ(loaded.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetFloat("tiny")), std::bit_cast<std::uint32_t>(tiny));
    EXPECT_EQ(loaded.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(loaded.GetFloat("one"), 1.0f);
    EXPECT_EQ(loaded.GetString("quote"), "a \"b\"\n\u00e7\U0001F3B2");
    // The lookup uses the original bad key, so getters must repair keys the same way as setters.
    EXPECT_EQ(loaded.GetString("bad\xFF"), "x\xEF\xBF\xBD");
}

// Collects the log lines in place of the checking sink, which it puts back.
class LogCapture final : public LogSink {
public:
    LogCapture() { Log::SetSink(this); }
    // Installs the standard checks and not whichever sink was active before, so captures must not
    // be nested.
    ~LogCapture() override { Testing::InstallLogChecks(); }
    void Write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }
    std::vector<std::string> warnings;
};

TEST(PreferenceStore, ADamagedFileGivesDefaultsOneWarningAndIsKeptAside) {
    // One wrong value rejects the whole file. 2147483648 is one above the int32 maximum, 1e39 is
    // beyond the float range, and 1.5 is no integer. Bad UTF-8 also counts as damage on loading,
    // although setters repair it.
    const std::string cases[] = {
        "{\"strings\":{\"token\":\"sk_SECRET\"",
        "[\"sk_SECRET\"]",
        R"({"ints":{"sk_SECRET":1.5}})",
        R"({"ints":{"a":"sk_SECRET"}})",
        R"({"ints":{"a":2147483648}})",
        R"({"floats":{"a":1e39}})",
        R"({"strings":["sk_SECRET"]})",
        "{\"strings\":{\"a\":\"sk_SECRET\xFF\"}}",
        "",
    };
    for (const std::string& bytes : cases) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        ASSERT_TRUE(FileSystem::Real().WriteFileAtomic(file, bytes, Durability::Fast).Ok());
        // Must exist before the store, because the constructor does the loading and logs the
        // warning.
        LogCapture log;
        PreferenceStore store(FileSystem::Real(), file);
        EXPECT_FALSE(store.HasKey("a")) << bytes;
        ASSERT_EQ(log.warnings.size(), 1u) << bytes;
        EXPECT_NE(log.warnings[0].find("prefs.json is damaged"), std::string::npos) << log.warnings[0];
        // Preferences may hold private values, so the warning names the file but must not quote
        // its contents.
        EXPECT_EQ(log.warnings[0].find("SECRET"), std::string::npos) << log.warnings[0];
        EXPECT_EQ(Content(folder / "prefs.json.damaged"), bytes);
        EXPECT_FALSE(FileSystem::Real().Exists(file));
    }
}

TEST(PreferenceStore, AnUnreadableFileIsKeptAsideAndAMissingOneIsNoProblem) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    { PreferenceStore fresh(FileSystem::Real(), file); }

    ASSERT_TRUE(FileSystem::Real().WriteFileAtomic(file, R"({"ints":{"a":1}})", Durability::Fast).Ok());
    FaultyFileSystem faulty(FileSystem::Real());
    // Only reading fails; the move still works, so the file can be put aside with its bytes
    // intact.
    faulty.FailEvery(FileOperation::ReadFile);
    {
        ExpectLog warning(LogLevel::Warning, "prefs.json cannot be read");
        PreferenceStore store(faulty, file);
        EXPECT_FALSE(store.HasKey("a"));
    }
    EXPECT_EQ(Content(folder / "prefs.json.damaged"), R"({"ints":{"a":1}})");
}

TEST(PreferenceStore, AFailedSaveKeepsTheOldFileAndCanBeRetried) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    FaultyFileSystem faulty(FileSystem::Real());
    PreferenceStore store(faulty, file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save().Ok());
    store.SetInt("a", 2);
    // The new contents are written to another file and then moved over the old one. Failing the
    // move therefore leaves the earlier save, with "a" at 1, untouched.
    faulty.FailEvery(FileOperation::Move);
    EXPECT_FALSE(store.Save().Ok());
    EXPECT_EQ(Content(file), R"({"floats":{},"ints":{"a":1},"strings":{}})");
    faulty.Heal();
    // The failed save must leave the store marked as changed, or this retry would write nothing
    // and the file would keep 1.
    ASSERT_TRUE(store.Save().Ok());
    EXPECT_EQ(PreferenceStore(FileSystem::Real(), file).GetInt("a"), 2);

    // With writing set to fail, a successful Save proves that no write was attempted.
    faulty.FailEvery(FileOperation::WriteNewFile);
    EXPECT_TRUE(store.Save().Ok()) << "nothing changed, so nothing is written";
    store.SetInt("a", 2);
    EXPECT_TRUE(store.Save().Ok()) << "setting the same value changes nothing";
}

}  // namespace
}  // namespace Velmo::Engine
