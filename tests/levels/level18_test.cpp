// The farmyard's pieces that only a wrong order of play would show: the sheaf box wants both scrolls'
// halves, the egg basket shows just the eggs that were gathered, five locks keep their dials between
// visits, and the ant box answers each press.
#include <gmock/gmock.h>

#include <functional>

#include "app/game_files.h"
#include "tests/levels/continued.h"

namespace {

using testing::HasSubstr;

const char* const store = "level18/escape18.json";

void continueAt(playtest::Playthrough& playthrough, const std::string& label, const std::string& keys) {
  level_tests::continueAt(playthrough, 18, store, label, keys);
}

struct Halves {
  bool seen;    // the green scroll's panel, "Clue7_saw"
  bool opened;  // the red scroll's paper, "open6"
};

void PrintTo(const Halves& halves, std::ostream* out) {
  *out << (halves.seen ? "seen" : "unseen") << '/' << (halves.opened ? "opened" : "shut");
}

class Level18SheafBox : public testing::TestWithParam<Halves> {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
};

TEST_P(Level18SheafBox, OpensOnlyWithBothHalvesOfItsClue) {
  const Halves& halves = GetParam();
  playtest::Playthrough playthrough(art);
  continueAt(playthrough, "zoom23",
             std::string(R"("inv1": [true, 1, 14, 1], "inv2": [true, 2, 16, 1], "Clue7_saw": )") +
                 (halves.seen ? "true" : "false") + R"(, "open6": )" + (halves.opened ? "true" : "false"));
  playtest::Finger finger = playthrough.finger();
  // Four, three, eight and five ears.
  std::vector<std::string> turns;
  const int answer[] = {4, 3, 8, 5};
  for (int dial = 1; dial <= 4; ++dial)
    turns.insert(turns.end(), answer[dial - 1] - 1, "lock.N" + std::to_string(dial));
  finger.taps(turns);

  const bool opens = halves.seen && halves.opened;
  EXPECT_EQ(finger.canTap("lock.object17"), opens);
  const std::string& saved = playthrough.memory.files[store];
  EXPECT_EQ(saved.find("\"puzzlesolved7\":true") != std::string::npos, opens);
  // The scrolls go with the opening, and only then.
  EXPECT_EQ(saved.find("\"inv1\":[true,1,14,1]") != std::string::npos, !opens);
}

INSTANTIATE_TEST_SUITE_P(Scrolls, Level18SheafBox,
                         testing::Values(Halves{true, true}, Halves{true, false}, Halves{false, true}));

// A lock whose dials stay where they were left while the player walks about the farm.
struct KeptLock {
  std::string closeUp;
  std::vector<std::string> there;  // taps from the farmyard to the close-up
  std::vector<std::string> home;   // and back
  std::vector<int> answer;
  std::vector<int> left;  // a setting on the way to the answer
  int overrun;            // a dial with frames past its answer
};

const std::vector<KeptLock> keptLocks = {
    {"zoom7", {"main2", "zoom7"}, {"backbtn", "main1"}, {11, 5, 12, 13}, {4, 3, 2, 5}, 2},
    {"zoom8",
     {"main2", "zoom8"},
     {"backbtn", "main1"},
     {2, 1, 2, 2, 1, 1, 1, 2, 1, 2, 2, 1, 2, 2, 2},
     {2, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2},
     2},
    {"zoom11", {"main3", "zoom11"}, {"backbtn", "main1"}, {6, 9, 8, 4}, {2, 5, 1, 3}, 4},
    {"zoom20", {"main5", "zoom20"}, {"backbtn", "main1"}, {7, 15, 2, 11}, {6, 1, 2, 9}, 3},
    {"zoom27", {"main2", "main6", "zoom27"}, {"backbtn", "main2", "main1"}, {16, 9, 13, 5}, {1, 7, 4, 2}, 4},
};

class Level18KeptDials : public testing::Test {
 protected:
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough{art};

  // The frames of the shown lock's dials.
  std::vector<int> dials(std::size_t count) {
    const platform::Clip* lock = nullptr;
    playthrough.game().level()->clip().forEach([&](const platform::Clip& clip) {
      if (clip.name() == "lock" && clip.shown()) lock = &clip;
    });
    std::vector<int> frames;
    for (std::size_t dial = 1; lock && dial <= count; ++dial) {
      const platform::Clip* piece = lock->child("N" + std::to_string(dial));
      frames.push_back(piece ? piece->frame() : 0);
    }
    return frames;
  }

  void turn(int dial, int times) {
    playthrough.finger().taps(std::vector<std::string>(times, "lock.N" + std::to_string(dial)));
  }

  void visit(const KeptLock& lock, const std::function<void()>& there) {
    SCOPED_TRACE(lock.closeUp);
    playtest::Finger finger = playthrough.finger();
    finger.taps(lock.there);
    ASSERT_EQ(playthrough.state("label"), lock.closeUp);
    there();
    finger.taps(lock.home);
    ASSERT_EQ(playthrough.state("label"), "main1");
  }
};

// Each lock keeps its own dials through visits to all the others, and starts over once a dial has passed
// its answer, which it could never reach again.
TEST_F(Level18KeptDials, EachLockKeepsItsOwnDialsUntilOneHasPassedItsAnswer) {
  continueAt(playthrough, "main1", R"("open1": false)");
  for (const KeptLock& lock : keptLocks) {
    visit(lock, [&] {
      for (std::size_t dial = 0; dial < lock.left.size(); ++dial)
        turn(static_cast<int>(dial) + 1, lock.left[dial] - 1);
      EXPECT_EQ(dials(lock.answer.size()), lock.left);
    });
  }
  for (const KeptLock& lock : keptLocks) {
    visit(lock, [&] {
      EXPECT_EQ(dials(lock.answer.size()), lock.left);
      const int past = lock.answer[lock.overrun - 1] + 1;
      turn(lock.overrun, past - lock.left[lock.overrun - 1]);
      EXPECT_EQ(dials(lock.answer.size())[lock.overrun - 1], past);
    });
  }
  for (const KeptLock& lock : keptLocks)
    visit(lock, [&] { EXPECT_EQ(dials(lock.answer.size()), std::vector<int>(lock.answer.size(), 1)); });
}

// The horseshoe box dialled before its board was seen opens at its stud alone once it has been.
TEST_F(Level18KeptDials, AnswerDialledBeforeTheClueOpensAtTheStudAfterIt) {
  continueAt(playthrough, "main1", R"("open1": false)");
  const KeptLock& horseshoes = keptLocks[2];
  visit(horseshoes, [&] {
    for (std::size_t dial = 0; dial < horseshoes.answer.size(); ++dial)
      turn(static_cast<int>(dial) + 1, horseshoes.answer[dial] - 1);
    playthrough.finger().taps({"lock.E"});
    EXPECT_EQ(playthrough.state("label"), "zoom11");
  });
  playtest::Finger finger = playthrough.finger();
  finger.taps({"zoom2", "backbtn"});
  finger.taps(horseshoes.there);
  finger.taps({"lock.E"});
  EXPECT_EQ(playthrough.state("label"), "main3") << "the opened box sends the player back to the woodshed";
  EXPECT_THAT(playthrough.memory.files[store], HasSubstr("\"puzzlesolved4\":true"));
}

// A box that opened where it stands shows its prize in the scene, over the links, and its lock is not
// offered again: the lock's face would say that it was still shut.
struct OpenedBox {
  std::string scene;
  std::string lock;
  std::string prize;
  int puzzle;
};

TEST(Level18OpenedBoxes, StandOpenInTheirSceneWithThePrizeInReach) {
  platform::ArtLibrary art{app::gameFiles()};
  for (const OpenedBox& box :
       {OpenedBox{"main3", "zoom11", "box.object27", 4}, OpenedBox{"main5", "zoom20", "box.object28", 6},
        OpenedBox{"main6", "zoom25", "crate.object26", 10},
        OpenedBox{"main6", "zoom27", "box.object29", 11}}) {
    SCOPED_TRACE(box.lock);
    playtest::Playthrough playthrough(art);
    continueAt(playthrough, box.scene, R"("puzzlesolved)" + std::to_string(box.puzzle) + R"(": true)");
    playtest::Finger finger = playthrough.finger();
    EXPECT_FALSE(finger.canTap(box.lock));
    ASSERT_TRUE(finger.canTap(box.prize));
    finger.taps({box.prize});
    EXPECT_EQ(playthrough.state("label"), box.scene) << "the tap took the prize, not the box's close-up";
  }
}

TEST(Level18EggBasket, ShowsTheGatheredEggsAndHatchesEachIntoTheChickStack) {
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough(art);
  // The first egg and the fish chest's egg: the basket's first and third hollows.
  continueAt(playthrough, "main1", R"("inv1": [true, 1, 3, 2], "obj_taken3": true, "obj_taken28": true)");
  playtest::Finger finger = playthrough.finger();
  finger.touchSlot(1);
  finger.settle();
  ASSERT_EQ(playthrough.state("label"), "iner4");
  for (int egg = 1; egg <= 4; ++egg)
    EXPECT_EQ(finger.canTap("egg" + std::to_string(egg) + ".mc"), egg == 1 || egg == 3) << "egg " << egg;

  finger.taps({"egg3.mc", "egg3.object22", "egg1.mc", "egg1.object1", "closeBtn1"});
  const std::string& saved = playthrough.memory.files[store];
  EXPECT_THAT(saved, HasSubstr("\"obj_taken1\":true"));
  EXPECT_THAT(saved, HasSubstr("\"obj_taken22\":true"));
  // Two chicks in one stack, and the eggs kept for the two that have not hatched.
  EXPECT_THAT(saved, HasSubstr("[true,2,1,2]"));
  EXPECT_THAT(saved, HasSubstr("[true,1,3,2]"));
}

// The ant box's buttons show nothing of their own when pressed: each press rings its button with light,
// and a quick hand's next press is taken while the ring still shows.
TEST(Level18AntBox, EachPressRingsItsOwnButtonAndTheNextIsTakenAtOnce) {
  platform::ArtLibrary art{app::gameFiles()};
  playtest::Playthrough playthrough(art);
  continueAt(playthrough, "zoom19", R"("Clue8_saw": true)");
  const platform::Clip* lock = nullptr;
  playthrough.game().level()->clip().forEach([&](const platform::Clip& clip) {
    if (clip.name() == "lock" && clip.shown()) lock = &clip;
  });
  ASSERT_NE(lock, nullptr);
  playtest::Finger finger = playthrough.finger();
  // Pale, dark, pale, pale, dark, pale, as the ants carry their crumbs.
  for (const int button : {1, 2, 1, 1, 2, 1}) {
    const std::string name = std::to_string(button);
    finger.tap("lock.N" + name);
    playthrough.runtime().advance(100);
    EXPECT_GT(lock->child("L" + name)->frame(), 1) << "button " << button;
  }
  finger.settle();
  EXPECT_THAT(playthrough.memory.files[store], HasSubstr("\"puzzlesolved8\":true"));
}

}  // namespace
