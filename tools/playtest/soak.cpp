/*
 * Plays a level at random and then demands that it can still be won. One Soak holds a playthrough,
 * a solver that picks sensible moves and an auditor that looks at the open level after a line has
 * been played. A run goes through a random length of the known solution, a stretch of fidgeting,
 * and finish, where the solver alone has to reach the end. Lines of play pass through perform,
 * which records them, so a failed run returns its script as well.
 */
#include "tools/playtest/soak.h"

#include <algorithm>
#include <iterator>
#include <random>

#include "tools/playtest/auditor.h"
#include "tools/playtest/script.h"
#include "tools/playtest/solver.h"

namespace playtest {
namespace {

class Soak {
 public:
  Soak(platform::ArtLibrary& art, const level::Definition& definition, unsigned seed)
      : definition_(definition),
        playthrough_(art),
        solver_(playthrough_, definition),
        auditor_(definition),
        random_(seed) {}

  SoakRun run() {
    try {
      playthrough_.start();
      const std::vector<std::string> solution = solutionOf(definition_);
      // Half of the runs are restless from the very start.
      const int lines = below(2) * below(static_cast<int>(solution.size()));
      for (int line = 0; line < lines && !won(); ++line) perform(solution[line]);
      for (int turns = 100 + below(1500); turns > 0 && !won(); --turns) fidget();
      finish();
    } catch (const std::exception& error) {
      run_.failure = error.what();
    }
    return run_;
  }

 private:
  // The engine's own numbers, unlike a distribution's, are the same in every standard library.
  int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
  bool won() const { return playthrough_.traces.view().find("level is Completed") != std::string_view::npos; }

  void perform(const std::string& line) {
    // Recorded before it is played, so that a line that throws is the last one in the script.
    run_.script.push_back(line);
    obey(playthrough_, line, playthrough_.traces);
    // The restart is a line of its own, so it gets into the script too, and the audit is left to
    // that inner call.
    if (playthrough_.runtime().application.quitting()) return perform("restart");
    if (level::GameClip* game = playthrough_.game().level(); game && !won()) auditor_.audit(*game);
  }

  void settle() {
    perform("settle");
    const level::GameClip* game = playthrough_.game().level();
    if (game && !game->clip().takesInput) throw Failure("input has not come back");
  }

  // In haste a move may come too early to be possible.
  void attempt(const std::string& line) {
    if (line.starts_with("tap ") && !playthrough_.finger().canTap(line.substr(4))) return;
    if ((line.starts_with("select ") || line.starts_with("drag ")) &&
        !playthrough_.finger().canTap("downbtn"))
      return;
    // A sliver of a part at the edge of an enlarged view can be touched, but not dropped onto.
    if (line.starts_with("drag ") && !playthrough_.finger().canAim(line.substr(line.rfind(' ') + 1))) return;
    perform(line);
  }

  void pause() { perform("wait " + std::to_string(below(2) == 0 ? below(70) : below(700))); }

  std::string anywhere() { return std::to_string(below(800)) + ' ' + std::to_string(below(480)); }

  void tapAnything() {
    const std::vector<std::string> names = playthrough_.finger().tappable();
    if (names.empty()) return;
    const std::string& name = names[below(static_cast<int>(names.size()))];
    // below(3) / 2 is 0, 0 or 1, so one time in three the part is tapped twice.
    for (int taps = 1 + below(3) / 2; taps > 0; --taps) {
      attempt("tap " + name);
      if (below(2) == 0) pause();
    }
  }

  // A slot of the page shown, whatever it holds, onto anything, or lost on the way.
  void dragAnything() {
    std::vector<std::string> names = playthrough_.finger().tappable();
    std::vector<std::string> slots;
    std::ranges::copy_if(names, std::back_inserter(slots),
                         [](const std::string& name) { return name.starts_with("pos"); });
    if (slots.empty() || names.empty()) return;
    const std::string& slot = slots[below(static_cast<int>(slots.size()))];
    // Two times in three a plain drag. Otherwise the finger goes down on the slot, strays over up
    // to three places and is then lifted anywhere or cancelled.
    if (below(3) != 0) return attempt("drag " + slot + ' ' + names[below(static_cast<int>(names.size()))]);
    const platform::Point start = playthrough_.finger().locate(slot);
    perform("down " + std::to_string(start.x) + ' ' + std::to_string(start.y));
    for (int moves = below(4); moves > 0; --moves) perform("move " + anywhere());
    pause();
    perform(below(2) == 0 ? "cancel" : "up " + anywhere());
  }

  void hurryOn() {
    if (!playthrough_.game().level()) settle();
    if (won()) return;
    for (const std::string& move : solver_.next()) attempt(move);
    pause();
  }

  void fidget() {
    // Of the 200 throws in a level, 106 (14 to 119) follow the solver, 45 tap and 15 drag. Outside
    // a level, whatever is 14 or more goes to the solver.
    const int dice = below(200);
    const level::GameClip* game = playthrough_.game().level();
    // A stray tap elsewhere would start another level, or this one afresh.
    const bool inLevel = game && game->clip().label() != level::titlePage;
    if (dice < 2) return perform("restart");
    if (dice < 4) return perform("back");
    if (dice < 14) return settle();
    if (dice < 120 || !inLevel) return hurryOn();
    if (dice < 165) return tapAnything();
    if (dice < 180) return dragAnything();
    if (dice < 190) return perform("click " + anywhere());
    perform("down " + anywhere());
    pause();
    perform("up " + anywhere());
  }

  void finish() {
    // Rounds without progress are tolerated, since the solver may have to walk through several
    // views before it finds something to do. With 10 views, 400 such rounds in a row are allowed
    // and the 401st throws; any progress sets the count back to 0.
    const int patience = 40 * static_cast<int>(definition_.views.size());
    int fruitless = 0;
    settle();
    while (!won()) {
      const std::size_t before = auditor_.progress();
      const Solver::Moves moves = solver_.next();
      if (moves.empty()) throw Failure("there is nothing to tap");
      for (const std::string& move : moves) attempt(move);
      settle();
      fruitless = auditor_.progress() > before ? 0 : fruitless + 1;
      if (fruitless > patience) throw Failure("a dead end: nothing gets the player any further");
    }
  }

  const level::Definition& definition_;
  // solver_ keeps a reference to this member, so a Soak must not be copied or moved.
  Playthrough playthrough_;
  Solver solver_;
  Auditor auditor_;
  // One seed gives one sequence of draws, so adding or removing a call of below shifts the draws
  // behind all later choices.
  std::mt19937 random_;
  SoakRun run_;
};

}  // namespace

SoakRun soak(platform::ArtLibrary& art, const level::Definition& definition, unsigned seed) {
  return Soak(art, definition, seed).run();
}

}  // namespace playtest
