#include "platform/line_layer.h"

#include <cstring>

#include "platform/paint/painter.h"
#include "tests/platform/stage_fixture.h"

namespace platform {
namespace {

constexpr int width = 800;
constexpr int height = 480;

class Lines : public StageFixture {
 protected:
  std::uint32_t colourAt(Point point) {
    painter.paint(stage);
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(painter.image()));
    return pixels[static_cast<int>(point.y) * width + static_cast<int>(point.x)] & 0xffffff;
  }

  paint::Painter painter{width, height};
};

// The clip is moved and doubled, so a segment in its own units lands at twice its length and width.
TEST_F(Lines, ASegmentLandsInTheClipsUnitsOverItsArtAndTakesNoTap) {
  Clip& phone = show(R"svg(<g data-name="phone" transform="translate(100 200) scale(2)">
                             <rect data-name="pad" data-hit="0 0 200 100" width="200" height="100" fill="#f00"/>
                           </g>)svg")["phone"];
  LineLayer line(phone, {.width = 10, .colour = 0x00ff00});
  line.segment({10, 10}, {110, 10});
  EXPECT_EQ(colourAt({220, 220}), 0x00ff00u);
  EXPECT_EQ(colourAt({220, 228}), 0x00ff00u) << "the stroke is 10 units wide, 20 pixels here";
  EXPECT_EQ(colourAt({220, 234}), 0xff0000u);
  EXPECT_EQ(colourAt({400, 220}), 0xff0000u) << "the segment ends where it was asked to";
  EXPECT_EQ(stage.root().hitTest({220, 220}), &phone["pad"]);

  line.setStyle({.width = 2, .colour = 0x0000ff});
  line.segment({10, 40}, {110, 40});
  EXPECT_EQ(colourAt({220, 280}), 0x0000ffu);
  EXPECT_EQ(colourAt({220, 220}), 0x00ff00u) << "a new style leaves what is drawn";

  line.clear();
  EXPECT_EQ(line.segments(), 0);
  EXPECT_EQ(colourAt({220, 220}), 0xff0000u);
  EXPECT_EQ(colourAt({220, 280}), 0xff0000u);
}

TEST_F(Lines, TheLayerOutlivesNoClipAndLeavesWithItsOwner) {
  Clip& phone = show(R"svg(<g data-name="phone"><rect width="50" height="50" fill="#f00"/></g>)svg")["phone"];
  {
    LineLayer line(phone, {.width = 10, .colour = 0x00ff00});
    line.segment({0, 25}, {50, 25});
    EXPECT_EQ(colourAt({25, 25}), 0x00ff00u);
  }
  EXPECT_EQ(colourAt({25, 25}), 0xff0000u);
  LineLayer line(phone, {.width = 10, .colour = 0x00ff00});
  stage.root().children().back()->remove();
  line.segment({0, 25}, {50, 25});
  EXPECT_EQ(line.segments(), 0) << "it drew on a clip that is gone";
}

// As a puzzle keeps its line alive in a frame action of the clip it draws on: when the stage goes, the
// layer must find its clip ended, not take it out of a stage that is half gone.
TEST_F(Lines, ALayerThatItsOwnClipKeepsGoesQuietlyWithTheStage) {
  auto doomed = std::make_unique<Stage>();
  Clip& phone =
      doomed->root().add(art.draw(R"svg(<g data-name="phone"><rect width="50" height="50"/></g>)svg"));
  auto line = std::make_shared<LineLayer>(phone, LineLayer::Style{.width = 10, .colour = 0x00ff00});
  line->segment({0, 25}, {50, 25});
  phone.onFrame(2, [line] { line->clear(); });
  line.reset();
  doomed->root().add(share({})).remove();  // the stage holds a removed clip until its next frame
  doomed.reset();
}

}  // namespace
}  // namespace platform
