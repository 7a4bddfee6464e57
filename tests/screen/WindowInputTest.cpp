/*
 * Pushes made-up SDL mouse, touch, key and quit events onto SDL's own queue and checks what
 * engine::Input reports after them. A test fills an event, pushes it and calls the fixture's Pump,
 * which drains the queue into the input and then begins a frame, so pressed and released answers
 * belong to that one pump. The window comes from a shared render target, and a test is skipped
 * where that target is not usable.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/render/WindowInput.h"
#include "tests/screen/RenderTarget.h"

namespace {

using render::test::RenderTarget;

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!target.Usable()) GTEST_SKIP() << target.Problem();
        // SDL's queue is shared by the whole process, so events left from earlier would otherwise
        // be pumped into this test's input.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        size = target.GetWindow().Size();
        // The expected positions are all computed from this one size, which only works while
        // window units and pixels agree.
        ASSERT_EQ(size, target.GetWindow().DrawableSize()) << "a display without scaling";
    }

    // Pumps the pushed events into the input and starts a frame with them.
    bool Pump() {
        const bool open = render::PumpWindowEvents(target.GetWindow(), input);
        input.BeginFrame();
        return open;
    }

    static void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    static void PushFinger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }

    RenderTarget& target = RenderTarget::Get();
    engine::Input input;
    glm::ivec2 size{0};
};

TEST_F(WindowInputTest, TheMouseIsTheFingerWithTheOriginAtTheBottomLeft) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(input.PointerPressed());
    // SDL counts y from the top and the input from the bottom, so 20 becomes size.y - 20.
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, size.y - 20));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 5;
    SDL_PushEvent(&motion);
    Pump();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, size.y - 5));

    PushMouseButton(SDL_MOUSEBUTTONUP, 30, 5);
    Pump();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(WindowInputTest, TouchesAreTheFingerTooAndTheirMouseEchoDoesNotTapAgain) {
    PushFinger(SDL_FINGERDOWN, 0.25f, 0.75f);
    // SDL gives this id to mouse events it makes out of touches. If it were taken as a real click,
    // the pointer would move to (1, size.y - 1).
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID);
    Pump();
    EXPECT_TRUE(input.PointerPressed());
    // Finger coordinates are fractions of the window counted from the top, so y 0.75 lies 0.25 of
    // the height above the bottom.
    EXPECT_EQ(input.PointerPosition(),
              glm::vec2(0.25f * static_cast<float>(size.x), 0.25f * static_cast<float>(size.y)));

    PushFinger(SDL_FINGERUP, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID);
    Pump();
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(size) * 0.5f);
}

TEST_F(WindowInputTest, KeysGoByTheirCodesAndALetterIsItsLowerCaseCharacter) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    Pump();
    EXPECT_TRUE(input.KeyPressed('a'));

    key.key.repeat = 1;  // held down: no second press
    SDL_PushEvent(&key);
    Pump();
    EXPECT_FALSE(input.KeyPressed('a'));
    EXPECT_TRUE(input.KeyHeld('a'));

    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    SDL_PushEvent(&key);
    Pump();
    EXPECT_TRUE(input.KeyReleased('a'));
}

TEST_F(WindowInputTest, AQuitEventClosesTheWindow) {
    EXPECT_TRUE(Pump());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(Pump());
}

}  // namespace
