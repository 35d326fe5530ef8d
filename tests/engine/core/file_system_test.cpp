/*
 * Checks file access against a real temporary folder: private permissions, whole-file replacement
 * and the choice of the data directory. Failures are produced by a wrapper that passes operations
 * on to the real file system until it is told to fail one. Results are read back through the real
 * file system, so an armed failure cannot disturb the check itself. The data directory tests
 * change environment variables of the process, and their fixture puts these back afterwards.
 */
#include "engine/core/file_system.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/data_directory.h"
#include "engine/core/faulty_file_system.h"
#include "support/temp_folder.h"

namespace Velmo::Engine {
namespace {

using Testing::TempFolder;

// Keeps the nine permission bits. The structure starts zeroed, so a path that cannot be examined
// gives 0, which matches none of the expected modes.
unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Turns a failed read into a marker text, so a comparison with the expected bytes fails visibly.
std::string Content(const std::filesystem::path& path) {
    Result<std::string> bytes = FileSystem::Real().ReadFile(path);
    return bytes.Ok() ? *bytes : "<unreadable>";
}

TEST(RealFileSystem, WritesReadsMovesAndRemovesPrivately) {
    TempFolder folder;
    FileSystem& files = FileSystem::Real();
    const auto nested = folder / "a/b/c";
    ASSERT_TRUE(files.CreateDirectories(nested).Ok());
    // Creating folders that already exist counts as success.
    ASSERT_TRUE(files.CreateDirectories(nested).Ok());
    EXPECT_EQ(Mode(folder / "a"), 0700u);
    EXPECT_EQ(Mode(nested), 0700u);

    const auto file = nested / "save.json";
    ASSERT_TRUE(files.WriteFileAtomic(file, "first", Durability::Durable).Ok());
    // Length 8 takes in the NUL and the mark after it, which shows that content is not treated as
    // a C string.
    ASSERT_TRUE(files.WriteFileAtomic(file, std::string("second\0!", 8), Durability::Fast).Ok());
    EXPECT_EQ(Content(file), std::string("second\0!", 8));
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_TRUE(files.Exists(file));

    EXPECT_FALSE(files.WriteNewFile(file, "clash", Durability::Fast).Ok()) << "a new file must not exist yet";
    ASSERT_TRUE(files.WriteNewFile(nested / "other", "other", Durability::Fast).Ok());
    // Moving onto an existing file replaces it.
    ASSERT_TRUE(files.Move(nested / "other", file).Ok());
    EXPECT_EQ(Content(file), "other");
    EXPECT_TRUE(files.SyncDirectory(nested).Ok());

    ASSERT_TRUE(files.Remove(file).Ok());
    EXPECT_TRUE(files.Remove(file).Ok()) << "removing a missing file is no failure";
    EXPECT_FALSE(files.Exists(file));
    const Result<std::string> missing = files.ReadFile(file);
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("save.json"), std::string::npos) << missing.Error();

    // A plain file in the middle of a path cannot become a folder, so creating anything below it
    // must fail.
    ASSERT_TRUE(files.WriteNewFile(folder / "plain", "x", Durability::Fast).Ok());
    EXPECT_FALSE(files.CreateDirectories(folder / "plain/below").Ok());
    EXPECT_FALSE(files.Move(folder / "absent", folder / "plain").Ok());
    EXPECT_FALSE(files.SyncDirectory(folder / "absent").Ok());
}

// Fails each operation of a write in turn, once and then for good, and checks that the file always holds
// either the old bytes or the new ones, whole, and that a single failure leaves no temporary behind.
TEST(FaultyFileSystem, AFailedWriteLeavesTheOldFileWhole) {
    for (const Durability durability : {Durability::Fast, Durability::Durable}) {
        for (const bool andAfter : {false, true}) {
            TempFolder folder;
            const auto file = folder / "save.json";
            const std::string oldBytes(5000, 'o');
            const std::string newBytes(7000, 'n');
            ASSERT_TRUE(FileSystem::Real().WriteFileAtomic(file, oldBytes, durability).Ok());
            FaultyFileSystem faulty(FileSystem::Real());
            int failures = 0;
            // Arms the failure one operation later each round until the write has fewer operations
            // than that and succeeds. The count begins anew at each FailOperation, so step 2 means
            // the second operation of this write.
            for (int step = 1;; ++step) {
                faulty.FailOperation(step, andAfter);
                const Status status = faulty.WriteFileAtomic(file, newBytes, durability);
                const std::string content = Content(file);
                if (status.Ok()) {
                    EXPECT_EQ(content, newBytes);
                    break;
                }
                ++failures;
                // An error may also come after the new bytes have taken the file's place, so
                // either content is correct, but no mixture or shorter length.
                EXPECT_TRUE(content == oldBytes || content == newBytes) << "step " << step;
                // When later operations fail as well, the cleanup can fail too, so a leftover is
                // accepted in that case.
                if (!andAfter) {
                    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"}) << "step " << step;
                }
                // Restores the starting state through the real file system, because the faulty one
                // may still be failing.
                ASSERT_TRUE(FileSystem::Real().WriteFileAtomic(file, oldBytes, Durability::Fast).Ok());
                // Ends the loop if the write never succeeds.
                ASSERT_LT(step, 10);
            }
            // Counts the operations that can fail: a durable write has one more than a fast one.
            EXPECT_EQ(failures, durability == Durability::Durable ? 3 : 2);
        }
    }
}

TEST(FaultyFileSystem, FailsEveryOperationOfOneKind) {
    TempFolder folder;
    FaultyFileSystem faulty(FileSystem::Real());
    // Making folders still works while moves fail, but an atomic write needs a move to finish and
    // so fails each time.
    faulty.FailEvery(FileOperation::Move);
    EXPECT_TRUE(faulty.CreateDirectories(folder / "x").Ok());
    EXPECT_FALSE(faulty.WriteFileAtomic(folder / "x/a", "a", Durability::Fast).Ok());
    EXPECT_FALSE(faulty.WriteFileAtomic(folder / "x/a", "a", Durability::Fast).Ok());
    EXPECT_FALSE(faulty.Exists(folder / "x/a"));
    EXPECT_EQ(faulty.FailureCount(), 2);
    faulty.Heal();
    EXPECT_TRUE(faulty.WriteFileAtomic(folder / "x/a", "a", Durability::Fast).Ok());
    EXPECT_EQ(Content(folder / "x/a"), "a");
}

// Saves the two variables before each test and restores them after it, also when an assertion ends
// the test early. The saved values are copies, since the text that getenv points to may change
// with the next setenv. An empty optional stands for a variable that was not set, which differs
// from one set to an empty text.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }
    TempFolder folder_;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(DataDirectoryTest, FollowsTheBaseDirectoryRulesAndKeepsTheFolderPrivate) {
    ::setenv("HOME", (folder_ / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    // The result is true only for newly made folders, so this also confirms a fresh start.
    ASSERT_TRUE(std::filesystem::create_directories(folder_ / "data/orvandel"));
    ::chmod((folder_ / "data/orvandel").c_str(), 0755);

    Result<std::filesystem::path> dir = DataDirectory();
    ASSERT_TRUE(dir.Ok()) << dir.Error();
    EXPECT_EQ(*dir, folder_ / "data/orvandel");
    EXPECT_EQ(Mode(*dir), 0700u) << "an existing folder is tightened";

    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // A relative XDG_DATA_HOME is ignored and the path under HOME is used.
    dir = DataDirectory();
    ASSERT_TRUE(dir.Ok()) << dir.Error();
    EXPECT_EQ(*dir, folder_ / "home/.local/share/orvandel");
    EXPECT_EQ(Mode(*dir), 0700u);

    // A folder given by the caller is used as it is, with no subfolder added, but is made private
    // like the others.
    dir = DataDirectory(folder_ / "chosen");
    ASSERT_TRUE(dir.Ok()) << dir.Error();
    EXPECT_EQ(*dir, folder_ / "chosen");
    EXPECT_EQ(Mode(*dir), 0700u);

    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // With neither variable there is no place to derive, which is an error and not a guess.
    EXPECT_FALSE(DataDirectory().Ok());
}

}  // namespace
}  // namespace Velmo::Engine
