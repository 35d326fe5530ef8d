#pragma once

// Loads every definition under a content folder's definitions/ and reports every problem at once: broken
// JSON, unknown keys and enum names, values the checks refuse, references to definitions that do not
// exist, asset paths that name no file, and files where no kind of definition lives.

#include <filesystem>
#include <vector>

#include "app/content/content_database.h"
#include "app/content/content_issue.h"
#include "app/content/definition_kinds.h"

namespace Velmo::App {

struct ContentLoad {
    ContentDatabase database;
    // In file order, and in each file in the order found.
    std::vector<ContentIssue> issues;

    bool Ok() const { return issues.empty(); }
};

// The database holds whatever could be read, even when there are issues.
ContentLoad LoadContent(const std::filesystem::path& contentRoot, const DefinitionKinds& kinds);

}  // namespace Velmo::App
