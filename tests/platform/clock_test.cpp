/*
 * Drives the stage's clock by hand and compares what ran, and at which time, with what was due.
 * Callbacks note their word and the clock's time, and nextWake tells whether anything is still
 * pending.
 */
#include "platform/application.h"
#include "tests/platform/stage_fixture.h"

namespace platform {
namespace {

class Clocks : public StageFixture {
 protected:
  Callback timing(const std::string& word) {
    return [this, word] { note(word + '@' + std::to_string(clock.now())); };
  }

  Clock& clock = stage.clock();
  Owner owner;
};

TEST_F(Clocks, DelaysRunAtTheirOwnTimesHoweverLongTheStep) {
  clock.after(owner, 20, timing("b"));
  clock.after(owner, 20, timing("c"));
  clock.after(owner, 10, [&] { clock.after(owner, 5, timing("chained")); });
  clock.after(owner, -5, timing("overdue"));
  clock.every(owner, 40, timing("tick"));
  EXPECT_EQ(happened(), "");
  // One step covers everything: the chained delay counts from 10, when its maker ran, not from
  // 119, equal times keep the order of asking, and a negative delay is due at once.
  stage.advance(119);
  EXPECT_EQ(happened(), "overdue@0 chained@15 b@20 c@20 tick@40 tick@80");
  EXPECT_EQ(stage.nextWake(), 120);
}

TEST_F(Clocks, AnIntervalMayEndItself) {
  clock.every(owner, 10, [&] {
    note("tick");
    // Renewing the owner drops the interval bound to it, from inside its own call.
    owner.renew();
  });
  stage.advance(100);
  EXPECT_EQ(happened(), "tick");
  EXPECT_EQ(stage.nextWake(), std::nullopt);
}

TEST_F(Clocks, ASlideEasesOutLandsExactlyAndReplacesTheOneBefore) {
  Clip& clip = stage.root().add(share({}));
  clip.slideTo({-500, 0}, 100, noting("replaced"));
  clip.slideTo({100, 0}, 200, [&] { note(svgNumber(clip.position().x)); });
  stage.advance(100);
  // Half the time gives 1 - .5 * .5 = .75 of the way.
  EXPECT_DOUBLE_EQ(clip.position().x, 75);
  EXPECT_EQ(stage.nextWake(), clock.now());
  stage.advance(500);
  EXPECT_EQ(happened(), "100");
  EXPECT_EQ(stage.nextWake(), std::nullopt);
}

TEST_F(Clocks, IdlenessCountsFromTheLastInputAndIsReportedOnce) {
  Application application(clock);
  application.on(Application::Event::Idle, owner, timing("idle"));
  application.on(Application::Event::Present, owner, timing("present"));
  application.setIdleThreshold(100);
  // Idle falls due at 60 + 100; the input at 560 ends it, and the second input there adds nothing.
  for (const Millis pause : {60, 500}) {
    stage.advance(pause);
    application.noteInput();
    application.noteInput();
  }
  stage.advance(500);
  EXPECT_EQ(happened(), "idle@160 present@560 idle@660");
  EXPECT_EQ(stage.nextWake(), std::nullopt);
}

}  // namespace
}  // namespace platform
