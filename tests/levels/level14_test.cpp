// The egg hunt's gates that its solution passes without testing: the maypole box waits for the ducklings'
// close-up, the barrel takes the fire stick only once the rope has pulled its lid off, and the knife
// stays until both of its cuts are made.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tools/playtest/enter.h"
#include "tools/playtest/playthrough.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Level14 : public testing::Test {
 protected:
  // Continues a game saved in `label` with these members of the store, such as `"Clue5_saw": true`.
  playtest::Finger resume(const std::string& label, const std::string& members) {
    playthrough.memory.files[storeFile] =
        R"({"saved": "saved", "currentlabel": ")" + label + R"(", )" + members + "}";
    playthrough.start();
    playtest::enterLevel(playthrough, 14);
    playtest::Finger finger = playthrough.finger();
    finger.taps({"continue_btn"});
    EXPECT_EQ(playthrough.state("label"), label);
    return finger;
  }

  const std::string& store() { return playthrough.memory.files[storeFile]; }

  const std::string storeFile = "level14/escape14.json";
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};
};

TEST_F(Level14, TheMaypoleBoxOpensOnlyOnceTheDucklingsHaveBeenSeen) {
  playtest::Finger finger = resume("zoom16", R"("Clue5_saw": true)");
  const std::vector<std::string> fourFourFourFive = {"lock.N1", "lock.N1", "lock.N1", "lock.N2", "lock.N2",
                                                     "lock.N2", "lock.N3", "lock.N3", "lock.N3", "lock.N4",
                                                     "lock.N4", "lock.N4", "lock.N4"};
  finger.taps(fourFourFourFive);
  EXPECT_THAT(store(), Not(HasSubstr("puzzlesolved5"))) << "the ladybirds alone";

  finger.taps({"backbtn", "main5", "zoom20", "backbtn", "main4", "zoom16"});
  finger.taps(fourFourFourFive);
  EXPECT_THAT(store(), HasSubstr(R"("puzzlesolved5":true)"));
}

TEST_F(Level14, TheBarrelTakesTheFireStickOnlyAfterTheRope) {
  playtest::Finger finger =
      resume("zoom13", R"("obj_taken5": true, "obj_taken11": true, "inv1": [true, 1, 5, 1], )"
                       R"("inv2": [true, 2, 11, 1])");
  finger.drag("pos2", "pow");
  finger.settle();
  EXPECT_THAT(store(), Not(HasSubstr("obj_hit11")));
  EXPECT_THAT(store(), HasSubstr(R"("inv2":[true,2,11,1])")) << "the fire stick is back in its slot";

  finger.drag("pos1", "pow");
  finger.settle();
  ASSERT_THAT(store(), HasSubstr(R"("obj_hit5":true)"));
  finger.drag("pos1", "pow");  // the fire stick has moved up into the rope's slot
  finger.settle();
  EXPECT_THAT(store(), HasSubstr(R"("obj_hit11":true)"));
  EXPECT_TRUE(finger.canTap("pow.mc")) << "the hatch's handle, once the wax is melted";
}

TEST_F(Level14, TheKnifeLeavesWithItsSecondCutInEitherOrder) {
  struct Case {
    std::string label;
    std::string target;
    std::string done;  // the other cut's flag, if it was made
    bool stays;
  };
  const Case cases[] = {
      {"zoom9", "rope", "", true},
      {"zoom24", "tree", "", true},
      {"zoom9", "rope", R"("obj_hit6": true, )", false},
      {"zoom24", "tree", R"("obj_hit1": true, )", false},
  };
  for (const Case& cut : cases) {
    const std::string where = cut.target + (cut.done.empty() ? " first" : " second");
    playtest::Finger finger = resume(cut.label, cut.done + R"("obj_taken1": true, "inv1": [true, 1, 1, 1])");
    finger.drag("pos1", cut.target);
    finger.settle();
    EXPECT_THAT(store(), HasSubstr(cut.target == "rope" ? R"("obj_hit1":true)" : R"("obj_hit6":true)"))
        << where;
    EXPECT_EQ(store().find(R"("inv1":[true,1,1,1])") != std::string::npos, cut.stays) << where;
  }
}

}  // namespace
