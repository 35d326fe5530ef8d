/*
 * Builds the JSON line for one command out of members that are written to text as soon as they are
 * added. The With methods append finished texts to members_ and return the answer itself, so calls
 * can be chained. ToJson then joins the texts behind "ok" in the order of the calls, so a key
 * added twice appears twice.
 */
#include "app/drive/answer.h"

#include "engine/core/json.h"
#include "engine/core/json_tree.h"

namespace Velmo::App {
namespace {

using Engine::JsonDetail::Writer;

// A member written on its own: the writer wraps it in braces, which come off again.
template <typename WriteValue>
std::string Member(std::string_view key, WriteValue write) {
    Writer out;
    out.BeginObject();
    out.Key(key);
    // The callback has to write exactly one value, to complete the key just written.
    write(out);
    out.EndObject();
    std::string text = std::move(out).Take();
    // With the key n and the value true, {"n":true} becomes "n":true, ready to be joined to others
    // by commas.
    return text.substr(1, text.size() - 2);
}

}  // namespace

Answer& Answer::WithElements(const std::vector<DisplayedElement>& elements) {
    // The lambda runs inside Member, before this method returns, so it can hold the list by
    // reference.
    members_.push_back(Member("elements", [&elements](Writer& out) {
        out.BeginArray();
        for (const DisplayedElement& displayed : elements) {
            Engine::Element& element = *displayed.element;
            const Engine::Rect box = WindowBound(displayed);
            out.BeginObject();
            out.Key("name");
            out.String(element.Name());
            out.Key("kind");
            out.String(element.Kind());
            out.Key("classes");
            out.BeginArray();
            for (const std::string& name : element.Classes()) out.String(name);
            out.EndArray();
            out.Key("text");
            out.String(ShownText(element));
            out.Key("enabled");
            out.Bool(element.EnabledInHierarchy());
            out.Key("x");
            out.Float(box.x);
            out.Key("y");
            out.Float(box.y);
            out.Key("width");
            out.Float(box.width);
            out.Key("height");
            out.Float(box.height);
            out.EndObject();
        }
        out.EndArray();
    }));
    return *this;
}

Answer& Answer::WithNotice(const std::optional<Engine::ScreenNotice>& notice) {
    members_.push_back(Member("notice", [&notice](Writer& out) {
        if (!notice) return out.Null();
        out.BeginObject();
        out.Key("title");
        out.String(notice->title);
        out.Key("body");
        out.String(notice->body);
        out.Key("x");
        out.Float(notice->rect.x);
        out.Key("y");
        out.Float(notice->rect.y);
        out.Key("width");
        out.Float(notice->rect.width);
        out.Key("height");
        out.Float(notice->rect.height);
        out.EndObject();
    }));
    return *this;
}

Answer& Answer::WithSave(const std::optional<std::string>& document) {
    // The document goes in as it is, so it must be JSON itself; anything else would break the line.
    Engine::JsonDetail::Node parsed;
    Engine::JsonIssue issue;
    // Parsing serves only as a test: the tree is dropped and the text itself goes into the answer.
    // On failure, issue holds the reason used for the error message.
    if (document && Engine::JsonDetail::ParseTree(*document, parsed, issue)) {
        std::string compact = *document;
        // JSON strings cannot contain raw line breaks, so only breaks between tokens go, and the
        // answer stays on one line.
        std::erase_if(compact, [](char c) { return c == '\n' || c == '\r'; });
        members_.push_back("\"save\":" + compact);
    } else {
        // No document at all is a valid answer with null, while a malformed one turns the whole
        // answer into an error.
        if (document) {
            ok_ = false;
            error_ = "the save document is not JSON: " + issue.Describe();
        }
        members_.push_back(Member("save", [](Writer& out) { out.Null(); }));
    }
    return *this;
}

Answer& Answer::WithNumber(std::string_view key, double value) {
    members_.push_back(Member(key, [value](Writer& out) { out.Double(value); }));
    return *this;
}

std::string Answer::ToJson() const {
    std::string line = ok_ ? Member("ok", [](Writer& out) { out.Bool(true); })
                           : Member("ok", [](Writer& out) { out.Bool(false); }) + "," +
                                 Member("error", [this](Writer& out) { out.String(error_); });
    // An answer that failed after members were added still holds them, but prints only "ok" and
    // "error".
    if (ok_) {
        for (const std::string& member : members_) line += "," + member;
    }
    return "{" + line + "}";
}

}  // namespace Velmo::App
