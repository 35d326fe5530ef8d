#pragma once

// Looks for secrets where they must never be: in log lines and in every byte of every file of a folder.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Velmo::Testing {

inline void ExpectNoSecretIn(const std::string& text, const std::vector<std::string>& secrets,
                             const std::string& where) {
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        EXPECT_EQ(text.find(secret), std::string::npos) << "a secret in " << where;
    }
}

// Every file under `folder`, read whole; answers how many were read.
inline int ExpectNoSecretInFiles(const std::filesystem::path& folder,
                                 const std::vector<std::string>& secrets) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ExpectNoSecretIn(bytes, secrets, entry.path().string());
        ++files;
    }
    return files;
}

}  // namespace Velmo::Testing
