#pragma once

// A one-line editable text: caret, selection (shift + arrows, dragging), clipboard, password mode, a
// maximum length, accents typed with dead keys or arriving as combining marks, and Enter to submit.
//
// Indices are byte offsets into the UTF-8 text, always on code point boundaries. Typing raises
// ValueChanged; Enter raises Submit. Tab is left to the panel, which moves focus.

#include <cstddef>
#include <string>

#include "engine/ui/element.h"

namespace Velmo::Engine {

class TextFieldBase : public Element {
public:
    // Password fields show one bullet a character.
    static constexpr std::string_view kPasswordBullet = "\xE2\x80\xA2";  // •

    const std::string& Text() const { return text_; }
    // Replaces the text, moving the caret to its end; SetText notifies, the other does not.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    void SetPassword(bool password);
    bool IsPassword() const { return password_; }
    // In code points; 0 for no limit. Longer text is cut.
    void SetMaxLength(std::size_t maxLength);
    std::size_t MaxLength() const { return maxLength_; }

    std::size_t Caret() const { return caret_; }
    std::size_t SelectionStart() const { return std::min(anchor_, caret_); }
    std::size_t SelectionEnd() const { return std::max(anchor_, caret_); }
    bool HasSelection() const { return anchor_ != caret_; }
    std::string SelectedText() const;
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll() { Select(0, text_.size()); }

    // What the painter shows, and where a text index lands in it (password bullets differ in length).
    std::string DisplayText() const;
    std::size_t DisplayIndex(std::size_t textIndex) const;
    // The horizontal position of a text index inside the content box, by the panel's measurer.
    float CaretX(std::size_t textIndex) const;

    EventHandle OnSubmit(std::function<void()> handler);

protected:
    explicit TextFieldBase(std::string_view kind);
    void CopyFrom(const Element& source) override;
    void HandleEvent(Event& event) override;

    // What of an insertion at a position the field accepts (one line: no line breaks).
    virtual std::string Filter(std::string_view inserted, std::size_t at) const;
    // The user finished editing (Enter or focus leaving); a number field tidies its text here.
    virtual void Commit() {}
    // The text changed by the user's hand.
    virtual void NotifyChanged() { Send(EventType::ValueChanged); }

private:
    void Insert(std::string_view text);
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t to, bool extend);
    bool HandleKey(const Event& event);
    std::size_t IndexAt(float localX) const;
    std::size_t Previous(std::size_t index) const;
    std::size_t Next(std::size_t index) const;
    void Store(std::string text, bool notify);

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t maxLength_ = 0;
    bool password_ = false;
    bool selecting_ = false;
};

class TextField : public Fluent<TextField, TextFieldBase> {
public:
    TextField() : Fluent("text-field") {}
    explicit TextField(std::string text) : TextField() { SetTextWithoutNotify(std::move(text)); }

    using TextFieldBase::Text;
    TextField& Text(std::string text) {
        SetTextWithoutNotify(std::move(text));
        return *this;
    }
    TextField& Password(bool password = true) {
        SetPassword(password);
        return *this;
    }
    TextField& MaxLength(std::size_t maxLength) {
        SetMaxLength(maxLength);
        return *this;
    }
    using TextFieldBase::MaxLength;
    EventHandle OnValueChanged(std::function<void(const std::string&)> handler);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<TextField>(); }
};

}  // namespace Velmo::Engine
