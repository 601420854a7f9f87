/*
 * Runs the SDL display, audio and frame loop on SDL's dummy drivers, and checks the outcome as
 * pixels, widget state, timers and mixer state. The fixture launches an application that fills the
 * stage with green, so a pixel of another colour lies outside the frame or under something the
 * test has added. Events go through the helpers, which step the loop once after each push, so an
 * effect can be checked on the next line. The last test does without the fixture and opens
 * displays of its own.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/display/sdl/FrameLoop.h"
#include "engine/display/sdl/SdlDisplay.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "tests/rig/Rig.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr PixelSize kWindow{180, 320};
constexpr Size kStage{360, 640};
constexpr Colour kGreen{0, 200, 0};

class GreenApplication final : public Application {
public:
    bool launch() override {
        const auto scene = std::make_shared<Scene>();
        stage().setSize(kStage);
        scene->add(std::make_shared<ColourLayer>(kGreen));
        stage().replace(scene);
        return display().open("test", {});
    }
    void enterBackground() override {}
    void enterForeground() override {}
};

// SDL numbers its windows from 1 upwards. The search ends only at a window that exists, so calling
// this before one is open loops for ever.
SDL_Window* onlyWindow() {
    for (std::uint32_t id = 1;; ++id) {
        if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
    }
}

/// The real window code on SDL's drivers that need no device.
class Window : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    void SetUp() override {
        ASSERT_TRUE(runtime.launch(std::make_unique<GreenApplication>()));
        loop.step();
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        loop.step();
    }
    void click(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
        send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
    }
    void press(SDL_Keycode key, std::uint16_t modifiers = 0) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }
    void tell(std::uint8_t windowEvent) { send({.window = {.type = SDL_WINDOWEVENT, .event = windowEvent}}); }

    static SDL_Window* sdlWindow() { return onlyWindow(); }
    static Colour shownAt(int x, int y) {
        const SDL_Surface& surface = *SDL_GetWindowSurface(sdlWindow());
        // The index counts 32-bit pixels and takes the rows to follow each other without padding.
        const std::uint32_t pixel = static_cast<const std::uint32_t*>(surface.pixels)[y * surface.w + x];
        Colour colour;
        SDL_GetRGB(pixel, surface.format, &colour.red, &colour.green, &colour.blue);
        return colour;
    }
    static Node& scene() { return *stage().runningScene(); }

    const std::filesystem::path assets = programFolder() / "assets";
    rig::TemporaryFolder folder;
    rig::WoundClock clock;
    rig::HttpRecorder http;
    rig::JavaRecorder java;
    rig::AnalyticsRecorder analytics;
    SdlDisplay window{{kWindow, assets / "icon.png"}};
    SdlAudio audio;
    // Members are destroyed in reverse order, so the services stand above the runtime that is
    // given them and outlive it.
    Runtime runtime{{clock, window, audio, http, java, analytics, assets, folder.path()}};
    std::vector<bool> backgrounds;
    FrameLoop loop{window, [this](bool inBackground) { backgrounds.push_back(inBackground); }};
};

// A 9:16 frame in a 560x640 window is 360 wide, which leaves 200 columns, 100 on each side. Green
// therefore runs from column 100 to column 459.
TEST_F(Window, AWiderWindowKeepsTheShapeAndTheMouseFollows) {
    SDL_SetWindowSize(sdlWindow(), 560, 640);
    loop.step();
    EXPECT_EQ(window.frameSize(), (PixelSize{360, 640}));
    EXPECT_NE(shownAt(99, 300), kGreen);
    EXPECT_EQ(shownAt(100, 300), kGreen);
    EXPECT_NE(shownAt(460, 300), kGreen);

    // Over the upper-left corner, and reaching beyond the screen.
    int taps = 0;
    scene().add(std::make_shared<Button>("", "", [&] { ++taps; }), {0, kStage.height})->setSize({100, 100});
    scene().add(std::make_shared<ColourLayer>(kWhite, Size{10, 10}), {0, kStage.height - 10});
    click(140, 40);
    EXPECT_EQ(taps, 1);
    // The button is centred on the frame's corner and reaches 50 to each side. Column 90 is 10
    // left of the frame, within the button but off the screen, and column 160 is 60 into the
    // frame, past the button's edge.
    click(90, 40);
    click(160, 40);
    click(140, 40, SDL_BUTTON_RIGHT);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(shownAt(105, 5), kWhite);
}

// The view fills the lower 320 of the stage's 640 units. In the 320-point window that is the half
// below y = 160, so the wheel at 40 misses it and at 280 hits it.
TEST_F(Window, TheWheelScrollsWhatIsUnderTheMouse) {
    const auto view = scene().add(std::make_shared<ScrollView>(Size{360, 320}));
    view->setContentHeight(2000);
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 90, .mouseY = 40}});
    EXPECT_EQ(view->scrolled(), 0);
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 90, .mouseY = 280}});
    EXPECT_GT(view->scrolled(), 0);
}

// The text goes from "画龙" to "画" by one backspace, which removes a whole character and not a byte.
// The plain V adds nothing, as typed text arrives in text events, and the paste loses its line
// break. After Enter neither text nor backspace changes the field.
TEST_F(Window, TheFieldTakesTextBackspaceAndPasteUntilEnter) {
    const auto field =
        scene().add(std::make_shared<TextField>("", LabelStyle{{"fonts/SourceHanSansCN-Normal.ttf", 20}}));
    const SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .text = "画龙"}};
    window.setClipboard("蛇添足\n");
    field->openKeyboard();
    send(typed);
    press(SDLK_BACKSPACE);
    press(SDLK_v);
    press(SDLK_v, KMOD_LCTRL);
    press(SDLK_RETURN);
    send(typed);
    press(SDLK_BACKSPACE);
    EXPECT_EQ(field->text(), "画蛇添足");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Window, NoFrameRunsWhileItIsMinimised) {
    bool fired = false;
    tell(SDL_WINDOWEVENT_HIDDEN);
    timers().after("soon", 0s, [&] { fired = true; });
    tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(fired);
    tell(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(fired);
    // Hiding and then minimising is one stay in the background, so it is reported once.
    EXPECT_THAT(backgrounds, ElementsAre(true, false));
}

TEST_F(Window, MusicPausedByTheGameStaysPausedAfterTheBackground) {
    // Commands are carried out in order, so a volume that has arrived shows that those before it have too.
    auto paused = [this, volume = 0]() mutable {
        // Each call asks for a volume one step above the last, so the value awaited can't be left
        // over from an earlier call. Passing -1 reads the volume without setting it.
        audio.setMusicVolume(static_cast<double>(++volume) / MIX_MAX_VOLUME);
        while (Mix_VolumeMusic(-1) != volume) std::this_thread::sleep_for(1ms);
        return Mix_PausedMusic() != 0;
    };
    audio.playSound(assets / "no such sound.mp3");
    audio.playSound(assets / "sound/onclick.mp3");
    audio.loopMusic(assets / "sound/background.mp3");
    EXPECT_FALSE(paused());
    EXPECT_TRUE(Mix_PlayingMusic());

    audio.setSuspended(true);
    EXPECT_TRUE(paused());
    // The game's pause falls within the suspension, and ending the suspension must not lift it.
    audio.pauseMusic();
    audio.setSuspended(false);
    EXPECT_TRUE(paused());
    audio.resumeMusic();
    EXPECT_FALSE(paused());
}

// A window within the range is filled whole, as 540x1080 is. A wider one keeps its height at 9:16:
// 540 * 9 / 16 = 303.75, rounded to 304. A narrower one keeps its width at 9:20: 300 * 20 / 9 =
// 666.7, rounded to 667.
TEST(WindowShape, TheWindowTakesItsSizeAndTheFrameTheNearestShapeOfTheRange) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    constexpr ShapeRange kRange{{9, 16}, {9, 20}};
    const struct {
        PixelSize window, frame;
    } cases[] = {{{960, 540}, {304, 540}}, {{800, 800}, {450, 800}},   {{600, 800}, {450, 800}},
                 {{540, 960}, {540, 960}}, {{540, 1080}, {540, 1080}}, {{300, 900}, {300, 667}}};
    for (const auto& [size, frame] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        // The display lives for one pass, and onlyWindow() relies on its window going with it,
        // since the lowest id is found first.
        SdlDisplay display{{size, programFolder() / "assets/icon.png", kRange}};
        ASSERT_TRUE(display.open("test", {}));
        EXPECT_EQ(display.frameSize(), frame);
        const SDL_Surface& surface = *SDL_GetWindowSurface(onlyWindow());
        EXPECT_EQ((PixelSize{surface.w, surface.h}), size);
    }
}

}  // namespace
}  // namespace engine
