/*
 * Drives the real main loop turn by turn on SDL's dummy video driver, with a headless device and a
 * disk in memory. Tests push SDL events into the queue or let time pass on the stage's clock, then
 * look at the window's pixels and at what the handlers heard. The picture has a differently
 * coloured thing in two opposite corners, so a few pixels tell where the stage lies and which
 * state of it was shown.
 */
#include "platform/desktop/main_loop.h"

#include <gmock/gmock.h>

#include "tests/platform/scratch.h"
#include "tools/playtest/headless_device.h"

namespace platform::desktop {
namespace {

using Event = Application::Event;

// The driver must be chosen before SDL starts its video, hence before the window is made.
Window unseenWindow() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Half the size of the 800 x 480 picture, so the lamp covers 50 x 50 pixels here.
  return {"", 400, 240};
}

class MainLoops : public testing::Test {
 protected:
  // Returns how many turns it took.
  int runFor(
      Millis span, const Callback& afterEachTurn = [] {}) {
    bool over = false;
    // The timer writes to a local variable, which is sound because the loop below does not leave
    // before it has fired.
    runtime.stage.clock().after(view.life(), span, [&] { over = true; });
    int turns = 0;
    for (; !over; ++turns) {
      loop.turn();
      afterEachTurn();
    }
    return turns;
  }
  void send(SDL_Event event) {
    // SDL copies the event into its queue, and the turn that follows takes it out.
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
  static Uint32 pixel(int x, int y) {
    const SDL_Surface& surface = *SDL_GetWindowSurface(sdlWindow());
    // The pitch counts bytes and a pixel has four, hence the division. The mask drops the top
    // byte, which holds no colour.
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xffffff;
  }
  // The bottom right corner, where the door is as long as it is visible.
  static Uint32 lastPixel() {
    const SDL_Surface& surface = *SDL_GetWindowSurface(sdlWindow());
    return pixel(surface.w - 1, surface.h - 1);
  }

  Scratch scratch;
  ScratchArt art;
  Settings settings{scratch.write("settings.json", "{}")};
  playtest::HeadlessDevice device;
  // Tells when a frame waits for it.
  struct WatchedDisk : MemoryDisk {
    // Waits for nothing itself; it only lets a test look at the disk at the moment when a frame
    // would wait.
    void awaitReplaced() override {
      if (awaited) awaited();
    }
    Callback awaited;
  } disk;
  Log log{std::cout, std::cerr};
  Runtime runtime{art.library, settings, device.on(1), disk, log};
  // Blue ground, a green lamp at the top left and a red door at the bottom right, each reaching
  // into its corner.
  Clip& view = runtime.stage.root().add(art.draw(R"(
    <rect width="800" height="480" fill="#00f"/>
    <rect data-name="lamp" width="100" height="100" fill="#0f0" data-hit="0 0 100 100"/>
    <rect data-name="door" x="700" y="380" width="100" height="100" fill="#f00" data-hit="700 380 100 100"/>)"));
  Window window = unseenWindow();
  CurlNetwork network{MainLoop::wake};
  // Reaches three stage widths to either side and three stage heights above and below, enough to
  // fill the margins of the windows tried here.
  MainLoop loop{runtime, window, network, art.draw(R"(
    <rect x="-2400" y="-1440" width="2400" height="3360" fill="#f0f"/>
    <rect y="-1440" width="3200" height="3360" fill="#ff0"/>)")};
};

// Few turns in 300 ms show that the loop sleeps rather than spins. The tween may take more, but
// under 45 turns means about 7 ms or longer for each on average.
TEST_F(MainLoops, SleepsWhileStillAndPacesATween) {
  EXPECT_LT(runFor(300), 8);
  view["door"].slideTo({-100, 0}, 300);
  EXPECT_LT(runFor(300), 45);
}

TEST_F(MainLoops, ShowsNoFrameOfAScreenThatIsStillSettingItselfUp) {
  // Stands for a screen that hides something just after it appears. Red in the last pixel at any
  // turn would mean that the door had been shown first.
  runtime.stage.clock().after(view.life(), 1, [&] { view["door"].visible = false; });
  runFor(50, [] { EXPECT_NE(lastPixel(), 0xff0000); });
  // With the wake pending, the next turn need not sleep until something happens.
  loop.wake();
  loop.turn();
  EXPECT_EQ(lastPixel(), 0x0000ff);
}

// The surround is magenta left of the stage and yellow elsewhere, so a margin shows which part of it lies
// there.
TEST_F(MainLoops, FitsTheStageToAnyWindowWithTheSurroundAroundItAndTheMouseAndFingerFollow) {
  constexpr Uint32 leftOfStage = 0xff00ff;
  constexpr Uint32 elsewhere = 0xffff00;
  std::string heard;
  for (const char* name : {"lamp", "door"}) {
    view[name].on(Pointer::Tap, "note", [&, name] { heard += std::string(name) + ' '; });
    view[name].on(Pointer::Out, "note", [&, name] { heard += std::string(name) + "-out "; });
  }
  // The smaller of the two scales decides. At 1000 x 300 they are 1.25 and 0.625, so the stage is
  // 500 x 300 with 250 left over on each side. At 300 x 600 the scale is 0.375, giving 300 x 180
  // with 210 above and below. At 1005 x 600 an exact fit would leave only 5 columns, and the stage
  // is stretched over them.
  struct Shape {
    int width, height;
    SDL_Rect stage;  // where it lands
  };
  // Wide, tall, and so nearly the stage's shape that it is filled.
  for (const Shape& shape : {Shape{1000, 300, {250, 0, 500, 300}}, Shape{300, 600, {0, 210, 300, 180}},
                             Shape{1005, 600, {0, 0, 1005, 600}}}) {
    SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
    SDL_SetWindowSize(sdlWindow(), shape.width, shape.height);
    for (int i = 0; i < 3; ++i) runFor(20);
    const SDL_Rect& in = shape.stage;
    // The last column and row inside the stage, so one more step lands in the margin.
    const int right = in.x + in.w - 1;
    const int bottom = in.y + in.h - 1;
    // False for the third shape alone, which has no margin to click in.
    const bool margins = in.w < shape.width || in.h < shape.height;
    EXPECT_EQ(pixel(in.x, in.y), 0x00ff00u);
    EXPECT_EQ(pixel(right, bottom), 0xff0000u);
    if (in.x > 0) {
      EXPECT_EQ(pixel(in.x - 1, in.y), leftOfStage);
    }
    if (right + 1 < shape.width) {
      EXPECT_EQ(pixel(right + 1, bottom), elsewhere);
    }
    if (in.y > 0) {
      EXPECT_EQ(pixel(in.x, in.y - 1), elsewhere);
    }
    if (bottom + 1 < shape.height) {
      EXPECT_EQ(pixel(right, bottom + 1), elsewhere);
    }

    heard.clear();
    click(0, SDL_BUTTON_LEFT, in.x, in.y);
    click(0, SDL_BUTTON_LEFT, right, bottom);
    // The right button must add nothing to what is heard.
    click(0, SDL_BUTTON_RIGHT, right, bottom);
    if (margins) {
      // Just outside the stage's top left corner and in the window's far corner. The first takes
      // the pointer off the door, heard as door-out; the second finds nothing to leave.
      click(0, SDL_BUTTON_LEFT, std::max(in.x - 1, 0), std::max(in.y - 1, 0));
      click(0, SDL_BUTTON_LEFT, shape.width - 1, shape.height - 1);
    }
    // SDL marks mouse events made from touches with this number. A lifted finger is over nothing,
    // so the tap is followed by door-out, whereas the mouse stays over the door after its click.
    click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, right, bottom);
    EXPECT_EQ(heard,
              margins ? "lamp lamp-out door door-out door door-out " : "lamp lamp-out door door door-out ");
  }
}

// So that a kill loses nothing that was shown. A frame that shows nothing new waits for nothing.
TEST_F(MainLoops, AFrameThatShowsAChangeWaitsForWhatWasSavedBeforeIt) {
  SaveStore& store = runtime.saves.open("room1");
  // Saves and changes the picture in one go, so the next frame has both something to show and
  // something to wait for.
  view["lamp"].on(Pointer::Tap, "save", [&] {
    store.set("lit", true);
    view["lamp"].visible = false;
  });
  std::vector<std::string> savedAtEachWait;
  // Notes what the save file holds at each wait, which shows whether the write came first.
  disk.awaited = [&] { savedAtEachWait.push_back(disk.files["room1.json"]); };
  runFor(20);
  // The opening frames showed something new and may have waited; only what follows counts.
  savedAtEachWait.clear();
  runFor(100);
  EXPECT_THAT(savedAtEachWait, testing::IsEmpty());
  click(0, SDL_BUTTON_LEFT, 10, 10);
  runFor(20);
  // Exactly one wait, with the new value already in the file.
  EXPECT_THAT(savedAtEachWait, testing::ElementsAre("{\"lit\":true}\n"));
  EXPECT_EQ(pixel(10, 10), 0x0000ffu) << "the lamp is gone";
}

// The button may come up where the window cannot hear it, or the window lose its focus while it is down:
// the press is then lost, heard as the pointer leaving, and its release makes no tap.
TEST_F(MainLoops, APressThatTheWindowLosesEndsAsThePointerLeaving) {
  int leaves = 0;
  std::string taps;
  runtime.stage.root().on(Pointer::Leave, "note", view.life(), [&](const PointerEvent&) { ++leaves; });
  view["lamp"].on(Pointer::Tap, "note", [&] { taps += "lamp "; });
  // A motion event says which buttons are down. Zero while a press is under way tells the loop
  // that the release went unheard.
  const auto move = [&](Uint32 buttons) {
    send({.motion = {SDL_MOUSEMOTION, 0, 0, 0, buttons, 12, 12, 2, 2}});
  };
  const auto press = [&](Uint8 state) {
    send({.button = {state == SDL_PRESSED ? Uint32{SDL_MOUSEBUTTONDOWN} : Uint32{SDL_MOUSEBUTTONUP}, 0, 0, 0,
                     SDL_BUTTON_LEFT, state, 1, 0, 10, 10}});
  };
  // What happens between press and release, and what should then be heard.
  struct Case {
    const char* what;
    std::function<void()> between;
    int leaves;
    const char* taps;
  };
  const Case cases[] = {
      {"held while it moves", [&] { move(SDL_BUTTON_LMASK); }, 0, "lamp "},
      {"up unheard, then a move", [&] { move(0); }, 1, ""},
      {"focus lost", [&] { sendWindow(SDL_WINDOWEVENT_FOCUS_LOST); }, 1, ""},
  };
  for (const Case& lost : cases) {
    leaves = 0;
    taps.clear();
    press(SDL_PRESSED);
    lost.between();
    // Sent in every case: after a lost press, this late release must not count as a tap.
    press(SDL_RELEASED);
    EXPECT_EQ(leaves, lost.leaves) << lost.what;
    EXPECT_EQ(taps, lost.taps) << lost.what;
    // Gives the focus back, so that the next case starts as the first did.
    sendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  leaves = 0;
  // The same two events without a press must not be taken for a lost one.
  move(0);
  sendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(leaves, 0) << "with no press under way";
}

TEST_F(MainLoops, ReportsTheBackKeyAndFocusOncePerChangeAndQuits) {
  std::vector<Event> heard;
  for (const Event event : {Event::BackKey, Event::Activate, Event::Deactivate})
    runtime.application.on(event, view.life(), [&, event] { heard.push_back(event); });
  // The second key event is the repeat of a key held down, which is not a new press of Back.
  for (const Uint8 repeat : {0, 1})
    send({.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, repeat, 0, 0, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0}}});
  // The application counts as active from the start, so the first gain changes nothing and is not
  // reported.
  for (const Uint8 what :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED})
    sendWindow(what);
  EXPECT_THAT(heard, testing::ElementsAre(Event::BackKey, Event::Deactivate, Event::Activate));
  send({.type = SDL_QUIT});
  EXPECT_TRUE(runtime.application.quitting());
}

}  // namespace
}  // namespace platform::desktop
