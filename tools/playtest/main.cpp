/*
 * The command line of the playtest tool. Each add function registers one subcommand with its
 * options and a callback, and the callback does the work once the parser has filled the options
 * in. The options are shared between the parser and the callback, and one art library, made in
 * main, serves them all. Whatever goes wrong is thrown: main prints it to standard error and turns
 * it into the exit code. Results go to standard output, so the two can be told apart.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/game_files.h"
#include "level/check.h"
#include "levels/catalog.h"
#include "tools/playtest/bench.h"
#include "tools/playtest/overspill.h"
#include "tools/playtest/preview.h"
#include "tools/playtest/script.h"
#include "tools/playtest/sheet.h"
#include "tools/playtest/soak.h"
#include "tools/playtest/temporary_folder.h"
#include "tools/playtest/walkthrough_page.h"

namespace {

using playtest::Failure;

// The whole date must be valid although only its day is used, so a 31st of April is refused.
int dayOf(const std::string& date) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char more = 0;
  // The %c is there to catch a tail: a date alone fills three items, while one with an x after the
  // day fills four and is refused.
  const bool read = std::sscanf(date.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &more) == 3;
  if (!read || !(std::chrono::year(year) / month / day).ok())
    throw Failure(date + " is no date of the form YYYY-MM-DD");
  return static_cast<int>(day);
}

void addRun(CLI::App& tool, platform::ArtLibrary& art) {
  struct Options {
    std::string script, saves, date, points;
    bool noServices = false;
  };
  // Shared, because this function has returned long before main's parse fills the options in and
  // runs the callback. Locals captured by reference would be gone by then.
  const auto options = std::make_shared<Options>();
  CLI::App* run = tool.add_subcommand("run", "Start the app and obey a script");
  run->add_option("script", options->script, "One command a line; - reads standard input")->required();
  run->add_option("--saves", options->saves, "The saves folder (default: a fresh temporary one)");
  run->add_option("--date", options->date, "Today, as YYYY-MM-DD (default: the 15th)");
  run->add_flag("--no-services", options->noServices, "Advertising, push and sharing are not supported");
  run->add_option("--points", options->points,
                  "Also write each touch as it is sent, with the waits between, as a script of points");
  run->callback([options, &art] {
    std::ifstream file(options->script);
    // For - the file is tried as well, but its failure is passed over, since standard input is
    // read instead.
    if (options->script != "-" && !file) throw Failure("cannot read " + options->script);
    // Made only when wanted, since a killed run leaves it behind.
    std::optional<playtest::TemporaryFolder> fresh;
    if (options->saves.empty()) fresh.emplace();
    // Declared after the temporary folder and so destroyed before it, which keeps the saves folder
    // in place for as long as the playthrough lives.
    playtest::Playthrough playthrough(art, {.saves = fresh ? fresh->path().string() : options->saves,
                                            .services = !options->noServices,
                                            .warnings = &std::cerr});
    // Left alone without --date, so that the playthrough's own default day holds.
    if (!options->date.empty()) playthrough.options.dayOfMonth = dayOf(options->date);
    std::ofstream points;
    if (!options->points.empty()) {
      points.open(options->points);
      // Checked before the app starts, so a path that cannot be written fails at once and not
      // after a long script.
      if (!points) throw Failure("cannot write " + options->points);
      // Read by a player's stand-in at a real window, so the waits are those of the game's own clock.
      playthrough.recorder = [&points, &playthrough, last = platform::Millis{0}](const char* event,
                                                                                 platform::Point at) mutable {
        const platform::Millis now = playthrough.runtime().stage.clock().now();
        if (now > last) points << "wait " << now - last << '\n';
        last = now;
        points << event;
        // The back key is pressed at no place, so its line is the bare word.
        if (std::string_view(event) != "back") points << ' ' << at.x << ' ' << at.y;
        points << '\n';
      };
    }
    playthrough.start();
    playtest::runScript(playthrough, options->script == "-" ? std::cin : file, std::cout);
  });
}

void addDraw(CLI::App& tool, platform::ArtLibrary& art) {
  struct Options {
    std::string file, picture;
    std::vector<std::string> frames;
    bool hits = false;
  };
  const auto options = std::make_shared<Options>();
  CLI::App* draw = tool.add_subcommand("draw", "Draw one art file by itself");
  draw->add_option("file", options->file, "An SVG file, from the project's folder")->required();
  draw->add_option("picture", options->picture, "The PNG file to write")->required();
  // A list, so it takes all the words left after the file and the picture, and it may be empty.
  draw->add_option("frames", options->frames,
                   "NAME=FRAME sends clips to a frame; NAME may be all, or . for the file");
  draw->add_flag("--hits", options->hits, "Outline the hit boxes");
  draw->callback([options, &art] {
    playtest::preview(art, options->file, options->frames, options->hits, options->picture);
  });
}

void addSheet(CLI::App& tool, platform::ArtLibrary& art) {
  // The number comes first and the folder second, here and in the walkthrough below.
  const auto options = std::make_shared<std::pair<int, std::string>>();
  CLI::App* sheet = tool.add_subcommand("sheet", "Draw every view of a level, untouched and solved");
  sheet->add_option("level", options->first, "The level's number")->required();
  sheet->add_option("folder", options->second, "Where the pictures go")->required();
  sheet->callback(
      [options, &art] { playtest::writeSheet(art, levels::byNumber(options->first), options->second); });
}

void addWalkthrough(CLI::App& tool, platform::ArtLibrary& art) {
  const auto options = std::make_shared<std::pair<int, std::string>>();
  CLI::App* page = tool.add_subcommand("walkthrough", "Make a level's walkthrough page from its solution");
  page->add_option("level", options->first, "The level's number")->required();
  page->add_option("folder", options->second, "Where index.html and its pictures go")->required();
  page->callback([options, &art] {
    // Looked up once and kept, since both the solution and the page are made from it.
    const level::Definition definition = levels::byNumber(options->first);
    playtest::writeWalkthrough(art, definition, playtest::solutionOf(definition), options->second);
  });
}

void addCheck(CLI::App& tool, platform::ArtLibrary& art) {
  const auto number = std::make_shared<int>();
  CLI::App* check = tool.add_subcommand("check", "List the faults of a level's definition and art");
  check->add_option("level", *number, "The level's number")->required();
  check->callback([number, &art] {
    const std::vector<std::string> faults = level::check(art, levels::byNumber(*number));
    for (const std::string& fault : faults) std::cout << fault << '\n';
    // Thrown only after the whole list is out. It makes the exit code 1, so a calling script can
    // tell a faulty level without reading the list.
    if (!faults.empty()) throw Failure("the level has faults");
  });
}

// Apart from the check: a lid may rightly swing up past the room, so what this finds is for the eye to judge.
void addOverspill(CLI::App& tool, platform::ArtLibrary& art) {
  const auto number = std::make_shared<int>();
  CLI::App* overspill =
      tool.add_subcommand("overspill", "List the moving things that draw past the room when they rest");
  overspill->add_option("level", *number, "The level's number")->required();
  overspill->callback([number, &art] {
    const std::vector<std::string> found = playtest::overspills(art, levels::byNumber(*number));
    for (const std::string& line : found) std::cout << line << '\n';
    // Ends with 1 as the check does, even when the eye would let every line pass.
    if (!found.empty()) throw Failure("some things draw past the room");
  });
}

void addSoak(CLI::App& tool, platform::ArtLibrary& art) {
  struct Options {
    int level = 0;
    unsigned seed = 1;
    unsigned runs = 20;
  };
  const auto options = std::make_shared<Options>();
  CLI::App* soak = tool.add_subcommand("soak", "Play a level like a restless child, and then win it");
  soak->add_option("level", options->level, "The level's number")->required();
  soak->add_option("--seed", options->seed, "The first run's seed; each further run takes the next")
      ->capture_default_str();
  // Zero is refused, since the loop below would then play nothing and still report its runs as
  // won.
  soak->add_option("--runs", options->runs, "How many runs")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  soak->callback([options, &art] {
    const level::Definition definition = levels::byNumber(options->level);
    std::size_t commands = 0;
    std::ptrdiff_t kills = 0;
    // Compared with != and not <, so that the count holds when the seeds wrap: with a 32-bit
    // unsigned, seed 4294967295 and 2 runs play that seed and then 0.
    for (unsigned seed = options->seed; seed != options->seed + options->runs; ++seed) {
      const playtest::SoakRun run = playtest::soak(art, definition, seed);
      commands += run.script.size();
      // Counts the commands that are exactly "restart", for the summary at the end.
      kills += std::ranges::count(run.script, "restart");
      if (run.failure.empty()) continue;
      std::cout << "# Level " << definition.number << ", seed " << seed << ": " << run.failure << '\n';
      for (const std::string& line : run.script) std::cout << line << '\n';
      // The first seed that fails ends the soak, and later ones are not played. The script is
      // already on standard output by now, while this message goes to standard error.
      throw Failure("seed " + std::to_string(seed) + ": " + run.failure + "; the script above replays it");
    }
    std::cout << "Level " << definition.number << ": " << options->runs << " runs won, with " << commands
              << " commands and " << kills << " restarts\n";
  });
}

void addBench(CLI::App& tool, platform::ArtLibrary& art) {
  // The levels come first and the verbose flag second; make_shared starts the flag off as false.
  const auto options = std::make_shared<std::pair<std::vector<int>, bool>>();
  CLI::App* bench = tool.add_subcommand("bench", "Play the solutions with real drawing, and print the waits");
  bench->add_option("levels", options->first, "Their numbers (default: all)");
  bench->add_flag("--verbose", options->second, "Name each wait that is over its goal");
  bench->callback([options, &art] {
    std::vector<level::Definition> chosen;
    // Keeps the order and the repeats as given: 3 1 3 plays level 3, then 1, then 3 again.
    std::ranges::transform(options->first, std::back_inserter(chosen), levels::byNumber);
    playtest::bench(art, chosen.empty() ? levels::all() : chosen, options->second, std::cout);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Made before the tool, whose callbacks hold it by reference, so it outlives them.
  platform::ArtLibrary art(app::gameFiles());
  CLI::App tool("Plays Brindlecove without a window. docs/guide.md explains.");
  // Exactly one, so a call without a subcommand is an error and not a silent success.
  tool.require_subcommand(1);
  addRun(tool, art);
  addDraw(tool, art);
  addSheet(tool, art);
  addWalkthrough(tool, art);
  addCheck(tool, art);
  addOverspill(tool, art);
  addSoak(tool, art);
  addBench(tool, art);
  try {
    // Parsing also runs the chosen subcommand's callback, so all the work happens inside this call
    // and its exceptions come out here.
    tool.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives this way too: exit prints the text and returns 0 for it, and
    // another code for a real mistake. This handler must stay ahead of the next, which would catch
    // parse errors as well.
    return tool.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
