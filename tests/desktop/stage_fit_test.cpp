#include "platform/desktop/stage_fit.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform::desktop {
namespace {

// Over many shapes of window: the stage keeps its shape to within a pixel, or is filled only where the
// window nearly has that shape; it is centred; and the pixels at its corners, and only those within it,
// reach the stage.
TEST(StageFit, KeepsTheStagesShapeCentredInAnyWindowAndMapsPixelsOntoItOrPastItsEdges) {
  for (int width = 120; width <= 4000; width += 97) {
    for (int height = 90; height <= 2400; height += 61) {
      SCOPED_TRACE(testing::Message() << width << " x " << height);
      const StageFit fit(width, height);
      const paint::PixelBox& box = fit.box();
      const double shapeOff = std::abs(width * stageArea.height / (height * stageArea.width) - 1);
      if (box.width == width && box.height == height) {
        EXPECT_LE(shapeOff, 0.01);
        EXPECT_TRUE(fit.margins().empty());
      } else {
        EXPECT_GT(shapeOff, 0.01);
        EXPECT_NEAR(box.width * stageArea.height / stageArea.width, box.height, 1);
        EXPECT_TRUE(box.width == width || box.height == height);
        EXPECT_LE(std::abs(2 * box.x + box.width - width), 1);
        EXPECT_LE(std::abs(2 * box.y + box.height - height), 1);
        EXPECT_EQ(fit.margins().size(), 2u);
      }
      int area = box.width * box.height;
      for (const paint::PixelBox& margin : fit.margins()) area += margin.width * margin.height;
      EXPECT_EQ(area, width * height);

      const auto reaches = [&](int x, int y) { return stageArea.contains(fit.toStage({x + 0.5, y + 0.5})); };
      const int right = box.x + box.width - 1;
      const int bottom = box.y + box.height - 1;
      EXPECT_TRUE(reaches(box.x, box.y) && reaches(right, box.y) && reaches(box.x, bottom) &&
                  reaches(right, bottom));
      EXPECT_FALSE(reaches(box.x - 1, box.y) || reaches(box.x, box.y - 1) || reaches(right + 1, bottom) ||
                   reaches(right, bottom + 1));
    }
  }
}

}  // namespace
}  // namespace platform::desktop
