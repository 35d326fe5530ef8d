/*
 * Reads a whole file into a string in binary mode, so line endings arrive untranslated, and
 * reports a failed open or read with the path.
 */
#include "engine/ui/text_file.h"

#include <fstream>
#include <iterator>

namespace Velmo::Engine {

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(path.string() + ": cannot open the file");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return Fail(path.string() + ": cannot read the file");
    return text;
}

}  // namespace Velmo::Engine
