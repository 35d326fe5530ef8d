/*
 * Keeps one line of UTF-8 text together with a caret and an anchor, both byte offsets, whose span
 * is the selection. Events enter through HandleEvent: keys go to HandleKey, typed and pasted text
 * to Insert, and pointer presses and drags to IndexAt and MoveCaret. Edits by the user end in
 * Insert or Erase, while text set from code goes through Store; each of the three resets both
 * offsets and marks layout and paint dirty. Measuring works on DisplayText, so a password field is
 * sized and hit-tested by its bullets.
 */
#include "engine/ui/text_field.h"

#include <cmath>
#include <limits>

#include "engine/ui/code_points.h"
#include "engine/ui/dead_keys.h"
#include "engine/ui/panel.h"
#include "engine/ui/text_element.h"

namespace Velmo::Engine {

namespace {

// The first `count` code points of the text.
std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    // Stops at the lead byte of the first code point past the count, so a multi-byte character is
    // never split: "ãb" with count 1 gives the two bytes of "ã".
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) {
            if (count == 0) break;
            --count;
        }
    }
    return text.substr(0, i);
}

FontSpec FieldFont(const Element& element) {
    FontSpec font = FontOf(element.Style());
    // A field shows its blanks as typed, on one line.
    font.whiteSpace = WhiteSpace::Pre;
    return font;
}

constexpr float kNoWrap = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TextFieldBase::TextFieldBase(std::string_view kind) : Element(kind) {
    SetFocusable(true);
    Node().SetMeasureFunction([this](float width, MeasureMode widthMode, float, MeasureMode) {
        TextMeasurer& measurer = MeasurerFor(*this);
        const FontSpec font = FieldFont(*this);
        // The height comes from an empty text, so the field stays one line tall whatever it holds,
        // even nothing.
        MeasuredSize size{measurer.Measure(DisplayText(), font, kNoWrap).width,
                          measurer.Measure("", font, kNoWrap).height};
        if (widthMode == MeasureMode::Exactly) size.width = width;
        // An upper bound only shrinks the field; a short text keeps its own width.
        if (widthMode == MeasureMode::AtMost && std::isfinite(width))
            size.width = std::min(size.width, width);
        return size;
    });
}

void TextFieldBase::SetText(std::string text) { Store(std::move(text), true); }
void TextFieldBase::SetTextWithoutNotify(std::string text) { Store(std::move(text), false); }

void TextFieldBase::Store(std::string text, bool notify) {
    // Cutting comes before the comparison, so with a limit of 3, setting "abcd" over "abc" counts
    // as no change and raises nothing.
    if (maxLength_ > 0) text = std::string(FirstCodePoints(text, maxLength_));
    const bool changed = text != text_;
    text_ = std::move(text);
    // The old offsets could lie past the new text or inside one of its code points, so both are
    // reset.
    caret_ = anchor_ = text_.size();
    Node().MarkDirty();
    MarkPaintDirty();
    if (changed && notify) NotifyChanged();
}

void TextFieldBase::SetPassword(bool password) {
    password_ = password;
    Node().MarkDirty();
    MarkPaintDirty();
}

void TextFieldBase::SetMaxLength(std::size_t maxLength) {
    maxLength_ = maxLength;
    // Only a text that is too long is stored again, since storing moves the caret and drops the
    // selection.
    if (maxLength_ > 0 && CodePointCount(text_) > maxLength_) SetTextWithoutNotify(text_);
}

std::string TextFieldBase::SelectedText() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextFieldBase::Select(std::size_t anchor, std::size_t caret) {
    // Clamps to the text, then steps back to a lead byte: in "aã", offset 2 falls inside "ã" and
    // becomes 1.
    auto boundary = [&](std::size_t i) {
        i = std::min(i, text_.size());
        while (i > 0 && i < text_.size() && IsContinuationByte(text_[i])) --i;
        return i;
    };
    anchor_ = boundary(anchor);
    caret_ = boundary(caret);
    MarkPaintDirty();
}

std::string TextFieldBase::DisplayText() const {
    if (!password_) return text_;
    std::string bullets;
    for (std::size_t i = CodePointCount(text_); i > 0; --i) bullets += kPasswordBullet;
    return bullets;
}

std::size_t TextFieldBase::DisplayIndex(std::size_t textIndex) const {
    textIndex = std::min(textIndex, text_.size());
    // Each code point before the index counts as one whole bullet of three bytes, so in "ãb" text
    // index 2 maps to display index 3.
    return password_ ? CodePointCount(std::string_view(text_).substr(0, textIndex)) * kPasswordBullet.size()
                     : textIndex;
}

float TextFieldBase::CaretX(std::size_t textIndex) const {
    const std::string shown = DisplayText();
    return MeasurerFor(*this)
        .Measure(std::string_view(shown).substr(0, DisplayIndex(textIndex)), FieldFont(*this), kNoWrap)
        .width;
}

std::size_t TextFieldBase::IndexAt(float localX) const {
    const ComputedStyle& style = Style();
    const float left = (style.padding[3].unit == Length::Unit::Pixels ? style.padding[3].value : 0.0f) +
                       style.borderWidth[3];
    const float x = localX - left;
    std::size_t best = 0;
    float bestDistance = std::abs(x);
    // Tries every code point boundary and keeps the nearest; a tie stays with the earlier one.
    // With characters 7 wide, x = 10 in "ab" is 10, 3 and 4 away from the boundaries, giving index
    // 1.
    for (std::size_t i = Next(0); i <= text_.size(); i = Next(i)) {
        const float distance = std::abs(x - CaretX(i));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
        // Next returns the text's size once there, so without this break the loop would never end.
        if (i == text_.size()) break;
    }
    return best;
}

std::size_t TextFieldBase::Previous(std::size_t index) const {
    if (index == 0) return 0;
    --index;
    while (index > 0 && IsContinuationByte(text_[index])) --index;
    return index;
}

std::size_t TextFieldBase::Next(std::size_t index) const {
    if (index >= text_.size()) return text_.size();
    ++index;
    while (index < text_.size() && IsContinuationByte(text_[index])) ++index;
    return index;
}

std::string TextFieldBase::Filter(std::string_view inserted, std::size_t) const {
    std::string out;
    for (char c : inserted) {
        if (c != '\n' && c != '\r') out += c;
    }
    return out;
}

void TextFieldBase::Insert(std::string_view text) {
    const std::size_t from = SelectionStart();
    const std::size_t to = SelectionEnd();
    std::string filtered = Filter(text, from);
    // Returning before anything is replaced keeps the selection when the filter rejects the whole
    // insertion.
    if (filtered.empty()) return;
    // A combining mark typed after its letter joins it ("a" then U+0303 is "ã").
    if (from == to && from > 0 && StartsWithCombiningMark(filtered)) {
        // The preceding code point and the mark are replaced by their composed form. An empty
        // result means they don't combine, and the mark is then inserted like other text.
        const std::size_t previous = Previous(from);
        std::string composed =
            ComposeWithMarks(std::string_view(text_).substr(previous, from - previous), filtered);
        if (!composed.empty()) {
            text_.replace(previous, from - previous, composed);
            caret_ = anchor_ = previous + composed.size();
            Node().MarkDirty();
            MarkPaintDirty();
            NotifyChanged();
            return;
        }
    }
    if (maxLength_ > 0) {
        // Selected characters are about to be replaced, so they don't count against the limit:
        // with a limit of 5 and 2 of 5 characters selected, kept is 3 and 2 may come in. Testing
        // kept against the limit first keeps the unsigned subtraction from wrapping.
        const std::size_t kept =
            CodePointCount(text_) - CodePointCount(std::string_view(text_).substr(from, to - from));
        filtered = std::string(FirstCodePoints(filtered, kept >= maxLength_ ? 0 : maxLength_ - kept));
        if (filtered.empty()) return;
    }
    text_.replace(from, to - from, filtered);
    caret_ = anchor_ = from + filtered.size();
    Node().MarkDirty();
    MarkPaintDirty();
    NotifyChanged();
}

void TextFieldBase::Erase(std::size_t from, std::size_t to) {
    // An empty range changes nothing and raises no ValueChanged, which covers Backspace at the
    // start and Delete at the end.
    if (from >= to) return;
    text_.erase(from, to - from);
    caret_ = anchor_ = from;
    Node().MarkDirty();
    MarkPaintDirty();
    NotifyChanged();
}

void TextFieldBase::MoveCaret(std::size_t to, bool extend) {
    // Clamps but doesn't align to a code point, so callers must pass a boundary, as Previous, Next
    // and IndexAt return. Leaving the anchor in place is what extends a selection.
    caret_ = std::min(to, text_.size());
    if (!extend) anchor_ = caret_;
    MarkPaintDirty();
}

bool TextFieldBase::HandleKey(const Event& event) {
    const bool shift = event.modifiers.shift;
    const bool control = event.modifiers.control;
    Clipboard* clipboard = OwnerPanel() ? &OwnerPanel()->GetClipboard() : nullptr;
    switch (event.key) {
        case Key::Left:
            // Without shift, an arrow on a selection collapses it to the edge on that side instead
            // of moving one character.
            MoveCaret(HasSelection() && !shift ? SelectionStart() : Previous(caret_), shift);
            return true;
        case Key::Right:
            MoveCaret(HasSelection() && !shift ? SelectionEnd() : Next(caret_), shift);
            return true;
        case Key::Home:
        case Key::Up:
            MoveCaret(0, shift);
            return true;
        case Key::End:
        case Key::Down:
            MoveCaret(text_.size(), shift);
            return true;
        case Key::Backspace:
            Erase(HasSelection() ? SelectionStart() : Previous(caret_),
                  HasSelection() ? SelectionEnd() : caret_);
            return true;
        case Key::Delete:
            Erase(HasSelection() ? SelectionStart() : caret_, HasSelection() ? SelectionEnd() : Next(caret_));
            return true;
        case Key::Enter: {
            // Commit runs before Submit is sent, so handlers see the text as Commit left it.
            Commit();
            Event submit;
            submit.type = EventType::Submit;
            Send(submit);
            return true;
        }
        case Key::A:
            // Returning false leaves the event unstopped, so a plain letter key isn't consumed
            // here.
            if (!control) return false;
            SelectAll();
            return true;
        case Key::C:
        case Key::X:
            if (!control) return false;
            // A password never leaves its field.
            if (clipboard && HasSelection() && !password_) {
                clipboard->SetText(SelectedText());
                if (event.key == Key::X) Erase(SelectionStart(), SelectionEnd());
            }
            return true;
        case Key::V:
            if (!control) return false;
            // Pasted text takes the same path as typing, so the filter and the maximum length
            // apply to it too.
            if (clipboard) Insert(clipboard->Text());
            return true;
        default:
            return false;
    }
}

void TextFieldBase::HandleEvent(Event& event) {
    // Events that merely pass through this element on their way to or from another target are
    // ignored.
    if (event.target != &Self()) return;
    switch (event.type) {
        case EventType::KeyDown:
            if (HandleKey(event)) event.StopPropagation();
            break;
        case EventType::TextInput:
            Insert(event.text);
            event.StopPropagation();
            break;
        case EventType::PointerDown:
            if (event.button != kPrimaryButton) break;
            // The press sets anchor and caret together; later moves extend from that anchor while
            // selecting_ holds.
            MoveCaret(IndexAt(WorldToLocal(event.position).x), false);
            selecting_ = true;
            break;
        case EventType::PointerMove:
            if (selecting_) MoveCaret(IndexAt(WorldToLocal(event.position).x), true);
            break;
        case EventType::PointerUp:
            selecting_ = false;
            break;
        case EventType::FocusOut:
            // Losing focus ends a drag as well, so later pointer moves don't go on selecting.
            selecting_ = false;
            Commit();
            break;
        default:
            break;
    }
}

EventHandle TextFieldBase::OnSubmit(std::function<void()> handler) {
    return On(EventType::Submit, [handler = std::move(handler)](Event&) { handler(); });
}

void TextFieldBase::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    if (const auto* field = dynamic_cast<const TextFieldBase*>(&source)) {
        password_ = field->password_;
        // The limit must be copied before the text, because storing cuts to the limit in force.
        // The caret lands at the end instead of being copied.
        maxLength_ = field->maxLength_;
        SetTextWithoutNotify(field->text_);
    }
}

EventHandle TextField::OnValueChanged(std::function<void(const std::string&)> handler) {
    return On(EventType::ValueChanged, [this, handler = std::move(handler)](Event&) { handler(Text()); });
}

}  // namespace Velmo::Engine
