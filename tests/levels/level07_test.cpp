// The forest clearing's wallet: its Ball appears a moment after its lock is solved, inside the wallet's own
// view. Whatever breaks in between, a kill or a page, the Ball must still be there to take and the level
// still be won; so the wallet stays in the inventory until its Ball is taken.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "app/game_files.h"
#include "levels/catalog.h"
#include "tools/playtest/script.h"

namespace {

struct Break {
  const char* name;
  std::vector<std::string> lines;  // what happens, and how the player comes back to the wallet
};

class WalletBall : public testing::TestWithParam<std::tuple<int, Break>> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
  std::vector<std::string> solution = playtest::solutionOf(levels::byNumber(7));
};

TEST_P(WalletBall, IsNeitherLostNorDoubled) {
  const auto& [moment, interruption] = GetParam();
  const auto take = std::ranges::find(solution, "taps object16 closeBtn1");
  ASSERT_NE(take, solution.end());
  const auto lastDial = std::prev(take);
  ASSERT_EQ(*lastDial, "taps lock.N6 lock.N6 lock.N6");

  std::ostringstream script;
  for (auto line = solution.begin(); line != lastDial; ++line) script << *line << '\n';
  script << "taps lock.N6 lock.N6\ntap lock.N6\nwait " << moment << '\n';
  for (const std::string& line : interruption.lines) script << line << '\n';
  // Back in the wallet's view: the Ball is there, and taking it spends the wallet.
  script << "select 22\ntaps object16 closeBtn1\n";
  for (auto line = std::next(take); line != solution.end(); ++line) script << *line << '\n';

  playtest::Playthrough playthrough(art);
  playthrough.start();
  std::istringstream lines(script.str());
  std::ostringstream out;
  playtest::runScript(playthrough, lines, out);
  EXPECT_THAT(playthrough.traces.str(), testing::HasSubstr("level is Completed"));
}

const Break kill{"Kill", {"restart", "enter 7", "taps continue_btn"}};
const Break options{"Options", {"taps setbtn bck_btn"}};
const Break help{"Help", {"taps walkbtn bck_btn1"}};
const Break closing{"Close", {"taps closeBtn1"}};

std::string nameOf(const testing::TestParamInfo<std::tuple<int, Break>>& info) {
  return std::get<1>(info.param).name + std::to_string(std::get<0>(info.param));
}

// Before the opening, and once the Ball has landed, the player may do anything.
INSTANTIATE_TEST_SUITE_P(Level07, WalletBall,
                         testing::Combine(testing::Values(0, 150, 299, 900),
                                          testing::Values(kill, options, help, closing)),
                         nameOf);
// While the lock opens, input is off, and only a kill can come.
INSTANTIATE_TEST_SUITE_P(Level07Opening, WalletBall,
                         testing::Combine(testing::Values(300, 310, 450, 600, 790), testing::Values(kill)),
                         nameOf);

}  // namespace
