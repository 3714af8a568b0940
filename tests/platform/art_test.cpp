/*
 * Feeds short SVG texts to an art library and checks the clips that come of them, or the complaint
 * a text draws. The first tests show their art on the fixture's stage, set a frame by hand and
 * read back names, hit boxes, places and opacity. The last loads broken files and matches the
 * message of the ArtError thrown.
 */
#include "tests/platform/stage_fixture.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Art = StageFixture;

TEST_F(Art, AUseOfAnotherFilesDrawingIsAnInstanceWithItsFramesPartsAndHitBox) {
  art.write("kit/locks.svg", R"(
    <defs><g id="dial" data-name="dial" data-length="4" data-hit="0 0 10 10">
      <g data-name="mark" data-frames="3"/><text data-name="digit">7</text>
    </g></defs>)");
  // The mark stands only on frame 3, so N1, sent there, has it while N2, still on frame 1, does
  // not. N1's box is the dial's own, moved by 100 and 50; the data-hit on N2 replaces it.
  Clip& view = show(R"(<use href="kit/locks.svg#dial" data-name="N1" x="100" y="50"/>
                       <use href="kit/locks.svg#dial" data-name="N2" data-hit="0 0 30 30"/>
                       <use href="kit/locks.svg#dial" data-still="3"/>)");
  view["N1"].gotoAndStop(3);
  EXPECT_NE(view["N1"].child("mark"), nullptr);
  EXPECT_EQ(view["N2"].child("mark"), nullptr);
  EXPECT_EQ(view["N2"]["digit"].text(), "7");
  EXPECT_EQ(view["N1"].hitBox(), (Rect{100, 50, 10, 10}));
  EXPECT_EQ(view["N2"].hitBox(), (Rect{0, 0, 30, 30}));
  EXPECT_EQ(view.find("dial"), nullptr) << "a still has no names";
}

TEST_F(Art, KeyFramesMoveTurnAndFadeAboutThePivot) {
  Clip& door = show(R"svg(
    <g data-name="door" data-length="6">
      <g data-name="leaf" transform="translate(100 0)" data-pivot="10 0" opacity=".5"
         data-move="2: 0 0; 4: 0 20" data-turn="2: 0; 4: 180" data-fade="2: 1; 4: 0"/>
    </g>)svg")["door"];
  // Before the first key and after the last, the nearest key's values hold. Frame 3 lies half way:
  // a quarter turn about the pivot takes 30 0 to 10 20, the move adds 10 down and the translation
  // 100 across, giving 110 30. The fade multiplies the leaf's own opacity, so .5 becomes .25.
  const struct {
    int frame;
    Point tip;
    double opacity;
  } poses[] = {{1, {130, 0}, .5}, {3, {110, 30}, .25}, {6, {90, 20}, 0}};
  for (const auto& pose : poses) {
    door.gotoAndStop(pose.frame);
    const Point tip = door["leaf"].toStage().map(Point{30, 0});
    EXPECT_NEAR(tip.x, pose.tip.x, 1e-9) << pose.frame;
    EXPECT_NEAR(tip.y, pose.tip.y, 1e-9) << pose.frame;
    EXPECT_DOUBLE_EQ(door["leaf"].opacity(), pose.opacity) << pose.frame;
  }
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// Ten uses of ten uses of ... ten thousand million in all.
std::string avalanche(const std::string& leaf, const std::string& top) {
  // The text itself holds only 101 uses; the size shows when they are followed.
  std::string svg = "<defs><g id='n0'>" + leaf + "</g>";
  for (int i = 1; i <= 10; ++i) {
    svg += "<g id='n" + std::to_string(i) + "'>" +
           repeated("<use href='#n" + std::to_string(i - 1) + "'/>", 10) + "</g>";
  }
  return svg + "</defs><use href='#n10' " + top + "/>";
}

TEST_F(Art, AFaultIsReportedWithItsFileLineAndElement) {
  // Without a data-length there is one frame, which is why a lone rect may not name frame 2.
  const std::pair<std::string, std::string> faults[] = {
      {"<g id='x' data-hit='0 0 10'/>", "<g id=\"x\">: malformed data-hit"},
      {"<g data-name='x' data-hit='0 0 nan 5'/>", "<g data-name=\"x\">: malformed data-hit"},
      {"<g data-length='0'/>", "<g>: malformed data-length"},
      {"<g data-length='99999999999'/>", "<g>: malformed data-length"},
      {"<g data-length='2' data-rate='60'/>", "<g>: malformed data-rate"},
      {"<g data-length='2' data-labels='3: end'/>", "<g>: malformed data-labels"},
      {"<g data-length='3'><g data-frames='3-2'/></g>", "<g>: malformed data-frames"},
      {"<g data-length='3'><g data-turn='2: 0; 2: 9'/></g>", "<g>: malformed data-turn"},
      {"<g data-length='3'><rect data-frames='4'/></g>", "<rect>: names frame 4"},
      {"<rect data-move='2: 0 0'/>", "<rect>: names frame 2"},
      {"<g data-name='x' transform='spin(3)'/>", "malformed transform"},
      {"<g data-nmae='x'/>", "<g>: data-nmae is not supported"},
      {"<image href='a.png'/>", "<image>: this element is not supported"},
      {"<g id='x'/><rect id='x'/>", "<rect id=\"x\">: the id stands twice"},
      {"<use/>", "<use>"},
      {"<use href='gone.svg#a'/>", "<use>: gone.svg: cannot be read"},
      {"<use href='../up.svg#a'/>", "<use>: ../up.svg: lies outside"},
      {"<rect fill='url(kit.svg#brass)'/>", "<rect>: kit.svg: has no id \"brass\""},
      {"<use id='x' href='#x'/>", "refers to itself"},
      {"<g id='x' data-name='x'><use href='kit.svg#back'/></g>", "refers to itself"},
      {"<g id='x'><use href='#x' data-still='1'/></g>", "refers to itself"},
      {"<linearGradient id='x' href='#x'/><rect fill='url(#x)'/>", "refers to itself"},
      {repeated("<g>", 100'000) + repeated("</g>", 100'000), "<g>: nests too deeply"},
      {avalanche("<g data-name='x'/>", ""), "too many objects"},
      {avalanche("<g data-name='x'/>", "data-still='1'"), "too large a picture"},
      {"<g>", "mismatch"},
  };
  for (const auto& [content, complaint] : faults) {
    ScratchArt fresh;
    fresh.write("kit.svg", "\n<g id='back'><use href='bad.svg#x'/></g>");
    fresh.write("bad.svg", '\n' + content);
    // The nesting case is 700,000 characters long, hence the cut in what a failure prints.
    EXPECT_THAT([&] { fresh.library.load("bad.svg"); },
                ThrowsMessage<ArtError>(AllOf(ContainsRegex("^(bad|kit).svg:2: "), HasSubstr(complaint))))
        << content.substr(0, 80);
  }
}

}  // namespace
}  // namespace platform
