#pragma once

// The driver's answer to one command: a single line of JSON, `{"ok":true,...}` with whatever the command
// reports, or `{"ok":false,"error":"..."}`. Text that is not valid UTF-8 is repaired on the way out, so
// every line parses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/drive/displayed_elements.h"
#include "engine/scene/screen_notice.h"

namespace Velmo::App {

class Answer {
public:
    static Answer Ok() { return Answer(true, {}); }
    static Answer Error(std::string message) { return Answer(false, std::move(message)); }

    bool IsOk() const { return ok_; }
    const std::string& ErrorMessage() const { return error_; }

    // "elements": name, kind, classes, text, enabled and the box in window pixels of each.
    Answer& WithElements(const std::vector<DisplayedElement>& elements);
    // "notice": the box the host draws over every panel (title, body and its box in window pixels), or
    // null. It is painted, not laid out, so without this a script could not see it.
    Answer& WithNotice(const std::optional<Engine::ScreenNotice>& notice);
    // "save": the document as it is (it must be JSON), or null.
    Answer& WithSave(const std::optional<std::string>& document);
    Answer& WithNumber(std::string_view key, double value);

    // One line, without its line break.
    std::string ToJson() const;

private:
    Answer(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}

    bool ok_;
    std::string error_;
    // Members after "ok", already written: each is `"key":value`.
    std::vector<std::string> members_;
};

}  // namespace Velmo::App
