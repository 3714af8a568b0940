// The wood's pieces that only a wrong order of play would show: a carried container leaves only once its
// own content is taken, the cairn's tray stays put until its fuse is taken, and the hut's switches take
// power from all eight fuses and then one order.
#include <gmock/gmock.h>

#include "app/game_files.h"
#include "tests/levels/continued.h"

namespace {

using testing::HasSubstr;
using testing::Not;

const char* const store = "level21/escape21.json";

class Level21 : public testing::Test {
 protected:
  // A game continued at `label` from these saved keys, beside those that every saved game has.
  void continueAt(const std::string& label, const std::string& keys) {
    level_tests::continueAt(playthrough, 21, store, label, keys);
  }
  const std::string& saved() { return playthrough.memory.files[store]; }

  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};
};

struct Container {
  int item;
  std::string view;
  std::string taken;  // a pickup already taken
  bool spent;
};

void PrintTo(const Container& container, std::ostream* out) {
  *out << container.item << " with " << container.taken;
}

class Level21Containers : public Level21, public testing::WithParamInterface<Container> {};

// A game continued with a container's own content taken finds it gone; one whose content is still in
// it keeps it through its view, whatever else has been taken.
TEST_P(Level21Containers, LeaveOnlyOnceTheirOwnContentIsTaken) {
  const Container& container = GetParam();
  continueAt("main1", R"("inv1": [true, 1, )" + std::to_string(container.item) + R"(, 1], ")" +
                          container.taken + R"(": true)");
  if (container.spent) {
    EXPECT_EQ(playthrough.state("slots"), "[]");
    return;
  }
  playtest::Finger finger = playthrough.finger();
  finger.touchSlot(1);
  finger.settle();
  ASSERT_EQ(playthrough.state("label"), container.view);
  finger.taps({"closeBtn1"});
  EXPECT_EQ(playthrough.state("label"), "main1");
  EXPECT_EQ(playthrough.state("slots"), "[[" + std::to_string(container.item) + ",1]]");
}

INSTANTIATE_TEST_SUITE_P(
    Views, Level21Containers,
    testing::Values(Container{11, "iner1", "obj_taken15", true}, Container{11, "iner1", "obj_taken16", false},
                    // The thread lies elsewhere: the pail keeps its use.
                    Container{2, "iner2", "obj_taken16", false}, Container{2, "iner2", "obj_taken17", true},
                    Container{9, "iner3", "obj_taken18", true}, Container{9, "iner3", "obj_taken12", false}));

// Its tray answers only on the open tin, and only once the fuse is out; the lid's own handle is gone.
TEST_F(Level21, CairnTrayLiftsOnlyOnceItsFuseIsTaken) {
  continueAt("zoom7", R"("open3": true)");
  playtest::Finger finger = playthrough.finger();
  ASSERT_TRUE(finger.canTap("cairn.object34"));
  finger.taps({"cairn.mc"});
  EXPECT_TRUE(finger.canTap("cairn.object34")) << "the tray rose under its fuse";
  EXPECT_THAT(saved(), Not(HasSubstr("\"open3\":false")));
  EXPECT_THAT(saved(), Not(HasSubstr("\"open8\":true")));
  finger.taps({"cairn.object34", "cairn.mc"});
  EXPECT_THAT(saved(), HasSubstr("\"open8\":true"));
  EXPECT_THAT(saved(), Not(HasSubstr("\"open3\":false")));
}

struct Presses {
  int fuses;  // sockets filled, from the first
  std::vector<std::string> switches;
  bool opens;
};

void PrintTo(const Presses& presses, std::ostream* out) {
  *out << presses.fuses << " fuses:";
  for (const std::string& name : presses.switches) *out << ' ' << name;
}

class Level21Switches : public Level21, public testing::WithParamInterface<Presses> {};

TEST_P(Level21Switches, OpenTheGateOnlyWhenPoweredAndPressedInTheirOrder) {
  const Presses& presses = GetParam();
  std::string keys = R"("open1": false)";
  for (int socket = 0; socket < presses.fuses; ++socket)
    keys += R"(, "obj_hit)" + std::to_string(17 + socket) + R"(": true)";
  continueAt("zoom10", keys);
  playtest::Finger finger = playthrough.finger();
  for (const std::string& name : presses.switches) {
    const std::string handle = name + ".mc";
    if (finger.canTap(handle)) finger.taps({handle});
  }
  EXPECT_EQ(playthrough.state("label"), presses.opens ? "main5" : "zoom10");
  EXPECT_EQ(saved().find("\"open10\":true") != std::string::npos, presses.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Level21Switches,
    testing::Values(Presses{8, {"A", "A", "B1", "B2", "B3", "C", "D"}, true},
                    Presses{8, {"A", "A", "B2", "B3", "B2", "C", "D"}, true},
                    Presses{7, {"A", "A", "B1", "B2", "B3", "C", "D"}, false},
                    // A third A, and a fourth B, break the order and are no first step.
                    Presses{8, {"A", "A", "A", "B1", "B2", "B3", "C", "D"}, false},
                    Presses{
                        8, {"A", "A", "B1", "B2", "B3", "B2", "A", "A", "B2", "B3", "B2", "C", "D"}, true},
                    // B1 latches down after its press, and takes no second one in the visit.
                    Presses{8, {"A", "A", "B1", "B1", "B1", "C", "D"}, false},
                    Presses{8, {"A", "A", "B1", "B2", "C", "D"}, false}));

// A press that the box takes throws the lever over that switch and lets it come back up; one that it
// refuses moves no lever, so that the player sees which presses counted.
TEST_F(Level21, ATakenPressThrowsItsLeverAndARefusedOneNone) {
  std::string keys = R"("open1": false)";
  for (int socket = 17; socket <= 24; ++socket)
    keys += R"(, "obj_hit)" + std::to_string(socket) + R"(": true)";
  continueAt("zoom10", keys);
  const platform::Clip& root = playthrough.runtime().stage.root();
  const auto lever = [&root](const char* name) {
    const platform::Clip* clip = root.find(name);
    return clip ? clip->frame() : 0;
  };
  const int up = 8;
  for (const char* name : {"throwA", "throwB2", "throwB3", "throwC", "throwD"})
    EXPECT_EQ(lever(name), up) << name;
  playtest::Finger finger = playthrough.finger();
  finger.tap("A.mc");
  EXPECT_LT(lever("throwA"), up) << "the first circle was taken and its lever stood still";
  finger.settle();
  EXPECT_EQ(lever("throwA"), up);
  finger.tap("C.mc");
  EXPECT_EQ(lever("throwC"), up) << "a refused press threw its lever";
  finger.settle();
  finger.tap("A.mc");
  EXPECT_LT(lever("throwA"), up) << "the order began again after the refused press";
}

}  // namespace
