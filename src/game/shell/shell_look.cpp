/*
 * Builds the shell's button and its three kinds of label with their look set in code, ready to be
 * added to a parent. Each function returns a unique_ptr, so the caller owns the part until it
 * passes it on.
 */
#include "game/shell/shell_look.h"

#include <utility>

namespace Velmo::Core::ShellLook {

std::unique_ptr<Engine::Button> ShellButton(std::string text, float minWidth) {
    auto button = std::make_unique<Engine::Button>(std::move(text));
    // Border sets the whole frame to zero width before the bottom side gets its gold line; in the
    // reverse order the underline would be wiped out. The left margin separates toolbar
    // neighbours, and stacked panel buttons reset it.
    button->Height(45)
        .MinWidth(minWidth)
        .MarginLeft(5)
        .PaddingLeft(12)
        .PaddingRight(12)
        .FontFamily(TextFont)
        .FontSize(13)
        .Bold()
        .AlignText(Engine::TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .BackgroundColor(Background)
        .TextColor(Gold)
        .Border(0, Background)
        .BorderBottomWidth(1)
        .BorderBottomColor(Gold)
        .BorderRadius(9)
        .Focusable(true);
    return button;
}

std::unique_ptr<Engine::Label> Title(std::string text) {
    auto label = std::make_unique<Engine::Label>(std::move(text));
    label->FontFamily(TitleFont).FontSize(23).Bold().TextColor(Gold).MarginBottom(14);
    return label;
}

std::unique_ptr<Engine::Label> Body(std::string text) {
    auto label = std::make_unique<Engine::Label>(std::move(text));
    // Normal white space lets a long text wrap inside the narrow panel.
    label->FontFamily(TextFont)
        .FontSize(15)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .TextColor(Engine::Color::White())
        .MarginBottom(18);
    return label;
}

std::unique_ptr<Engine::Label> NoteText(std::string text) {
    auto label = std::make_unique<Engine::Label>(std::move(text));
    label->FontFamily(TextFont)
        .FontSize(12)
        .WhiteSpaceMode(Engine::WhiteSpace::Normal)
        .TextColor(Note)
        .MarginBottom(15);
    return label;
}

}  // namespace Velmo::Core::ShellLook
