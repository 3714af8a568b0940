// The whole game among spoilt saves, missing art and sudden death.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>

#include "app/game_files.h"
#include "levels/catalog.h"
#include "tests/platform/scratch.h"
#include "tools/playtest/auditor.h"
#include "tools/playtest/script.h"
#include "tools/playtest/solver.h"

namespace {

namespace fs = std::filesystem;
using playtest::Playthrough;
using testing::HasSubstr;
using Lines = std::span<const std::string>;

// A real playtest process that obeys what it is sent, until it is killed.
class Process {
 public:
  // Forks a child whose standard input and output are pipes; the parent keeps the other two ends,
  // to write commands and read answers.
  explicit Process(const fs::path& saves) {
    const fs::path program = app::programFolder() / "playtest";
    int in[2];
    int out[2];
    // The result of fork is stored inside the condition, so both processes go on with id_ set: 0
    // in the child, the child's number in the parent.
    if (::pipe(in) != 0 || ::pipe(out) != 0 || (id_ = ::fork()) < 0)
      throw std::runtime_error("cannot start playtest");
    if (id_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      ::execl(program.c_str(), "playtest", "run", "-", "--saves", saves.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    // The parent has closed its own copy of the writing end, so reading meets the end of the file
    // once the child is gone.
    output_ = ::fdopen(out[0], "r");
  }
  // A copy would kill and reap the same child and close the same pipes a second time.
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  // The kill is the sudden death under test, so the end of the object's scope decides when it
  // strikes.
  ~Process() {
    ::kill(id_, SIGKILL);
    int status = 0;
    ::waitpid(id_, &status, 0);
    // A child that had already ended keeps its own exit status in spite of the kill, and the test
    // would then have proved nothing about sudden death.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    ::close(input_);
    ::fclose(output_);
  }

  void send(Lines lines) const {
    // dprintf writes straight to the descriptor, so no line waits in a buffer of this process.
    for (const std::string& line : lines) ::dprintf(input_, "%s\n", line.c_str());
  }
  // Empty once it has ended.
  std::string readLine() const {
    std::string line;
    // The newline is dropped, so an empty line and the end of the output look the same to the
    // caller.
    for (int next = 0; (next = std::fgetc(output_)) != EOF && next != '\n';) line += static_cast<char>(next);
    return line;
  }

 private:
  pid_t id_ = -1;
  int input_ = -1;
  std::FILE* output_ = nullptr;
};

// The game itself, started with these options, until it ends or its time is up.
struct Outcome {
  // As waitpid gives it, so it must be taken apart with WIFEXITED and WEXITSTATUS.
  int status = 0;
  std::string errors;
};
// Runs the game in a child with limits on its memory and time, and collects what it writes to
// standard error.
Outcome runGame(const std::vector<std::string>& options) {
  int errors[2];
  pid_t id = -1;
  if (::pipe(errors) != 0 || (id = ::fork()) < 0) throw std::runtime_error("cannot start the game");
  if (id == 0) {
    ::dup2(errors[1], STDERR_FILENO);
    ::close(errors[0]);
    // Should it read without end, it runs out of memory soon; should it wait for ever, it is ended.
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's shadow needs more address space than any such limit allows.
    const char* given = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", ((given ? given + std::string(":") : "") + "hard_rss_limit_mb=2048").c_str(), 1);
#else
    // 2L << 30 bytes are 2 GiB, set as both the soft and the hard limit.
    const rlimit memory{2L << 30, 2L << 30};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    ::alarm(20);
    std::vector<char*> words{const_cast<char*>("brindlecove")};
    for (const std::string& option : options) words.push_back(const_cast<char*>(option.c_str()));
    // execv finds the end of the arguments by this null pointer.
    words.push_back(nullptr);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::execv((app::programFolder() / "brindlecove").c_str(), words.data());
    ::_exit(127);
  }
  ::close(errors[1]);
  Outcome outcome;
  char chunk[4096];
  // Read to the end before waiting: a child that fills the pipe would block, and waiting for it
  // first would then never return.
  for (ssize_t count = 0; (count = ::read(errors[0], chunk, sizeof chunk)) > 0;)
    outcome.errors.append(chunk, count);
  ::close(errors[0]);
  ::waitpid(id, &outcome.status, 0);
  return outcome;
}

// Gives each test its own art library, solution of level 1 and names of the two stores: the
// shell's, with the balance, and the level's, with its progress.
class Mishaps : public testing::Test {
 protected:
  static constexpr double startingCoins = 1000;
  // A first win takes the balance from 1000 to 1020.
  static constexpr double reward = 20;

  void play(Playthrough& playthrough, Lines lines) const {
    for (const std::string& line : lines) playtest::obey(playthrough, line, std::cout);
  }

  // The solution up to the start of a step, counted from 1.
  Lines before(int step) const {
    // The countdown works on the parameter itself, captured by reference so that copies of the
    // predicate share it. before(3) ends at the third line that starts with '#' and so holds steps
    // 1 and 2; a number past the last step gives the whole solution. The span points into the
    // fixture's solution and copies nothing.
    return {solution.begin(), std::ranges::find_if(solution, [&step](const std::string& line) {
              return line.starts_with('#') && --step == 0;
            })};
  }

  // Starts the game anew at each call, so it also serves to see what a restart makes of the saves.
  static bool offersContinue(Playthrough& playthrough) {
    playthrough.start();
    playtest::obey(playthrough, "enter 1", std::cout);
    return playthrough.finger().canTap("continue_btn");
  }

  // From the title page, and by continuing if that is offered.
  bool wins(Playthrough& playthrough) const {
    playtest::Solver solver(playthrough, definition);
    // The bound makes a solver that gets nowhere fail the test instead of hanging it.
    for (int turns = 0; turns < 2000 && playthrough.game().level(); ++turns) {
      play(playthrough, solver.next());
      playthrough.finger().settle();
    }
    // The loop also ends when the turns run out, so the screen decides whether the level was won.
    return playthrough.game().screen() == "level";
  }

  platform::ArtLibrary art{app::gameFiles()};
  // Must stay above solution and levelStore, which are initialised from it in the order of
  // declaration.
  const level::Definition definition = levels::byNumber(1);
  const std::vector<std::string> solution = playtest::solutionOf(definition);
  const std::string shellStore = "room1.json";
  const std::string levelStore = definition.folder() + '/' + definition.store + ".json";
};

TEST_F(Mishaps, ASpoiltStoreCostsOnlyWhatItHeld) {
  Playthrough earlier(art);
  earlier.start();
  // The win earns the reward, and the eight-step limit of the next line leaves a level half
  // played, so both stores have something to lose.
  play(earlier, solution);
  play(earlier, before(8));

  // Valid JSON, but so deep that a parser that calls itself for each bracket could run out of
  // stack.
  const std::string nest = std::string(100'000, '[') + std::string(100'000, ']');
  // In turn: empty, cut off, not text, nested too deep twice, wrong types, values out of range, a
  // balance above the limit, and a number too large for a double. The third needs its length of 6
  // given, because it contains a zero byte. A false levelopen_1 does no harm, as level 1 costs 0
  // coins to open.
  const std::string spoilt[] = {
      "",
      R"({"saved":"saved","coinPoint":50)",
      std::string("\x89PNG\0\xff", 6),
      nest,
      R"({"coinPoint":)" + nest + R"(,"saved":)" + nest + '}',
      R"({"coinPoint":"5","levelopen_1":0,"giftDay":[],"alllevelCompleted":"no","saved":true,"inv1":7})",
      R"({"coinPoint":-5,"giftDay":99,"Index":-1e300,"levelopen_99":true,"currentlabel":"end"})",
      R"({"coinPoint":1e300,"levelopen_1":false})",
      R"({"coinPoint":1e999})"};
  for (const std::string& store : {shellStore, levelStore}) {
    for (const std::string& text : spoilt) {
      SCOPED_TRACE(store + ": " + text.substr(0, 60));
      const platform::Scratch saves;
      // One store is replaced and the rest are written as they were, so a loss can be traced to
      // the spoilt one.
      for (const auto& [name, kept] : earlier.memory.files) saves.write(name, name == store ? text : kept);
      Playthrough playthrough(art, {.saves = saves.path()});
      EXPECT_EQ(offersContinue(playthrough), store != levelStore);
      // A spoilt shell store falls back to 1000, while an intact one still holds 1020.
      EXPECT_EQ(playthrough.game().coins(), store == shellStore ? startingCoins : startingCoins + reward);
      EXPECT_TRUE(wins(playthrough));
      // Both ways lead to 1020: a shell store that lost its flags pays the reward again, and one
      // that kept them does not pay twice.
      EXPECT_EQ(playthrough.game().coins(), startingCoins + reward);
    }
  }
}

// A folder in a draft's place stops even root from writing.
TEST_F(Mishaps, WhileNothingCanBeSavedPlayGoesOnAndTheOldSavesStay) {
  const platform::Scratch saves;
  std::ostringstream warnings;
  Playthrough playthrough(art, {.saves = saves.path(), .warnings = &warnings});
  playthrough.start();
  play(playthrough, before(8));
  ASSERT_TRUE(offersContinue(playthrough));
  playthrough.start();
  // Read before the drafts are blocked, for the comparison after the win.
  const std::string progress = saves.read(levelStore);
  for (const std::string& store : {shellStore, levelStore}) create_directory(saves.path() / (store + ".new"));

  ASSERT_TRUE(offersContinue(playthrough));
  EXPECT_TRUE(wins(playthrough));
  EXPECT_EQ(playthrough.game().coins(), startingCoins + reward);
  // The win reached only the running game. This restart reads the disk again, so the level is
  // unfinished and the balance is back at 1000.
  EXPECT_TRUE(offersContinue(playthrough));
  EXPECT_EQ(saves.read(levelStore), progress);
  EXPECT_EQ(playthrough.game().coins(), startingCoins);
  EXPECT_THAT(warnings.str(), HasSubstr("will keep trying"));
}

TEST_F(Mishaps, ALevelWithSpoiltArtFailsToLoadCanBeLeftAndKeepsItsSave) {
  const platform::Scratch elsewhere;
  // A readable picture outside the game's folder: the link to it must fail although its target
  // exists.
  const fs::path outside = elsewhere.write("main3.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>");
  // Where a link to /dev/zero would fill the memory of this test, one to a pipe would only make it wait.
  const fs::path pipe = elsewhere.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Makes a function that puts a link to the target in the place of the file it is given.
  const auto link = [](const fs::path& target) {
    return [target](const fs::path& file) { create_symlink(target, file); };
  };
  // The kitchen's drawer, which holds the screwdriver, under another name.
  std::string kitchen = platform::Scratch::textOf(app::gameFiles() / "levels/level01/zoom13.svg");
  // 18 is the length of data-name="drawer". If the art no longer held that text, find would give
  // npos and replace would throw, so the case cannot pass unnoticed without its fault.
  kitchen.replace(kitchen.find(R"(data-name="drawer")"), 18, R"(data-name="drawr")");
  // Each case spoils one file of level 1. The empty name stands for the level's whole folder, and
  // 9 << 20 blanks make a file of more than 9 MiB.
  const struct {
    std::string file;
    std::optional<std::string> text;                 // without one it is missing
    std::function<void(const fs::path&)> make = {};  // or else this makes it
    std::string fault = {};                          // what the line says after the file's name
  } cases[] = {
      {"", {}},
      {"zoom1.svg", {}},
      {"title.svg", ""},
      {"main2.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g><path d='M0 0"},
      {"items.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"},
      {"main1.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g data-length='many'/></svg>"},
      {"main3.svg", {}, link(outside)},
      {"main4.svg", {}, link(pipe)},
      {"zoom2.svg", {}, [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"zoom3.svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + std::string(9 << 20, ' ') + "</svg>"},
      {"zoom13.svg", kitchen, {}, ": drawer: the art has no drawer"}};
  Playthrough earlier(art);
  earlier.start();
  play(earlier, before(8));

  for (const auto& [file, text, make, fault] : cases) {
    SCOPED_TRACE(file);
    const platform::Scratch game;
    for (const std::string folder : {"art", "levels"})
      fs::copy(app::gameFiles() / folder, game.path() / folder, fs::copy_options::recursive);
    // The good file goes first, since a link or a pipe cannot be made where something already
    // stands.
    remove_all(game.path() / "levels/level01" / file);
    if (text) game.write("levels/level01/" + file, *text);
    if (make) make(game.path() / "levels/level01" / file);
    platform::ArtLibrary spoiltArt(game.path());
    Playthrough playthrough(spoiltArt, {.services = false});
    // Gives the new game the half-played level, so there is a save that the failed load could
    // harm.
    playthrough.memory = earlier.memory;
    playthrough.start();

    EXPECT_THROW(playtest::obey(playthrough, "enter 1", std::cout), playtest::Failure);
    EXPECT_THAT(playthrough.traces.str(),
                testing::ContainsRegex("Level 1 failed to load: .*level01/" + file + fault));
    // Entering another level shows that the failed load left the strip in working order.
    EXPECT_NO_THROW(playtest::obey(playthrough, "enter 2", std::cout));
    EXPECT_EQ(playthrough.memory.files[levelStore], earlier.memory.files[levelStore]);
  }
}

TEST_F(Mishaps, AKilledProcessLeavesAGameToContinueOrItsReward) {
  // For an empty line, line[0] is the string's closing zero, so it is simply not counted.
  const auto steps = static_cast<int>(std::ranges::count(solution, '#', [](auto& line) { return line[0]; }));
  // Odd rounds take their safe point from 3 upwards: round 1 gives 3, round 3 gives 4, and after
  // steps - 1 it begins at 3 again. This needs a solution of more than three steps.
  for (int round = 0; round < 40; ++round) {
    // Every other round is killed at the very end, where both stores change.
    const Lines safe = before(round % 2 == 0 ? steps : 3 + round / 2 % (steps - 3));
    SCOPED_TRACE("round " + std::to_string(round));
    Playthrough playthrough(art);
    playtest::Auditor auditor(definition);
    playthrough.start();
    play(playthrough, safe);
    // The auditor sees the level at the safe point here and again after the kill, when it must
    // accept what was restored.
    auditor.audit(*playthrough.game().level());

    const platform::Scratch saves;
    {
      const Process process(saves.path());
      // The process plays the same lines as the game in memory, so equal stores mean that its
      // progress has reached the disk.
      const auto isSafe = [&] { return saves.read(levelStore) == playthrough.memory.files[levelStore]; };
      process.send(safe);
      ASSERT_TRUE(platform::eventually(isSafe));
      // Only the lines after the safe point, so that the kill falls somewhere among them.
      process.send(Lines(solution).subspan(safe.size()));
      // The delay grows with the square of the round, from 0 in round 0 to 15,210 microseconds in
      // round 39, so early kills lie close together and later ones further apart.
      std::this_thread::sleep_for(std::chrono::microseconds(10 * round * round));
    }

    // From its next start the game in this test reads what the killed process left on the disk.
    playthrough.options.saves = saves.path();
    if (offersContinue(playthrough)) {
      playthrough.finger().taps({"continue_btn"});
      EXPECT_NO_THROW(auditor.audit(*playthrough.game().level()));
    } else {
      // No offer to continue means that the level's progress is gone, which is right only if the
      // reward was saved along with it.
      EXPECT_EQ(playthrough.game().coins(), startingCoins + reward) << "the level is wiped but not paid for";
    }
    EXPECT_TRUE(wins(playthrough));
    EXPECT_EQ(playthrough.game().coins(), startingCoins + reward);
    playthrough.start();
    EXPECT_THAT(playthrough.traces.str(), testing::Not(HasSubstr("cannot be read")));
  }
}

// What `state` prints is what the player was shown, so a kill as soon as it is read must lose none of it.
TEST_F(Mishaps, AKillRightAfterAShownStepLosesNothingThatWasShown) {
  const auto steps = static_cast<int>(std::ranges::count(solution, '#', [](auto& line) { return line[0]; }));
  for (int round = 0; round < 24; ++round) {
    // Round 0 is killed after step 1, and the count begins again after the last step.
    const int step = 1 + round % steps;
    SCOPED_TRACE("killed after step " + std::to_string(step));
    const platform::Scratch saves;
    std::string shown;
    {
      const Process process(saves.path());
      int states = 0;
      for (const std::string& line : before(step + 1)) {
        if (line.empty() || line.starts_with('#')) continue;
        // Each command is followed by a request for the state, and the number of requests tells
        // how many answers to wait for.
        process.send(std::vector{line, std::string("state")});
        ++states;
      }
      // Other output is skipped. The answer that brings the count to 0 belongs to the last
      // command; an empty line means that the process has ended.
      for (std::string line; states > 0 && !(line = process.readLine()).empty();) {
        if (line.starts_with('{') && --states == 0) shown = line;
      }
      ASSERT_EQ(states, 0) << "playtest ended early";
    }

    // The same steps with no kill, and a restart.
    Playthrough unharmed(art);
    unharmed.start();
    play(unharmed, before(step + 1));
    // Confirms that both games stood at the same point before the kill, or the comparison below
    // would mean nothing.
    ASSERT_EQ(unharmed.state(), shown);
    Playthrough killed(art, {.saves = saves.path()});
    for (Playthrough* playthrough : {&unharmed, &killed}) {
      // After the last step the level is won and nothing is left to continue, so the button is
      // tapped only where it is offered.
      if (offersContinue(*playthrough)) playthrough->finger().taps({"continue_btn"});
    }
    EXPECT_EQ(killed.state(), unharmed.state());
  }
}

TEST_F(Mishaps, ABrokenStoreThatCannotBeSetAsideIsNeverWrittenOver) {
  const platform::Scratch saves;
  // The closing brace is absent, so the 5 coins must not be taken over.
  const std::string broken = R"({"coinPoint": 5)";
  saves.write(shellStore, broken);
  std::ostringstream warnings;
  Playthrough playthrough(art, {.saves = saves.path(), .warnings = &warnings});
  {
    platform::FrozenFolder frozen(saves.path());
    // Without a folder that refuses changes, the store could be set aside at once and the case
    // would not arise.
    if (!frozen.holds()) GTEST_SKIP() << "this file system lets root change a read-only folder";
    playthrough.start();
    play(playthrough, before(3));
    EXPECT_THAT(warnings.str(), HasSubstr("nothing is saved over it until it can be"));
    EXPECT_EQ(saves.read(shellStore), broken);
    // Now the folder can be written again, while the game runs.
    frozen.thaw();
    // Plays step 3 alone, as the first two steps are already done, to give the game something new
    // to save.
    play(playthrough, Lines(before(4)).subspan(before(3).size()));
    playthrough.runtime().saves.awaitWritten();
  }
  EXPECT_EQ(saves.read(shellStore + ".broken"), broken);
  EXPECT_THAT(warnings.str(), HasSubstr("is kept as " + (saves.path() / shellStore).string() + ".broken"));
  ASSERT_TRUE(offersContinue(playthrough));
  EXPECT_EQ(playthrough.game().coins(), startingCoins);
}

TEST_F(Mishaps, ASavesFolderThatIsAFileIsReportedOnceAndPlayGoesOn) {
  const platform::Scratch scratch;
  const fs::path file = scratch.write("saves", "mine");
  // The first two cases leave no usable folder at all. In the third only the level's own folder is
  // blocked, so the shell's store can still be written.
  const struct {
    fs::path saves;
    fs::path blocker;  // what stands where a folder must
  } cases[] = {
      {file, file}, {file / "deeper", file}, {scratch.path() / "level", scratch.path() / "level/level01"}};
  for (const auto& [saves, blocker] : cases) {
    SCOPED_TRACE(saves);
    if (blocker != file) scratch.write(fs::relative(blocker, scratch.path()), "mine");
    std::ostringstream warnings;
    Playthrough playthrough(art, {.saves = saves, .warnings = &warnings});
    playthrough.start();
    play(playthrough, before(4));
    EXPECT_TRUE(wins(playthrough));
    playthrough.runtime().saves.awaitWritten();
    EXPECT_THAT(warnings.str(), HasSubstr(blocker.string() + " is not a folder, so nothing is saved there"));
    // Several saves fail during the play, yet the one warning must not be repeated.
    EXPECT_EQ(std::ranges::count(warnings.str(), '\n'), 1) << warnings.str();
    EXPECT_EQ(scratch.read(fs::relative(blocker, scratch.path())), "mine");
    // What can be saved still is.
    playthrough.start();
    // A restart shows what reached the disk: 1000 where nothing could be saved, 1020 where only
    // the level's folder was blocked.
    EXPECT_EQ(playthrough.game().coins(), blocker == file ? startingCoins : startingCoins + reward);
  }
}

// A draft that is left behind holds its space, which on a full disk the other stores need.
TEST_F(Mishaps, AFailedWriteLeavesNoDraft) {
  const platform::Scratch saves;
  Playthrough playthrough(art, {.saves = saves.path()});
  playthrough.start();
  play(playthrough, before(3));
  playthrough.runtime().saves.awaitWritten();
  const std::string progress = saves.read(levelStore);
  {
    const platform::FullDisk full(100);
    // Steps 3 to 5 cause new saves while the disk is full; the old progress must survive them.
    play(playthrough, Lines(before(6)).subspan(before(3).size()));
    playthrough.runtime().saves.awaitWritten();
    EXPECT_EQ(saves.read(levelStore), progress);
    for (const auto& entry : fs::recursive_directory_iterator(saves.path()))
      EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
  // No further move is played here, so the held-back progress must be written without one once
  // there is room.
  EXPECT_TRUE(platform::eventually([&] { return saves.read(levelStore) != progress; }));
}

TEST_F(Mishaps, AHostileSettingsFileIsRefusedInOnePrintableLine) {
  const platform::Scratch scratch;
  const fs::path pipe = scratch.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path zeroes = scratch.path() / "zeroes";
  fs::create_symlink("/dev/zero", zeroes);
  // These cover things that are not regular files, a file of 3 MiB against a limit of 1 MiB,
  // control characters in a name, and a value and a name of 60,000 bytes.
  const struct {
    fs::path file;
    std::string complaint;
  } cases[] = {
      {pipe, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {zeroes, "not a regular file"},
      {scratch.path(), "not a regular file"},
      {scratch.write("huge.json", '"' + std::string(3 << 20, ' ') + '"'), "larger than 1 MiB"},
      {scratch.write("key.json", R"({"\u001b[2J\u001b]0;owned\u0007": true})"),
       R"(no setting "\x1b[2J\x1b]0;owned\x07")"},
      {scratch.write("address.json", R"({"network": {"address": ")" + std::string(60'000, 'a') + "\"}}"),
       R"("network.address" is longer than 4096 bytes)"},
      {scratch.write("name.json", "{\"" + std::string(60'000, 'b') + "\": true}"), "... (60000 bytes)"},
  };
  for (const auto& [file, complaint] : cases) {
    SCOPED_TRACE(file);
    const Outcome outcome = runGame({"--saves", (scratch.path() / "saves").string(), "--settings", file});
    // An end by the alarm would show as a signal, so a plain exit with 1 also proves that the game
    // did not hang on the pipe or the endless file.
    EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 1) << outcome.status;
    EXPECT_THAT(outcome.errors, testing::StartsWith("brindlecove: " + file.string() + ": "));
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    // The bound makes sure that a name of 60,000 bytes is cut short in the message.
    EXPECT_LT(outcome.errors.size(), 400);
    // The parameter is unsigned because, where char is signed, bytes from 0x80 up would be
    // negative and count as control characters.
    EXPECT_EQ(std::ranges::count_if(outcome.errors, [](unsigned char c) { return c < 0x20 || c == 0x7f; }), 1)
        << "only the line's end";
  }
}

}  // namespace
