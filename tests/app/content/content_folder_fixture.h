#pragma once

// A content folder of the test's own in a temporary place: write definition and art files into it, load
// it with the game's kinds, and read what the loader found wrong as the lines `--check-content` prints.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content/content_loader.h"
#include "app/content/game_definition_kinds.h"
#include "support/temp_folder.h"

namespace Velmo::App::Testing {

class ContentFolderTest : public testing::Test {
protected:
    // Writes a file under content/, making its folders.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = Root() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path Root() const { return folder_ / "content"; }

    ContentLoad Load() const { return LoadContent(Root(), GameDefinitionKinds()); }

    static std::vector<std::string> Problems(const ContentLoad& load) {
        std::vector<std::string> described;
        for (const ContentIssue& issue : load.issues) described.push_back(issue.Describe());
        return described;
    }

    Velmo::Testing::TempFolder folder_;
};

}  // namespace Velmo::App::Testing
