// The whole game among spoilt saves, missing art and sudden death.
#include <gmock/gmock.h>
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
  explicit Process(const fs::path& saves) {
    const fs::path program = app::programFolder() / "playtest";
    int ends[2];
    if (::pipe(ends) != 0 || (id_ = ::fork()) < 0) throw std::runtime_error("cannot start playtest");
    if (id_ == 0) {
      ::dup2(ends[0], STDIN_FILENO);
      ::close(ends[1]);
      ::execl(program.c_str(), "playtest", "run", "-", "--saves", saves.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(ends[0]);
    input_ = ends[1];
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    ::kill(id_, SIGKILL);
    int status = 0;
    ::waitpid(id_, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    ::close(input_);
  }

  void send(Lines lines) const {
    for (const std::string& line : lines) ::dprintf(input_, "%s\n", line.c_str());
  }

 private:
  pid_t id_ = -1;
  int input_ = -1;
};

class Mishaps : public testing::Test {
 protected:
  static constexpr double startingCoins = 1000;
  static constexpr double reward = 20;

  void play(Playthrough& playthrough, Lines lines) const {
    for (const std::string& line : lines) playtest::obey(playthrough, line, std::cout);
  }

  // The solution up to the start of a step, counted from 1.
  Lines before(int step) const {
    return {solution.begin(), std::ranges::find_if(solution, [&step](const std::string& line) {
              return line.starts_with('#') && --step == 0;
            })};
  }

  static bool offersContinue(Playthrough& playthrough) {
    playthrough.start();
    playtest::obey(playthrough, "enter 1", std::cout);
    return playthrough.finger().canTap("continue_btn");
  }

  // From the title page, and by continuing if that is offered.
  bool wins(Playthrough& playthrough) const {
    playtest::Solver solver(playthrough, definition);
    for (int turns = 0; turns < 2000 && playthrough.game().level(); ++turns) {
      play(playthrough, solver.next());
      playthrough.finger().settle();
    }
    return playthrough.game().screen() == "level";
  }

  platform::ArtLibrary art{app::gameFiles()};
  const level::Definition definition = levels::byNumber(1);
  const std::vector<std::string> solution = playtest::solutionOf(definition);
  const std::string shellStore = "room1.json";
  const std::string levelStore = definition.folder() + '/' + definition.store + ".json";
};

TEST_F(Mishaps, ASpoiltStoreCostsOnlyWhatItHeld) {
  Playthrough earlier(art);
  earlier.start();
  play(earlier, solution);
  play(earlier, before(8));

  const std::string nest = std::string(100'000, '[') + std::string(100'000, ']');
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
      for (const auto& [name, kept] : earlier.memory.files) saves.write(name, name == store ? text : kept);
      Playthrough playthrough(art, {.saves = saves.path()});
      EXPECT_EQ(offersContinue(playthrough), store != levelStore);
      EXPECT_EQ(playthrough.game().coins(), store == shellStore ? startingCoins : startingCoins + reward);
      EXPECT_TRUE(wins(playthrough));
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
  const std::string progress = saves.read(levelStore);
  for (const std::string& store : {shellStore, levelStore}) create_directory(saves.path() / (store + ".new"));

  ASSERT_TRUE(offersContinue(playthrough));
  EXPECT_TRUE(wins(playthrough));
  EXPECT_EQ(playthrough.game().coins(), startingCoins + reward);
  EXPECT_TRUE(offersContinue(playthrough));
  EXPECT_EQ(saves.read(levelStore), progress);
  EXPECT_EQ(playthrough.game().coins(), startingCoins);

  // Here not even the folder can be made.
  playthrough.options.saves = saves.write("file", "") / "saves";
  EXPECT_FALSE(offersContinue(playthrough));
  EXPECT_TRUE(wins(playthrough));
  playthrough.options.saves.reset();
  playthrough.start();
  EXPECT_THAT(warnings.str(), HasSubstr("Cannot save " + (saves.path() / "file/saves").string()));
}

TEST_F(Mishaps, ALevelWithSpoiltArtFailsToLoadCanBeLeftAndKeepsItsSave) {
  const struct {
    std::string file;
    std::optional<std::string> text;  // without one it is missing
  } cases[] = {{"", {}},
               {"zoom1.svg", {}},
               {"title.svg", ""},
               {"main2.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g><path d='M0 0"},
               {"items.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"},
               {"main1.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g data-length='many'/></svg>"}};
  Playthrough earlier(art);
  earlier.start();
  play(earlier, before(8));

  for (const auto& [file, text] : cases) {
    SCOPED_TRACE(file);
    const platform::Scratch game;
    for (const std::string folder : {"art", "levels"})
      fs::copy(app::gameFiles() / folder, game.path() / folder, fs::copy_options::recursive);
    remove_all(game.path() / "levels/level01" / file);
    if (text) game.write("levels/level01/" + file, *text);
    platform::ArtLibrary spoiltArt(game.path());
    Playthrough playthrough(spoiltArt, {.services = false});
    playthrough.memory = earlier.memory;
    playthrough.start();

    EXPECT_THROW(playtest::obey(playthrough, "enter 1", std::cout), playtest::Failure);
    EXPECT_THAT(playthrough.traces.str(),
                testing::ContainsRegex("Level 1 failed to load: .*level01/" + file));
    EXPECT_NO_THROW(playtest::obey(playthrough, "enter 2", std::cout));
    EXPECT_EQ(playthrough.memory.files[levelStore], earlier.memory.files[levelStore]);
  }
}

TEST_F(Mishaps, AKilledProcessLeavesAGameToContinueOrItsReward) {
  const auto steps = static_cast<int>(std::ranges::count(solution, '#', [](auto& line) { return line[0]; }));
  for (int round = 0; round < 40; ++round) {
    // Every other round is killed at the very end, where both stores change.
    const Lines safe = before(round % 2 == 0 ? steps : 3 + round / 2 % (steps - 3));
    SCOPED_TRACE("round " + std::to_string(round));
    Playthrough playthrough(art);
    playtest::Auditor auditor(definition);
    playthrough.start();
    play(playthrough, safe);
    auditor.audit(*playthrough.game().level());

    const platform::Scratch saves;
    {
      const Process process(saves.path());
      const auto isSafe = [&] { return saves.read(levelStore) == playthrough.memory.files[levelStore]; };
      process.send(safe);
      ASSERT_TRUE(platform::eventually(isSafe));
      process.send(Lines(solution).subspan(safe.size()));
      std::this_thread::sleep_for(std::chrono::microseconds(10 * round * round));
    }

    playthrough.options.saves = saves.path();
    if (offersContinue(playthrough)) {
      playthrough.finger().taps({"continue_btn"});
      EXPECT_NO_THROW(auditor.audit(*playthrough.game().level()));
    } else {
      EXPECT_EQ(playthrough.game().coins(), startingCoins + reward) << "the level is wiped but not paid for";
    }
    EXPECT_TRUE(wins(playthrough));
    EXPECT_EQ(playthrough.game().coins(), startingCoins + reward);
    playthrough.start();
    EXPECT_THAT(playthrough.traces.str(), testing::Not(HasSubstr("cannot be read")));
  }
}

}  // namespace
