/*
 * Builds drawers, reveals, views, sockets and rules from a few numbers and flags, and leaves the
 * rest to their defaults. The helpers that return several kinds put them in the order in which a
 * clip plays them.
 */
#include "level/vocabulary.h"

#include <iterator>

namespace level {

Drawer door(int number) {
  return {.flag = opened(number), .form = Drawer::Form::Flip, .last = 2};
}

Drawer drawer(int number, Actions then) {
  return {.flag = opened(number), .form = Drawer::Form::Flip, .then = std::move(then)};
}

std::vector<Kind> mirrors(Flag first, Flag second) {
  return {Reveal{.watches = {std::move(first)}}, Reveal{.watches = {std::move(second)}, .last = 3}};
}

std::vector<Kind> holderAfar(Flag open, int pickup) {
  // If `open` is cleared again, the first reveal fails and the picture shows shut, even after the
  // pickup is taken.
  return mirrors(std::move(open), taken(pickup));
}

std::vector<Kind> untilTaken(Flag shown, int pickup) {
  return {Reveal{.watches = {shown}}, Reveal{.watches = {shown, taken(pickup)}, .last = 3}};
}

std::vector<View> mapOf(Map map) {
  std::vector<View> views;
  // Scenes come first, from 1 up; with clues for 7 alone, only "main7" sets flags.
  for (int scene = 1; scene <= map.scenes; ++scene) {
    const std::string label = "main" + std::to_string(scene);
    const auto clues = map.clues.find(scene);
    views.push_back({.label = label, .sets = clues == map.clues.end() ? Flags{} : clues->second});
  }
  std::ranges::move(map.closeUps, std::back_inserter(views));
  return views;
}

Puzzle lockInPlace(Board kind, Condition needs, int number, int last, std::vector<int> removes) {
  return {.kind = std::move(kind),
          .needs = std::move(needs),
          .sets = solved(number),
          .removes = std::move(removes),
          .last = last};
}

Pages timedPages() {
  return {.panels = {{"clock", LevelClock::art}, {"score", ScorePanel::art}}};
}

std::vector<std::string> timedNumbers() {
  return {"timeCount", "gameScore"};
}

std::vector<AssemblyTarget::Socket> socketRun(int first, int last) {
  std::vector<AssemblyTarget::Socket> all;
  for (int socket = first; socket <= last; ++socket)
    all.push_back({"s" + std::to_string(socket), hit(socket)});
  return all;
}

// Needs the same range as socketRun: 1 to 3 gives s1 to s3 there, and rules for hit(1) to hit(3)
// here. A `first` above `last` adds nothing.
void addSocketRules(std::vector<Rule>& rules, int item, const std::string& at, const std::string& target,
                    int first, int last) {
  for (int socket = first; socket <= last; ++socket)
    rules.push_back({.item = item, .at = at, .target = target, .sets = hit(socket)});
}

}  // namespace level
