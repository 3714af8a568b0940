#include "tests/level/workshop.h"

namespace level {
namespace {

// A glow that plays twice each showing of its view (some seconds a loop) and a flame that never stops.
class Decoration : public Workshop {
 protected:
  Decoration() {
    views["main1"] += clip("glow", 100) + clip("flame", 4);
    definition.clips = {{"main1", "glow", {Decor{.loops = 2}}}, {"main1", "flame", {Decor{}}}};
  }
};

// The wait for a settled room outlasts the counted loops and not the endless one.
TEST_F(Decoration, PlaysItsLoopsOnEachShowingThenRests) {
  play();
  EXPECT_FALSE(object("glow").playing()) << "a counted loop never ended";
  EXPECT_EQ(object("glow").frame(), 1) << "it rests away from its still picture";
  EXPECT_TRUE(object("flame").playing());

  tap("main2");
  tap("main1");
  EXPECT_TRUE(object("glow").playing()) << "a new showing did not play it again";
  int ends = 0;
  for (int step = 0; step < 1000 && object("glow").playing(); ++step) {
    const int before = object("glow").frame();
    wait(20);
    if (object("glow").frame() < before) ++ends;
  }
  EXPECT_EQ(ends, 2) << "played a different number of loops";
  EXPECT_FALSE(object("glow").playing());
}

}  // namespace
}  // namespace level
