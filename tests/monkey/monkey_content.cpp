/*
 * Copies a content folder recursively, then rewrites the request time-out in the copy's
 * cloud_settings.json, leaving the source folder as it was; the first step that fails returns its
 * reason.
 */
#include "monkey_content.h"

#include <fstream>
#include <iterator>

#include <boost/json.hpp>

namespace Velmo::Monkey {

Engine::Status CopyContentForMonkey(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // No overwrite option is given, so a file already present at the target is an error: `to` must
    // not hold an earlier copy.
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    if (error) return Engine::Fail(error.message());
    const std::filesystem::path settings = to / "definitions" / "cloud_settings.json";
    std::ifstream in(settings);
    if (!in) return Engine::Fail("the content has no session settings");
    boost::system::error_code parseError;
    boost::json::value document =
        boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), parseError);
    if (parseError || !document.is_object()) return Engine::Fail("the session settings are no JSON object");
    document.as_object()["requestTimeoutSeconds"] = 5;
    std::ofstream out(settings, std::ios::trunc);
    out << boost::json::serialize(document);
    if (!out) return Engine::Fail("the session settings could not be written");
    return Engine::Status::Success();
}

}  // namespace Velmo::Monkey
