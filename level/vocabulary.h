#pragma once

#include <map>
#include <vector>

#include "level/definition.h"

// The phrases that levels share, so that each level says them the same way.
namespace level {

// A door that a tap on its handle opens and shuts, with no animation: frame 2 shows it open.
Drawer door(int number);
// A drawer, cupboard or lid of five frames that a tap on its handle opens and shuts.
Drawer drawer(int number, Actions then = {});

// A scene's picture of something that changes twice in its close-up: frame 2 once `first` is set, and
// frame 3 once `second` is as well.
std::vector<Kind> mirrors(Flag first, Flag second);
// A scene's picture of a holder in its close-up: shut, open once `open` is set, and emptied once the
// pickup is taken.
std::vector<Kind> holderAfar(Flag open, int pickup);
// A close-up's prize as its scene shows it: shut away on frame 1, in sight on 2, and gone on 3.
std::vector<Kind> untilTaken(Flag shown, int pickup);

// A lock that opens where it stands and keeps its prize on its open frame `last`.
Puzzle lockInPlace(Board kind, Condition needs, int number, int last, std::vector<int> removes = {});
// The sockets "s<first>" to "s<last>" of a panel, each filled by the rule that sets its `hit`.
std::vector<AssemblyTarget::Socket> socketRun(int first, int last);
// One rule for each of those sockets, in the order in which an item fills them.
void addSocketRules(std::vector<Rule>& rules, int item, const std::string& at, const std::string& target,
                    int first, int last);

// What a timed level lays over every view, its clock and its score, and the numbers that it stores: the
// seconds played and the score.
Pages timedPages();
std::vector<std::string> timedNumbers();

// A level's map: the scenes "main1" to "main<scenes>", the clues that some of them show, and then the
// close-ups and inspect views.
struct Map {
  int scenes;
  std::map<int, Flags> clues = {};
  std::vector<View> closeUps = {};
};
std::vector<View> mapOf(Map map);

}  // namespace level
