#include "platform/desktop/main_loop.h"

#include <gmock/gmock.h>

#include "tests/platform/scratch.h"
#include "tools/playtest/headless_device.h"

namespace platform::desktop {
namespace {

using Event = Application::Event;

Window unseenWindow() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  return {"", 400, 240};
}

class MainLoops : public testing::Test {
 protected:
  // Returns how many turns it took.
  int runFor(
      Millis span, const Callback& afterEachTurn = [] {}) {
    bool over = false;
    runtime.stage.clock().after(view.life(), span, [&] { over = true; });
    int turns = 0;
    for (; !over; ++turns) {
      loop.turn();
      afterEachTurn();
    }
    return turns;
  }
  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    loop.turn();
  }
  void sendWindow(Uint8 what) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = what;
    send(event);
  }
  void click(Uint32 mouse, Uint8 button, int x, int y) {
    send({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, button, SDL_PRESSED, 1, 0, x, y}});
    send({.button = {SDL_MOUSEBUTTONUP, 0, 0, mouse, button, SDL_RELEASED, 1, 0, x, y}});
  }
  // The one window, whose number depends on what ran before.
  static SDL_Window* sdlWindow() {
    Uint32 id = 1;
    while (!SDL_GetWindowFromID(id)) ++id;
    return SDL_GetWindowFromID(id);
  }
  static Uint32 lastPixel() {
    const SDL_Surface& surface = *SDL_GetWindowSurface(sdlWindow());
    return static_cast<const Uint32*>(surface.pixels)[surface.w * surface.h - 1] & 0xffffff;
  }

  Scratch scratch;
  ScratchArt art;
  Settings settings{scratch.write("settings.json", "{}")};
  playtest::HeadlessDevice device;
  MemoryDisk disk;
  Log log{std::cout, std::cerr};
  Runtime runtime{art.library, settings, device.on(1), disk, log};
  Clip& view = runtime.stage.root().add(art.draw(R"(
    <rect width="800" height="480" fill="#00f"/>
    <rect data-name="door" x="700" y="380" width="100" height="100" fill="#f00" data-hit="700 380 100 100"/>)"));
  Window window = unseenWindow();
  CurlNetwork network{MainLoop::wake};
  MainLoop loop{runtime, window, network};
};

TEST_F(MainLoops, SleepsWhileStillAndPacesATween) {
  EXPECT_LT(runFor(300), 8);
  view["door"].slideTo({-100, 0}, 300);
  EXPECT_LT(runFor(300), 45);
}

TEST_F(MainLoops, ShowsNoFrameOfAScreenThatIsStillSettingItselfUp) {
  runtime.stage.clock().after(view.life(), 1, [&] { view["door"].visible = false; });
  runFor(50, [] { EXPECT_NE(lastPixel(), 0xff0000); });
  loop.wake();
  loop.turn();
  EXPECT_EQ(lastPixel(), 0x0000ff);
}

TEST_F(MainLoops, TheStageIsStretchedToAResizedWindowForMouseAndFingerAlike) {
  runFor(20);
  SDL_SetWindowSize(sdlWindow(), 1000, 300);
  for (int i = 0; i < 3; ++i) runFor(20);
  EXPECT_EQ(lastPixel(), 0xff0000);

  std::string heard;
  view["door"].on(Pointer::Tap, "note", [&] { heard += "tap "; });
  view["door"].on(Pointer::Out, "note", [&] { heard += "out "; });
  click(0, SDL_BUTTON_LEFT, 870, 290);
  click(0, SDL_BUTTON_RIGHT, 880, 290);
  click(0, SDL_BUTTON_LEFT, 880, 290);
  EXPECT_EQ(heard, "tap ");
  click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 880, 290);
  EXPECT_EQ(heard, "tap tap out ");
}

TEST_F(MainLoops, ReportsTheBackKeyAndFocusOncePerChangeAndQuits) {
  std::vector<Event> heard;
  for (const Event event : {Event::BackKey, Event::Activate, Event::Deactivate})
    runtime.application.on(event, view.life(), [&, event] { heard.push_back(event); });
  for (const Uint8 repeat : {0, 1})
    send({.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, repeat, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}}});
  for (const Uint8 what :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
    sendWindow(what);
  EXPECT_THAT(heard, testing::ElementsAre(Event::BackKey, Event::Deactivate, Event::Activate));
  send({.type = SDL_QUIT});
  EXPECT_TRUE(runtime.application.quitting());
}

}  // namespace
}  // namespace platform::desktop
