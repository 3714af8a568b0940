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
    const std::string command = "cd '" + scratch.path().string() +
                                "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=absent " + wrapper + " '" +
                                (app::programFolder() / "brindlecove").string() + "' --saves saves " +
                                arguments + " >out 2>errors";
    const int status = std::system(command.c_str());
    return WEXITSTATUS(status);
  }

  Scratch scratch;
};

TEST_F(Program, RunsWithoutComplaintAndQuitsInOrderWhenTerminated) {
  EXPECT_EQ(run("timeout --preserve-status --kill-after=30 4", ""), 0);
  EXPECT_EQ(scratch.read("errors"), "");
}

TEST_F(Program, ABadOptionOrSettingsFileGetsOneLine) {
  for (const std::string arguments : {"--nonsense", "--settings", "--settings absent.json"}) {
    EXPECT_EQ(run("timeout 30", arguments), 1) << arguments;
    EXPECT_THAT(scratch.read("errors"), MatchesRegex("brindlecove: [^\n]+\n"));
  }
}

}  // namespace
}  // namespace platform::desktop
