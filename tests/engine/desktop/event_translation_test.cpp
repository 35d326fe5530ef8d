// SDL events pushed into the queue of a headless window come out of PollEvents as InputEvents.

#include <cstring>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "event_text.h"
#include "headless_window.h"

namespace Velmo::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds raw SDL events, queues them and reads back what the window makes of them as text. The
// static helpers zero the whole event first, so fields they don't set have known values.
class EventTranslationTest : public Testing::HeadlessWindowTest {
protected:
    // Takes the event by value because window events need the real window's ID written into them,
    // which the static helpers can't know. SDL_PushEvent returns 1 on success, 0 if the event was
    // filtered out and a negative number on error. A failed ASSERT leaves only this helper, not
    // the test that called it.
    void Push(SDL_Event event) {
        if (event.type == SDL_WINDOWEVENT) event.window.windowID = SDL_GetWindowID(Window().Handle());
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // Empties the queue, so each call sees only what was pushed since the last one.
    std::vector<std::string> Poll() { return Testing::Describe(Window().PollEvents()); }

    // The zeros stand, in order, for timestamp, window ID, button state and the two relative
    // movements.
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.motion = {SDL_MOUSEMOTION, 0, 0, which, 0, x, y, 0, 0};
        return e;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1, Uint32 which = 0) {
        SDL_Event e{};
        e.button.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // x and y are fractions of the window, from 0 to 1, not pixels. The default touch ID is an
    // ordinary device; passing SDL_MOUSE_TOUCHID marks a finger that SDL made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyPress(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.key.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }
    static SDL_Event Text(const char* text) {
        SDL_Event e{};
        e.text.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds; as the event was zeroed, the text
        // stays terminated even when it is cut.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
};

TEST_F(EventTranslationTest, MouseBecomesPointerEventsInWindowPixels) {
    Push(Motion(10, 20));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6, 2));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 6));  // no meaning to the toolkit
    SDL_Event wheel{};
    // The whole-number scroll is 0,-1 and the precise one 2,-1.5. The expected line shows the
    // precise pair, so the two can't be mixed up unnoticed.
    wheel.wheel = {SDL_MOUSEWHEEL, 0, 0, 0, 0, -1, SDL_MOUSEWHEEL_NORMAL, 2.0f, -1.5f, 30, 40};
    Push(wheel);
    // A flipped wheel reports its amounts with the opposite sign, so the same 2,-1.5 has to come
    // out as -2,1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    EXPECT_THAT(Poll(), ElementsAre("move 10,20", "down left 11,21", "up left 12,22", "down right 5,6 double",
                                    "wheel 2,-1.5 at 30,40", "wheel -2,1.5 at 30,40"));
}

TEST_F(EventTranslationTest, FirstFingerDrivesThePointerAndMouseCopiesOfTouchAreDropped) {
    // Normalised positions land in window pixels of the 800 x 600 window.
    Push(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    // SDL also sends touches as mouse events under SDL_TOUCH_MOUSEID. Letting them through would
    // report each press twice.
    Push(Motion(200, 300, SDL_TOUCH_MOUSEID));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 300, 1, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
    Push(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f));
    // Lifting finger 8 must not release the pointer, which belongs to finger 7 until that one goes
    // up.
    Push(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 1.0f));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 600, 1, SDL_TOUCH_MOUSEID));
    // The mouse as a touch device speaks through its mouse events already.
    Push(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    // On the 800 x 600 window, 0.25,0.5 becomes 200,300; 0.5,0.75 becomes 400,450; and 0.5,1.0
    // becomes 400,600. The press is preceded by a move, so the pointer is already in place when
    // the button goes down.
    EXPECT_THAT(Poll(), ElementsAre("move 200,300 touch", "down left 200,300 touch", "move 400,450 touch",
                                    "up left 400,600 touch"));

    // With the first finger up, the next one down takes over.
    Push(Finger(SDL_FINGERDOWN, 9, 0.0f, 0.0f));
    EXPECT_THAT(Poll(), ElementsAre("move 0,0 touch", "down left 0,0 touch"));
}

TEST_F(EventTranslationTest, KeysCarryTheirModifiers) {
    Push(KeyPress(SDLK_ESCAPE));
    // The Back key of a device counts as Escape, and the keypad's Enter as the main one.
    Push(KeyPress(SDLK_AC_BACK));
    Push(KeyPress(SDLK_RETURN));
    Push(KeyPress(SDLK_KP_ENTER));
    Push(KeyPress(SDLK_TAB, KMOD_LSHIFT));
    Push(KeyPress(SDLK_BACKSPACE, KMOD_NONE, 1));
    Push(KeyPress(SDLK_DELETE));
    Push(KeyPress(SDLK_LEFT, KMOD_RSHIFT));
    Push(KeyPress(SDLK_RIGHT));
    Push(KeyPress(SDLK_UP));
    Push(KeyPress(SDLK_DOWN));
    Push(KeyPress(SDLK_HOME, KMOD_LCTRL));
    Push(KeyPress(SDLK_END));
    Push(KeyPress(SDLK_c, KMOD_LCTRL));
    // Left and right modifier keys are treated alike. Shift is printed before ctrl, whatever the
    // order of the flags.
    Push(KeyPress(SDLK_v, KMOD_RCTRL | KMOD_LSHIFT));
    Push(KeyPress(SDLK_F1));  // not one of ours
    Push(KeyPress(SDLK_LSHIFT));
    // Seventeen presses give fifteen lines: F1 and the shift key on its own produce nothing.
    EXPECT_THAT(Poll(),
                ElementsAre("key Escape", "key Escape", "key Enter", "key Enter", "key Tab shift",
                            "key Backspace repeat", "key Delete", "key Left shift", "key Right", "key Up",
                            "key Down", "key Home ctrl", "key End", "key c ctrl", "key v shift ctrl"));
}

TEST_F(EventTranslationTest, TextArrivesAsUtf8) {
    Push(Text("po"));
    Push(Text("ç"));
    Push(Text("ão"));
    // The byte FF can't occur in UTF-8, so it comes out as U+FFFD, while the "!" after it is kept.
    Push(Text("\xff!"));  // never passed on broken
    SDL_Event editing{};
    editing.edit.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "~");
    // The start of 1 becomes the cursor; the length stays 0 from the zeroed event.
    editing.edit.start = 1;
    Push(editing);
    EXPECT_THAT(Poll(), ElementsAre("text po", "text ç", "text ão", "text \xEF\xBF\xBD!", "editing ~ 1+0"));
}

TEST_F(EventTranslationTest, MinimisingPausesAndRestoringResumes) {
    EXPECT_FALSE(Window().IsMinimised());
    // A new X11 window is shown, hidden and shown again: no pause in that.
    Push(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    Push(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_THAT(Poll(), IsEmpty());

    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // still the same pause
    EXPECT_THAT(Poll(), ElementsAre("pause"));
    EXPECT_TRUE(Window().IsMinimised());

    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    // Restoring brings both a restored and a shown event, yet only one resume may come out.
    Push(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_THAT(Poll(), ElementsAre("resume"));
    EXPECT_FALSE(Window().IsMinimised());

    // Restoring from maximised is no resume.
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_THAT(Poll(), IsEmpty());
}

TEST_F(EventTranslationTest, FocusResizeAndClose) {
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The size in brackets is in pixels; it equals the window size here because the dummy driver
    // does no scaling.
    Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768));
    // Closing the last window brings SDL_QUIT too.
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Close and SDL_QUIT together must yield a single quit.
    EXPECT_THAT(Poll(), ElementsAre("focus lost", "focus gained", "resized 1024x768 (1024x768 px)", "quit"));
}

}  // namespace
}  // namespace Velmo::Engine
