#include "tools/playtest/bench.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <thread>

#include "app/game_files.h"
#include "platform/desktop/main_loop.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/process_meter.h"
#include "tools/playtest/script.h"
#include "tools/playtest/temporary_folder.h"

namespace playtest {
namespace {

namespace desktop = platform::desktop;
using namespace std::chrono_literals;

constexpr auto pauseInView = 300ms;
constexpr platform::Millis frameTime = 16;
constexpr int levelLoads = 100;
// A scene's ways out take a few hundred ms to draw ahead, and the workers give their fonts back 1.2 s later.
constexpr auto lookAheadSettles = 3000ms;

double millisTaken(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Series {
  double goal;
  std::vector<std::pair<double, std::string>> samples = {};  // each with where it was taken

  double percentile(std::size_t percent) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[(samples.size() * percent + 99) / 100 - 1].first;
  }
};

class Bench {
 public:
  Bench(platform::ArtLibrary& art, std::ostream& out)
      : out_(out), playthrough_(art, {.saves = saves_.path()}) {}

  void start() {
    std::ofstream(saves_.path() / "room1.json") << R"({"coinPoint":100000})";
    playthrough_.start();
    show();
    row("start to the first frame", millisSinceLaunch(), "ms", "250");
    animate();
  }

  // A step that a wait follows is not played to rest: what a peek shows is taken during the wait.
  void play(const level::Definition& level) {
    open(level.number);
    const std::vector<std::string> lines = solutionOf(level);
    for (std::size_t at = 0; at < lines.size(); ++at) {
      std::istringstream words(lines[at]);
      std::string command;
      words >> command;
      const bool waitFollows = at + 1 < lines.size() && lines[at + 1].starts_with("wait ");
      if (command == "drag") {
        std::string from;
        std::string to;
        words >> from >> to;
        drag(from, to);
      } else if (command == "taps") {
        for (std::string name; words >> name && name[0] != '#';) step("tap " + name);
      } else if (command == "wait") {
        platform::Millis span = 0;
        words >> span;
        animateFor(span);
      } else if (command != "enter") {
        step(lines[at], !waitFollows);
      }
    }
  }

  void reportWaits(bool verbose) {
    row("tile tapped to the title page, at worst", titles_.percentile(100), "ms", "100");
    row("tap to the next view, 95th percentile", views_.percentile(95), "ms", "33");
    row("tap to the next view, at worst", views_.percentile(100), "ms", "150");
    row("a frame of an animation, 95th percentile", frames_.percentile(95), "ms", "16");
    row("a frame of a drag, 95th percentile", drags_.percentile(95), "ms", "16");
    row("a frame of a drag, at worst", drags_.percentile(100), "ms", "33");
    if (!zooms_.samples.empty())
      row("a frame of a zoom in or out, at worst", zooms_.percentile(100), "ms", "33");
    row("resident memory, at its peak", peakResidentMebibytes(), "MiB", "120");
    if (!verbose) return;
    for (const Series* series : {&titles_, &views_, &frames_, &drags_, &zooms_}) {
      for (const auto& [millis, where] : series->samples) {
        if (millis > series->goal)
          out_ << "  over " << series->goal << " ms: " << millis << " ms in " << where << '\n';
      }
    }
  }

  // The first round of loads fills the caches, and the growth after it is what counts. Each figure is
  // read once the painter's workers have drawn ahead what the room showed and gone idle: a picture half
  // drawn at the moment of reading would swing the figure by up to a screen either way, and the fonts
  // that a worker keeps by a few MiB. What the allocator holds free is handed back first, since each
  // thread's heap keeps up to a few MiB of it, more or less as its last pictures happened to fall.
  void reload(const std::vector<level::Definition>& levels) {
    const auto settled = [] {
      std::this_thread::sleep_for(lookAheadSettles);
#ifdef __GLIBC__
      malloc_trim(0);
#endif
      return residentMebibytes();
    };
    double before = 0;
    for (int load = 0; load < 2 * levelLoads; ++load) {
      if (load == levelLoads) before = settled();
      enterLevel(playthrough_, levels[load % levels.size()].number);
      show();
      playthrough_.finger().taps({"play_btn"});
      show();
    }
    row("growth over 100 level loads", settled() - before, "MiB", "0");
  }

  // The game's own loop on real time. Without a display SDL polls instead of sleeping, which shows here.
  void standStill() {
    painter_.reset();
    desktop::CurlNetwork network(desktop::MainLoop::wake);
    desktop::MainLoop loop(playthrough_.runtime(), window_, network);
    const auto stand = [&](platform::Millis span) {
      const platform::Owner watch;
      bool over = false;
      playthrough_.runtime().stage.clock().after(watch, span, [&over] { over = true; });
      while (!over) loop.turn();
    };
    stand(2000);
    const double before = processorMillis();
    const double passed = millisTaken([&] { stand(5000); });
    row(std::string("a still room, on SDL's ") + SDL_GetCurrentVideoDriver() + " driver",
        100 * (processorMillis() - before) / passed, "% of a core", "1");
  }

  void solveUnseen(const std::vector<level::Definition>& levels) {
    double worst = 0;
    for (const level::Definition& level : levels) {
      worst = std::max(worst, millisTaken([&] {
                         platform::ArtLibrary unread(app::gameFiles());
                         Playthrough playthrough(unread);
                         playthrough.start();
                         for (const std::string& line : solutionOf(level))
                           obey(playthrough, line, playthrough.traces);
                       }));
    }
    row("a solution without drawing, at worst", worst, "ms", "200");
  }

 private:
  void row(const std::string& figure, double value, std::string_view unit, std::string_view goal) {
    out_ << std::left << std::setw(44) << figure << std::right << std::fixed << std::setprecision(1)
         << std::setw(7) << value << ' ' << std::left << std::setw(12) << unit << "goal " << goal
         << std::endl;
  }

  // On a real disk, since each frame waits for what it shows to be saved.
  bool show() {
    const bool shown = painter_->show(playthrough_.runtime().stage, false,
                                      [this] { playthrough_.runtime().saves.awaitWritten(); });
    painter_->lookAhead(playthrough_.runtime().stage);
    return shown;
  }

  std::string where() {
    const level::GameClip* game = playthrough_.game().level();
    if (!game) return "the shell " + std::string(playthrough_.game().screen());
    return game->definition().folder() + ' ' + std::string(game->clip().label());
  }

  // Times a change up to its picture, with the short delays that set a screen up.
  void measure(const std::function<void()>& change, Series& onArrival) {
    const std::string before = where();
    const std::optional<Camera> camera = cameraNow();
    bool drew = false;
    const double millis = millisTaken([&] {
      change();
      playthrough_.runtime().advance(1);
      drew = show();
    });
    if (where() == before) {
      if (drew) frames_.samples.emplace_back(millis, where());
      // A frame of the camera's own move: a dial turned or a save awaited in an enlarged scene is not.
      if (drew && camera && cameraNow() != camera) zooms_.samples.emplace_back(millis, where());
      return;
    }
    onArrival.samples.emplace_back(millis, where());
    std::this_thread::sleep_for(pauseInView);
  }

  // Where the picture of a zooming scene stands, if one is on show.
  struct Camera {
    platform::Point at;
    double scale;
    bool operator==(const Camera&) const = default;
  };
  std::optional<Camera> cameraNow() {
    const level::GameClip* game = playthrough_.game().level();
    const level::View* view = game ? game->view() : nullptr;
    if (!view) return std::nullopt;
    const level::PlacedClip* placed = game->definition().camera(view->label);
    const platform::Clip* scene = placed ? game->clip().find(placed->name) : nullptr;
    const platform::Clip* picture = scene ? scene->child("baseImage") : nullptr;
    if (!picture) return std::nullopt;
    return Camera{picture->position(), picture->scale};
  }

  // At the pace of a display, since drawing ahead goes on between the frames.
  void animate() {
    while (playthrough_.runtime().stage.busy(1000)) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(frameTime);
      measure([this] { playthrough_.runtime().advance(frameTime - 1); }, views_);
      std::this_thread::sleep_until(next);
    }
  }

  // Frames at a display's pace for a span of the game's time, as a player waits.
  void animateFor(platform::Millis span) {
    for (platform::Millis passed = 0; passed < span; passed += frameTime) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(frameTime);
      measure([&] { playthrough_.runtime().advance(std::min(frameTime, span - passed)); }, views_);
      std::this_thread::sleep_until(next);
    }
  }

  void step(const std::string& line, bool toRest = true) {
    measure([&] { obey(playthrough_, line, playthrough_.traces); }, views_);
    if (toRest) animate();
  }

  // Each move of the copy up to its picture, as the finger goes at a display's pace.
  void drag(const std::string& from, const std::string& to) {
    platform::Runtime& runtime = playthrough_.runtime();
    const Finger::Stroke stroke = playthrough_.finger().stroke(from, to);
    runtime.pointerDown(stroke.start);
    for (const platform::Point point : stroke.moves) {
      const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(frameTime);
      drags_.samples.emplace_back(millisTaken([&] {
                                    runtime.advance(frameTime - 1);
                                    runtime.pointerMove(point);
                                    runtime.advance(1);
                                    show();
                                  }),
                                  where());
      std::this_thread::sleep_until(next);
    }
    step("up " + std::to_string(stroke.end.x) + ' ' + std::to_string(stroke.end.y));
  }

  void open(int level) {
    const std::string tile = showTile(playthrough_, level);
    show();
    std::this_thread::sleep_for(pauseInView);
    measure([&] { playthrough_.finger().tap(tile); }, titles_);
    animate();
    if (playthrough_.finger().canTap("interstitial")) step("tap interstitial");
  }

  std::ostream& out_;
  desktop::Window window_{"Brindlecove bench", 1280, 768};
  TemporaryFolder saves_;
  Playthrough playthrough_;
  std::optional<desktop::WindowPainter> painter_{std::in_place, window_};
  Series titles_{100};
  Series views_{33};
  Series frames_{16};
  Series drags_{16};
  Series zooms_{33};
};

}  // namespace

void bench(platform::ArtLibrary& art, const std::vector<level::Definition>& levels, bool verbose,
           std::ostream& out) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  Bench bench(art, out);
  bench.start();
  for (const level::Definition& level : levels) bench.play(level);
  bench.reportWaits(verbose);
  bench.reload(levels);
  bench.standStill();
  bench.solveUnseen(levels);
}

}  // namespace playtest
