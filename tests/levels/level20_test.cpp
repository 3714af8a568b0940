// The night workshop's lock box by the door: 5 2 4 opens it only with the chalkboard seen, the switch on
// and the note taken, each needed on its own, and the opened box gives up the note.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tests/levels/continued.h"

namespace {

using testing::HasSubstr;

const char* const store = "level20/escape20.json";

struct Gates {
  std::string keys;  // saved beside the label
  bool opens;
};

void PrintTo(const Gates& gates, std::ostream* out) {
  *out << '{' << gates.keys << '}';
}

class Level20LockBox : public testing::TestWithParam<Gates> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};
};

TEST_P(Level20LockBox, OpensOnItsCodeOnlyWithEveryGate) {
  const Gates& gates = GetParam();
  ASSERT_NO_FATAL_FAILURE(level_tests::continueAt(playthrough, 20, store, "zoom5", gates.keys));
  playtest::Finger finger = playthrough.finger();
  // Hammer, saw, spanner: five strokes, two, four; a dial starts on 1.
  finger.taps({"N1", "N1", "N1", "N1", "N2", "N3", "N3", "N3"});
  finger.settle();
  EXPECT_EQ(finger.canTap("box.object11"), gates.opens);
  const bool holdsNote = gates.keys.find("inv1") != std::string::npos;
  EXPECT_EQ(playthrough.state("slots"), holdsNote && !gates.opens ? "[[5,1]]" : "[]");
  if (gates.opens) {
    EXPECT_THAT(playthrough.memory.files[store], HasSubstr(R"("puzzlesolved2":true)"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, Level20LockBox,
    testing::Values(Gates{R"("Clue2_saw": true, "open6": true, "obj_taken5": true, "inv1": [true, 1, 5, 1])",
                          true},
                    Gates{R"("open6": true, "obj_taken5": true, "inv1": [true, 1, 5, 1])", false},
                    Gates{R"("Clue2_saw": true, "obj_taken5": true, "inv1": [true, 1, 5, 1])", false},
                    // The chalkboard seen and the switch on, but the note still in its cupboard.
                    Gates{R"("Clue2_saw": true, "open6": true)", false}));

}  // namespace
