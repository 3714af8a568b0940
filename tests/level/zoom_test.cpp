#include "level/check.h"
#include "tests/level/workshop.h"

namespace level {
namespace {

using platform::Point;

// A scene of one picture with three hot spots, a back button and a plate that takes item 1 only while the
// scene is enlarged; main2's link hides meanwhile. The second spot leads on to zoom1 until puzzle 1 is
// solved, and the lid of the third area sends the camera home once it is open.
class Camera : public Workshop {
 protected:
  Camera() {
    views["main1"] =
        box("zoom1") + box("main2") +
        clip("yard", 1,
             clip("baseImage", 1,
                  "<rect width='800' height='480'/><g data-name='plate' data-hit='290 190 20 20'/>" +
                      clip("lid", 3, "<g data-name='mc' data-hit='190 290 20 20'/>")) +
                 spot("zhit1", 300, 200) + spot("zhit2", 400, 240) + spot("zhit3", 200, 300) +
                 "<g data-name='bg1pback_btn' data-hit='20 400 50 50'/>");
    definition.rules = {{.item = 1, .at = "main1", .target = "plate", .sets = hit(1), .needs = {ZoomedIn{}}}};
    definition.clips = {{"main1",
                         "yard",
                         {SceneZoom{.spots = {{4}, {3, "zoom1", solved(1)}, {2}},
                                    .back = "bg1pback_btn",
                                    .hides = {{"main2"}},
                                    .view = {800, 480}}}},
                        {"main1", "lid", {Drawer{.flag = opened(1), .last = 3, .then = {zoomOut()}}}}};
  }
  static std::string spot(const std::string& name, int x, int y) {
    return "<g data-name='" + name + "' data-hit='-24 -24 48 48' transform='translate(" + std::to_string(x) +
           ' ' + std::to_string(y) + ")'/>";
  }
  platform::Clip& picture() { return object("baseImage"); }
  bool input() { return game().clip().takesInput; }
  bool shown(const std::string& name) { return object(name).visible; }
};

TEST_F(Camera, AHotSpotComesToTheMiddleAtItsFactorAndInputReturnsAfterTheMove) {
  play();
  EXPECT_FALSE(shown("bg1pback_btn"));
  tap("zhit1");
  EXPECT_FALSE(input());
  EXPECT_FALSE(shown("main2") || shown("zhit1") || shown("zhit2") || shown("bg1pback_btn"));
  wait(SceneZoom::tween);
  EXPECT_EQ(picture().position(), (Point{400 - 4 * 300, 240 - 4 * 200}));
  EXPECT_EQ(picture().scale, 4);
  EXPECT_FALSE(input() || shown("bg1pback_btn"));
  wait(SceneZoom::settled - SceneZoom::tween);
  EXPECT_TRUE(input() && shown("bg1pback_btn"));
  // Only now do the enlarged picture's targets take their items, whose rules ask for it.
  EXPECT_TRUE(game().room().holds({ZoomedIn{}}));
  tap("bg1pback_btn");
  EXPECT_FALSE(input());
  wait(SceneZoom::tween);
  EXPECT_EQ(picture().position(), (Point{0, 0}));
  EXPECT_EQ(picture().scale, 1);
  EXPECT_TRUE(input() && shown("main2") && shown("zhit1") && shown("zhit3"));
  EXPECT_FALSE(shown("bg1pback_btn") || game().room().holds({ZoomedIn{}}));
}

TEST_F(Camera, TheArithmeticOfTheViewCentresASpot) {
  const SceneZoom camera{.spots = {{4}}, .back = "b"};
  EXPECT_EQ(camera.target({300, 200}, 4), (Point{-626.5, -470.5}));
}

TEST_F(Camera, ASpotThatLeadsOnDoesSoUntilItsFlagIsSet) {
  play();
  taps({"zhit2"});
  EXPECT_EQ(label(), "zoom1");
  taps({"backbtn"});
  // The scene comes back at home.
  EXPECT_EQ(picture().scale, 1);
  EXPECT_TRUE(shown("zhit2") && input());
  game().data().set(solved(1));
  taps({"zhit2"});
  EXPECT_EQ(label(), "main1");
  EXPECT_TRUE(shown("bg1pback_btn"));
}

TEST_F(Camera, ASolvedPuzzleSendsItHomeQuicklyAndLeavesInputAsItIs) {
  play();
  taps({"zhit3"});
  tap("lid.mc");
  wait(100);  // the lid plays with input off, then sends the camera home
  finger().settle();
  EXPECT_EQ(picture().scale, 1);
  EXPECT_FALSE(shown("bg1pback_btn"));
  EXPECT_TRUE(shown("zhit1") && shown("main2"));
}

TEST_F(Camera, APageOrAWayOutInMidMoveEndsItAndGivesInputBack) {
  play();
  tap("zhit1");
  wait(200);
  game().clip().gotoAndStop("optionpage");
  EXPECT_TRUE(input());
  wait(1000);
  taps({"bck_btn"});
  EXPECT_EQ(picture().scale, 1);
  EXPECT_EQ(picture().position(), (Point{0, 0}));
  EXPECT_TRUE(input() && shown("zhit1"));
  EXPECT_FALSE(shown("bg1pback_btn"));
}

TEST_F(Camera, ASpotTooNearTheEdgeIsAFault) {
  std::get<SceneZoom>(definition.clips[0].kinds[0]).spots[2].factor = 1.2;
  writeArt();
  EXPECT_THAT(
      check(art, definition),
      testing::Contains("level 90, main1, yard: zhit3 lies too near the edge: its view would show past "
                        "the picture"));
}

// The plate, 20 units square, is a fair target enlarged at the first spot; the lid's knob, 40 px at the
// third spot and cut off at the others, is not. A close-up that only the third spot leads to is reached.
TEST_F(Camera, TheCheckMeasuresThePictureEnlargedAndFollowsASpotThatLeadsOn) {
  definition.views.push_back({"zoom2", "main1"});
  views["zoom2"] = box("backbtn");
  std::get<SceneZoom>(definition.clips[0].kinds[0]).spots[2].leadsTo = "zoom2";
  writeArt();
  const std::vector<std::string> faults = check(art, definition);
  EXPECT_THAT(faults, testing::Not(testing::Contains("level 90, main1, plate: is smaller than 44 x 44")));
  EXPECT_THAT(faults, testing::Contains("level 90, main1, mc: is smaller than 44 x 44"));
  EXPECT_THAT(faults, testing::Not(testing::Contains("level 90, zoom2: nothing leads here")));
}

// The last gate: twelve dials in the picture that take their code only once item 1 has been used, and
// then send the camera home, open the gate and complete the escape at its last frame.
class Gate : public Camera {
 protected:
  Gate() {
    views["main1"] =
        box("main2") +
        clip("yard", 1,
             clip("baseImage", 1,
                  "<rect width='800' height='480'/>" + clip("lock", 2, boxes("N", 1, 12, "data-length='5'")) +
                      clip("gate1", 32)) +
                 spot("zhit1", 300, 200) + "<g data-name='bg1pback_btn' data-hit='20 400 50 50'/>");
    definition.numbers = {"timeCount", "gameScore"};
    definition.clips = {
        {"main1",
         "lock",
         {Puzzle{.kind = CycleLock{code},
                 .needs = {hit(1)},
                 .sets = solved(1),
                 .delay = 200,
                 .last = 2,
                 .starts = {zoomOut(), level::play("gate1")}}}},
        {"main1",
         "gate1",
         {LevelExit{
             .form = LevelExit::Form::Driven, .flags = {solved(1)}, .last = 32, .then = {complete()}}}},
        {"main1",
         "yard",
         {SceneZoom{.spots = {{2}}, .back = "bg1pback_btn", .hides = {{"main2"}}, .view = {800, 480}}}}};
  }
  void dial() {
    for (int number = 1; number <= std::ssize(code); ++number) {
      for (int step = 1; step < code[number - 1]; ++step) tap("N" + std::to_string(number));
    }
  }

  const std::vector<int> code{2, 1, 5, 5, 4, 3, 3, 2, 1, 4, 3, 2};
};

TEST_F(Gate, TheCodeOpensTheGateOnlyOnceItsItemIsUsedAndTheGateCompletesTheEscape) {
  play();
  dial();
  EXPECT_FALSE(isSet(solved(1)));
  // Dials do not wrap: only a new entry to the scene tries again.
  taps({"main2", "main1"});
  game().data().set(hit(1));
  taps({"zhit1", "bg1pback_btn", "main2", "main1"});
  EXPECT_EQ(picture().scale, 1);
  dial();
  EXPECT_TRUE(isSet(solved(1)));
  finger().settle();
  EXPECT_EQ(object("gate1").frame(), 32);
  EXPECT_EQ(object("lock").frame(), 2);
  EXPECT_TRUE(game().completed());
  EXPECT_TRUE(shown("main2") && shown("zhit1"));
}

}  // namespace
}  // namespace level
