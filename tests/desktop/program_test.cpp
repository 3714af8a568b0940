/*
 * Runs the built game through a shell in a scratch folder and checks its exit status and what it
 * writes to its two output streams. Each run overwrites the files out and errors, so a test must
 * read them before it runs the game again.
 */
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tests/platform/scratch.h"

namespace platform::desktop {
namespace {

using testing::MatchesRegex;

// The real program, started from another folder with no display and no sound card.
class Program : public testing::Test {
 protected:
  // Returns its exit status.
  int run(const std::string& wrapper, const std::string& arguments) {
    // The SDL variables stand before the wrapper, so timeout inherits them and hands them on to
    // the game.
    const std::string command = "cd '" + scratch.path().string() +
                                "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=absent " + wrapper + " '" +
                                (app::programFolder() / "brindlecove").string() + "' --saves saves " +
                                arguments + " >out 2>errors";
    const int status = std::system(command.c_str());
    return WEXITSTATUS(status);
  }

  Scratch scratch;
};

// A player's terminal shows only what needs attention; the trace lines are for --verbose.
TEST_F(Program, RunsQuietlyUnlessVerboseAndQuitsInOrderWhenTerminated) {
  // After 4 seconds timeout sends SIGTERM, and --preserve-status passes on the game's own status
  // in place of 124, so 0 means that it quit by itself. If it still runs 30 seconds later it is
  // killed, which gives a nonzero status.
  EXPECT_EQ(run("timeout --preserve-status --kill-after=30 4", ""), 0);
  EXPECT_EQ(scratch.read("errors"), "");
  EXPECT_EQ(scratch.read("out"), "");

  EXPECT_EQ(run("timeout --preserve-status --kill-after=30 4", "--verbose"), 0);
  EXPECT_EQ(scratch.read("errors"), "");
  EXPECT_THAT(scratch.read("out"), testing::HasSubstr("Status change. Current status: true\n"));
}

TEST_F(Program, StillSaysWhenASaveCannotBeRead) {
  scratch.write("saves/room1.json", "{\"coinPoint\": ");
  EXPECT_EQ(run("timeout --preserve-status --kill-after=30 3", ""), 0);
  EXPECT_THAT(scratch.read("errors"),
              MatchesRegex("The save room1.json cannot be read; it is kept as [^\n]+\n"));
  EXPECT_EQ(scratch.read("out"), "");
}

TEST_F(Program, ABadOptionOrSettingsFileGetsOneLine) {
  for (const std::string arguments : {"--nonsense", "--settings", "--settings absent.json"}) {
    // Here timeout only bounds a hang: its 124 would not match the expected 1.
    EXPECT_EQ(run("timeout 30", arguments), 1) << arguments;
    EXPECT_THAT(scratch.read("errors"), MatchesRegex("brindlecove: [^\n]+\n"));
  }
}

}  // namespace
}  // namespace platform::desktop
