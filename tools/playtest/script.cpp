/*
 * Turns lines of text into actions on a Playthrough. obey cuts off a comment, splits the rest into
 * words, finds the first in the command table, checks the number of arguments and runs the command
 * with a Call that carries all it needs. Trouble is reported by throwing, and runScript puts the
 * line's number before the message. solutionOf only reads a level's lines; obeying them is left to
 * the caller.
 */
#include "tools/playtest/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/game_files.h"
#include "tools/playtest/enter.h"

namespace playtest {
namespace {

// Holds references to the playthrough and the output, so it must not outlive the command it is
// made for. Words are indexed without a check, which relies on Command::accepts having passed
// first.
struct Call {
  Playthrough& playthrough;
  std::vector<std::string> words;  // after the command
  std::ostream& out;

  double number(std::size_t index) const {
    const std::string& word = words[index];
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" fails. The limit is written as a negation because
    // NaN fails every comparison and so is refused too; it also keeps values within what whole can
    // cast to int.
    if (error != std::errc{} || end != word.data() + word.size() || !(std::abs(value) <= 1e9)) {
      throw Failure('"' + word + "\" is not a number");
    }
    return value;
  }
  // Drops a fraction, so "2.7" gives 2.
  int whole(std::size_t index) const {
    if (number(index) < 0) throw Failure('"' + words[index] + "\" is negative");
    return static_cast<int>(number(index));
  }
  platform::Point point() const { return {number(0), number(1)}; }
  platform::Runtime& runtime() const { return playthrough.runtime(); }
};

struct Command {
  std::string_view name;
  std::string_view arguments;  // one word each; "..." takes any number more
  void (*run)(const Call&);

  // Counts the words of the usage text by its spaces: "FROM TO" has one space and wants exactly 2,
  // "NAME..." wants 1 or more.
  bool accepts(std::size_t given) const {
    const auto wanted =
        static_cast<std::size_t>(arguments.empty() ? 0 : 1 + std::ranges::count(arguments, ' '));
    return given == wanted || (given > wanted && arguments.ends_with("..."));
  }
};

void select(const Call& call) {
  level::GameClip* game = call.playthrough.game().level();
  // With no level open the slot is 0 as well, so that case ends in the same message as a missing
  // item.
  const int slot = game ? game->inventory().getspace(call.whole(0)) : 0;
  if (slot == 0) throw Failure("item " + call.words[0] + " is not in the inventory");
  call.playthrough.finger().touchSlot(slot);
}

void expect(const Call& call) {
  // Compares text with text, as things stand at this moment. Numbers match as they are printed,
  // and with no level open the label matches the word null.
  const std::string value = call.playthrough.state(call.words[0]);
  if (value != call.words[1]) throw Failure(call.words[0] + " is " + value + ", not " + call.words[1]);
}

// The usage text also sets how many words a command accepts, so changing it changes what obey lets
// through.
constexpr Command commands[] = {
    {"tap", "NAME", [](const Call& c) { c.playthrough.finger().tap(c.words[0]); }},
    {"taps", "NAME...", [](const Call& c) { c.playthrough.finger().taps(c.words); }},
    {"select", "ITEM", select},
    {"drag", "FROM TO", [](const Call& c) { c.playthrough.finger().drag(c.words[0], c.words[1]); }},
    {"click", "X Y", [](const Call& c) { c.playthrough.finger().click(c.point()); }},
    {"down", "X Y", [](const Call& c) { c.playthrough.finger().down(c.point()); }},
    {"move", "X Y", [](const Call& c) { c.playthrough.finger().move(c.point()); }},
    {"up", "X Y", [](const Call& c) { c.playthrough.finger().up(c.point()); }},
    {"cancel", "", [](const Call& c) { c.runtime().pointerCancel(); }},
    {"back", "", [](const Call& c) { c.playthrough.finger().back(); }},
    {"wait", "MS", [](const Call& c) { c.runtime().advance(c.whole(0)); }},
    {"settle", "", [](const Call& c) { c.playthrough.finger().settle(); }},
    {"enter", "LEVEL", [](const Call& c) { enterLevel(c.playthrough, c.whole(0)); }},
    {"restart", "", [](const Call& c) { c.playthrough.start(); }},
    {"shot", "FILE", [](const Call& c) { c.playthrough.shot(c.words[0]); }},
    {"state", "", [](const Call& c) { c.out << c.playthrough.state() << std::endl; }},
    {"expect", "KEY VALUE", expect},
};

}  // namespace

void obey(Playthrough& playthrough, const std::string& line, std::ostream& out) {
  // Without a "#" find gives npos and the whole line is kept. A "#" inside a word cuts that word
  // short.
  std::istringstream words(line.substr(0, line.find('#')));
  std::string name;
  // Blank lines and pure comments do nothing.
  if (!(words >> name)) return;
  const Call call{playthrough, {std::istream_iterator<std::string>(words), {}}, out};
  const Command* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw Failure("there is no command \"" + name + '"');
  if (!command->accepts(call.words.size()))
    throw Failure("usage: " + name + ' ' + std::string(command->arguments));
  command->run(call);
}

void runScript(Playthrough& playthrough, std::istream& script, std::ostream& out) {
  std::string line;
  // Blank and comment lines are counted too, so the number fits the line in the script. The first
  // failure ends the run.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      obey(playthrough, line, out);
    } catch (const std::runtime_error& error) {
      throw Failure("line " + std::to_string(number) + ": " + error.what());
    }
  }
}

std::vector<std::string> solutionOf(const level::Definition& definition) {
  const std::filesystem::path path = app::gameFiles() / "levels" / definition.folder() / "solution.txt";
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // An empty file is treated like one that cannot be opened, so a caller gets at least one line.
  if (lines.empty()) throw Failure("cannot read " + path.string());
  return lines;
}

}  // namespace playtest
