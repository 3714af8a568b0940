/*
 * Paints small scenes into an image in memory and checks the pixels, the boxes reported as changed
 * and the rasters kept between paints. Most tests show art through the fixture, paint, and read
 * one colour or the whole image back; those about how pictures are kept also use a RasterCache
 * directly, with no painter between. Where an exact picture is hard to state, two ways of painting
 * the same scene are compared within a small tolerance. Sharp redrawing takes several paints, so
 * those tests repeat the paint until the painter says it is done.
 */
#include "platform/paint/painter.h"
#include <algorithm>

#include <cstring>
#include <random>

#include "tests/platform/stage_fixture.h"

namespace platform::paint {
namespace {

// Stretched unevenly, so that little falls on whole pixels.
constexpr int width = 530;
// A stage unit is 0.6625 pixels across but only about 0.604 down.
constexpr int height = 290;

// The painter must have the size width by height at this moment, since that many pixels are copied
// whatever its image holds. The top byte is masked off, so that only red, green and blue are
// compared.
std::vector<std::uint32_t> pixelsOf(const Painter& painter) {
  std::vector<std::uint32_t> pixels(width * height);
  std::memcpy(pixels.data(), cairo_image_surface_get_data(painter.image()), pixels.size() * 4);
  for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
  return pixels;
}

// Gives the widest gap in any one colour channel, not a sum: 0x102030 against 0x102233 gives 3.
// Both pictures must be of one size.
int largestDifference(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
  int largest = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    for (int shift = 0; one[i] != other[i] && shift < 24; shift += 8)
      largest = std::max(largest, std::abs(int(one[i] >> shift & 255) - int(other[i] >> shift & 255)));
  }
  return largest;
}

class Painting : public StageFixture {
 protected:
  // Paints first, so a test may change the scene and ask at once. The point is in stage units and
  // rounds down to a pixel: 799 479 becomes column 529 of row 289, the last one.
  std::uint32_t colourAt(Point point) {
    painter.paint(stage);
    const auto row = static_cast<int>(point.y * height / stageArea.height);
    return pixelsOf(painter)[row * width + static_cast<int>(point.x * width / stageArea.width)];
  }

  Painter painter{width, height};
};

TEST_F(Painting, SharedArtKeepsItsOwnIdsInheritsColourAndFreezesOnAFrame) {
  art.write("kit/paints.svg", R"(<linearGradient id="p"><stop stop-color="#00f"/></linearGradient>)");
  art.write("kit/props.svg", R"svg(
    <linearGradient id="p" href="paints.svg#p"/>
    <g id="lamp" data-length="3">
      <rect width="50" height="50" fill="url(#p)" data-frames="1"/>
      <rect width="50" height="50" fill="currentColor" data-frames="2-3" data-move="2: 0 0; 3: 0 100"/>
    </g>)svg");
  // Three gradients are called p. The lamp's first frame must take the blue one that its own file
  // refers to, though the page has a red p, and the green comes from the group around the uses.
  show(R"svg(<linearGradient id="p"><stop stop-color="#f00"/></linearGradient>
             <rect width="100%" height="100%" fill="url(#p)"/>
             <use href="kit/props.svg#lamp" data-still="1"/>
             <g color="#0f0"><use href="kit/props.svg#lamp" x="100" data-still="3"/>
                             <use href="kit/props.svg#lamp" x="200" data-name="lamp"/></g>)svg")["lamp"]
      .gotoAndStop(2);
  EXPECT_EQ(colourAt({25, 25}), 0x0000ff);
  // On frame 3 the lamp has moved down by 100, which leaves the page's red here.
  EXPECT_EQ(colourAt({125, 25}), 0xff0000);
  EXPECT_EQ(colourAt({125, 125}), 0x00ff00);
  EXPECT_EQ(colourAt({225, 25}), 0x00ff00);
  EXPECT_EQ(colourAt({799, 479}), 0xff0000);
}

TEST_F(Painting, AStillKeepsItsWindow) {
  show(
      R"svg(<defs><g id="hatch" data-window="10 10 40 40"><rect width="99" height="99" fill="#f00"/></g></defs>
             <use href="#hatch" x="100" data-still="1"/>)svg");
  // Moved by 100, the window spans 110 to 150 across. The rect reaches from 100 to 199, so without
  // the window the two points below would be red.
  EXPECT_EQ(colourAt({145, 45}), 0xff0000);
  EXPECT_EQ(colourAt({155, 45}), 0);
  EXPECT_EQ(colourAt({105, 45}), 0);
}

TEST_F(Painting, TextThatLooksLikeMarkupIsDrawnAsText) {
  show(R"(<text data-name="t" y="99" font-size="99" fill="#fff"/>)")["t"].setText("<&\"");
  painter.paint(stage);
  EXPECT_THAT(pixelsOf(painter), testing::Contains(0xffffff));
}

TEST_F(Painting, TextStretchesWithTheStage) {
  show(
      R"(<g opacity=".9"><text x="400" y="300" font-size="99" text-anchor="middle" fill="#fff">HHHHHH</text></g>)");
  // Finds the first byte of 0xe6, which is white at .9 over black, in the row that shows stage
  // height 280, where the stems of the letters stand. The screen is 800 wide at each height, so
  // the columns compare directly; a row without such a byte would give 800.
  const auto leftEdge = [this](int screenHeight) {
    Painter stretched(800, screenHeight);
    stretched.paint(stage);
    const unsigned char* bytes = cairo_image_surface_get_data(stretched.image());
    // The row number is rounded down before it is multiplied by the bytes in a row: a height of
    // 200 gives row 116.
    const unsigned char* row = bytes + 280 * screenHeight / 480 * 800 * 4;
    return (std::find(row, row + 800 * 4, 0xe6) - row) / 4;
  };
  EXPECT_LT(leftEdge(480), 300);
  for (const int screenHeight : {200, 450, 1100})
    EXPECT_NEAR(leftEdge(screenHeight), leftEdge(480), 1) << screenHeight;
}

// The tile falls on fractions of a pixel here, which is where cairo's best filter is slow.
TEST_F(Painting, ARepeatedTileIsResampledBilinearlyAndLandsWhereItShould) {
  const Surface tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4));
  for (const auto& [extend, filter] : {std::pair{CAIRO_EXTEND_REPEAT, CAIRO_FILTER_BILINEAR},
                                       std::pair{CAIRO_EXTEND_NONE, CAIRO_FILTER_BEST}}) {
    const std::unique_ptr<cairo_pattern_t, Releaser<cairo_pattern_destroy>> pattern(
        cairo_pattern_create_for_surface(tile.get()));
    cairo_pattern_set_extend(pattern.get(), extend);
    // Both patterns ask for the best filter; the repeating one must report bilinear instead.
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BEST);
    EXPECT_EQ(cairo_pattern_get_filter(pattern.get()), filter) << extend;
  }

  show(R"svg(<pattern id="bars" width="40" height="40" patternUnits="userSpaceOnUse">
               <rect width="20" height="40" fill="#f00"/><rect x="20" width="20" height="40" fill="#00f"/>
             </pattern>
             <rect x="3.3" width="800" height="480" fill="url(#bars)"/>)svg");
  // A tile of 40 units is 26.5 pixels wide. The second point lies 14 tiles further on, where half
  // a pixel lost on each would add up to 7 and show the wrong bar.
  for (const double x : {13.3, 573.3}) {
    EXPECT_EQ(colourAt({x, 240}), 0xff0000) << x;
    EXPECT_EQ(colourAt({x + 20, 240}), 0x0000ff) << x;
  }
}

TEST_F(Painting, AbsurdlyLargeArtIsCutToTheScreen) {
  // The thread comes to nearly a thousand million units and the stripe to 39,750 pixels, more than
  // the 32,767 a cairo image can be wide.
  show(R"svg(<g data-name="thread" transform="scale(9999 1)"><rect width="99999" height=".00001"/></g>
             <rect data-name="stripe" y="100" width="60000" height="5" fill="#f00"/>)svg");
  EXPECT_EQ(colourAt({400, 102}), 0xff0000);
}

TEST_F(Painting, WhatWaitsFarOffTheStageShowsOnceItIsMovedIn) {
  // The paint while the tile is away matters: what it finds out of sight must not be held against
  // the tile later.
  Clip& tile = show(R"(<rect data-name="tile" x="4000" width="99" height="99" fill="#f00"/>)")["tile"];
  EXPECT_EQ(colourAt({50, 50}), 0);
  tile.setPosition({-4000, 0});
  EXPECT_EQ(colourAt({50, 50}), 0xff0000);
}

// A raster of one colour keeps a single pixel, and must paint like one that keeps them all.
TEST_F(Painting, AFlatShadeLandsAsTheFullPictureWould) {
  // Returns the picture with the shade half way through a slide. A speck gives the shade a second
  // colour, so that its raster has to keep all its pixels.
  const auto paintShade = [&](const std::string& speck) {
    Clip& view = show(R"(<rect width="800" height="480" fill="#fff"/>
                         <g data-name="shade"><rect width="800" height="480" fill="#036" fill-opacity=".6"/>)" +
                      speck + "</g>");
    Clip& shade = view["shade"];
    shade.alpha = .8;
    // Painted at rest first, so that the slide has a drawing to move.
    painter.paint(stage);
    // Half way, the drawing made at rest lands between whole pixels.
    shade.slideTo({60.6, 41.4}, 1000);
    stage.advance(500);
    painter.paint(stage);
    std::vector<std::uint32_t> pixels = pixelsOf(painter);
    view.remove();
    return pixels;
  };
  const std::vector<std::uint32_t> flat = paintShade("");
  std::vector<std::uint32_t> specked =
      paintShade(R"(<rect x="700" y="400" width="10" height="10" fill="#f00"/>)");
  const auto at = [&](Point point) {
    return flat[static_cast<int>(point.y * height / stageArea.height) * width +
                static_cast<int>(point.x * width / stageArea.width)];
  };
  // The slide eases out, so after half its time the shade is .75 of the way, about 45 across and
  // 31 down, and has left this corner bare.
  EXPECT_EQ(at({5, 5}), 0xffffff);
  EXPECT_NE(at({300, 250}), 0xffffff);
  // All but the speck itself.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The speck has moved to about 745 431 and lies well inside the lower right quarter, which
      // is taken from the flat picture and so drops out of the comparison. The edges the shade has
      // drawn away from, at the left and the top, stay in it.
      if (x > 0.5 * width && y > 0.5 * height) specked[y * width + x] = flat[y * width + x];
    }
  }
  EXPECT_LE(largestDifference(flat, specked), 1);
}

TEST_F(Painting, ASoftShadeKeepsAQuarterOfTheDetailAndLooksTheSame) {
  const auto paintShade = [&](const std::string& soft) {
    Clip& view =
        show(R"svg(<radialGradient id="v" r=".7"><stop offset=".4" stop-opacity="0"/><stop offset="1"/>
                            </radialGradient>
                            <rect width="800" height="480" fill="#fc8"/>
                            <rect data-name="shade" width="800" height="480" fill="url(#v)" )svg" +
             soft + "/>");
    painter.paint(stage);
    // A cache of the test's own shows how wide the raster is. The shade is drawn last, so its
    // raster is the last one fetched, and it must be fetched before the view is removed.
    RasterCache cache;
    cache.resize(width, height);
    const int rasterWidth = cache.fetch(visibleSprites(stage)).back()->box().width;
    view.remove();
    return std::pair(pixelsOf(painter), rasterWidth);
  };
  const auto [sharp, sharpWidth] = paintShade("");
  const auto [soft, softWidth] = paintShade("data-soft=''");
  EXPECT_LE(largestDifference(sharp, soft), 6);
  // Four times a rounded quarter can miss the full width by a few pixels.
  EXPECT_NEAR(4 * softWidth, sharpWidth, 4);
}

TEST_F(Painting, AStrokeFarFromTheOriginKeepsNoMoreThanTheBoxItInks) {
  show(R"(<path data-name="line" d="M658 104V326" fill="none" stroke="#f00" stroke-width="8"/>)");
  EXPECT_EQ(colourAt({658, 200}), 0xff0000);
  EXPECT_EQ(colourAt({600, 200}), 0);
  RasterCache cache;
  cache.resize(width, height);
  const PixelBox box = cache.fetch(visibleSprites(stage)).back()->box();
  // The stroke inks 654 to 662 across, about 5 pixels; a box reaching back to the origin would be
  // some 438 wide. The height allows half the stroke beyond either end: 222 + 8 = 230 units.
  EXPECT_NEAR(box.x, 654 * width / stageArea.width, 2);
  EXPECT_NEAR(box.width, 8 * width / stageArea.width, 3);
  EXPECT_NEAR(box.height, 230 * height / stageArea.height, 3);
}

TEST_F(Painting, OnlyWhatChangesIsRepainted) {
  Clip& view = show(R"(<rect width="800" height="480" fill="#345"/>
                       <rect data-name="coin" x="80" y="48" width="40" height="40"/>)");
  EXPECT_EQ(asRect(painter.paint(stage).at(0)), (Rect{0, 0, width, height}));
  // Neither time passing nor a pointer over a coin that is no button changes the picture, so no
  // box may come back.
  stage.advance(1000);
  stage.pointerMove({90, 50});
  EXPECT_TRUE(painter.paint(stage).empty());

  view["coin"].visible = false;
  const std::vector<PixelBox> boxes = painter.paint(stage);
  ASSERT_EQ(boxes.size(), 1);
  // The coin covers about 27 by 25 pixels, which leaves little room for a margin.
  EXPECT_LT(boxes[0].width * boxes[0].height, 32 * 32);
}

TEST_F(Painting, TheChangedBoxesAddUpToThePicturePaintedAfresh) {
  Clip& view = show(R"(
    <rect data-name="wall" width="800" height="480" fill="#345"/>
    <circle data-name="ball" cx="200" cy="200" r="70" fill="#c82" data-hit="130 130 140 140" data-button=""/>
    <g data-name="door" data-length="9">
      <rect x="220" y="150" width="120" height="200" fill="#2a6" data-turn="1: 0; 9: 70" data-pivot="220 150"/>
      <rect x="150" y="180" width="200" height="30" fill="#fff" data-frames="3-6" data-fade="3: 1; 6: .2"/>
    </g>
    <g data-name="list" data-window="250.5 100 99 200"><path d="M200 90h300l-150 250z" fill="#a3c"/></g>
    <text data-name="count" x="180" y="220" font-size="60" fill="#fff">0</text>)");
  // The seed is fixed and the remainder taken by hand, so that each run makes the same changes.
  // The bound is included: upTo(1) gives 0 or 1.
  std::mt19937 random(1);
  const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
  const std::function<void(Clip&)> changes[] = {
      [&](Clip& clip) {
        // Sevenths of a unit, from -60 to about 68, seldom fall on whole pixels.
        clip.setPosition({upTo(900) / 7.0 - 60, upTo(900) / 7.0 - 60});
      },
      [&](Clip& clip) { clip.visible = !clip.visible; },
      [&](Clip& clip) { clip.alpha = 1.0 / (1 + upTo(1)); },
      [&](Clip& clip) { clip.scale = upTo(4) / 3.0; },
      [&](Clip& clip) {
        clip.glow = clip.glow ? std::nullopt : std::optional(Glow{8, 2, 1});
      },
      [&](Clip& clip) { clip.raise(); },
      [&](Clip&) { view["door"].gotoAndStop(1 + upTo(8)); },
      [&](Clip&) { view["count"].setText(std::to_string(upTo(200))); },
      [&](Clip&) {
        // The ball is a button, so a press may change its look where it lies uncovered.
        upTo(1) ? stage.pointerDown({200, 200}) : stage.pointerUp({200, 200});
      },
  };

  std::vector<std::uint32_t> screen(width * height);  // gets nothing but the boxes, as a window does
  for (int step = 0; step < 120; ++step) {
    // One to three changes go into a single paint, so boxes of several objects may overlap or
    // touch. A change that takes a clip gets one of the view's five children, whichever stands at
    // that place after the raises so far.
    for (int left = 1 + upTo(2); left > 0; --left)
      changes[upTo(std::size(changes) - 1)](*view.children()[upTo(4)]);
    // Both as they stand once an enlarged picture is drawn again sharp, which takes a frame or more.
    const auto paintSharp = [&](Painter& painter,
                                const std::function<void(const std::vector<PixelBox>&)>& shown) {
      // Hands on the boxes of each paint, not just the last: a box reported on the way would
      // otherwise never reach the screen.
      ASSERT_TRUE(eventually([&] {
        shown(painter.paint(stage));
        return !painter.sharpening();
      }));
    };
    paintSharp(painter, [&](const std::vector<PixelBox>& boxes) {
      const std::vector<std::uint32_t> image = pixelsOf(painter);
      // Only the reported boxes are copied. A spot that changed without being reported keeps its
      // old colour here and shows up in the comparison with the fresh painting.
      for (const PixelBox& box : boxes) {
        for (int y = box.y; y < box.y + box.height; ++y)
          std::copy_n(&image[y * width + box.x], box.width, &screen[y * width + box.x]);
      }
    });
    // A painter without a past has no old picture to reuse, so what it shows depends on the scene
    // alone.
    Painter fresh(width, height);
    paintSharp(fresh, [](const std::vector<PixelBox>&) {});
    // Cairo rounds where it samples a turned or scaled picture from the corner of the box in hand.
    ASSERT_LE(largestDifference(screen, pixelsOf(fresh)), 2) << "step " << step;
  }
}

TEST_F(Painting, DrawingAheadBeyondTheBudgetAndAcrossResizesNeverShowsTheWrongView) {
  std::vector<DrawingPtr> views;
  for (int i = 0; i < 30; ++i)
    views.push_back(art.draw("<rect width='800' height='480' fill='rgb(0,0," + std::to_string(i) + ")'/>"));
  for (std::size_t step = 0; step < 90; ++step) {
    // Steps of 7 through 30 views reach each of them before one repeats, three times over in all.
    // A view's blue is its index, so the colour read back tells which view was painted.
    const std::size_t shown = step * 7 % views.size();
    Clip& view = stage.root().add(views[shown]);
    ASSERT_EQ(colourAt({799, 479}), shown);
    stage.expect({views.begin() + shown, views.end()});
    // At every twentieth step the views ahead are drawn for a screen of 99 by 77, and then the
    // size goes back. Nothing prepared at the small size may appear in the next step, and the size
    // must be restored before colourAt reads the image.
    if (step % 20 == 0) painter.resize(99, 77);
    painter.lookAhead(stage);
    if (step % 20 == 0) painter.resize(width, height);
    view.remove();
  }
}

// A view that shows a screen of new pictures on each frame, as an animation drawn again sharp in an
// enlarged scene does, lets go of those before the way out that was drawn ahead.
TEST_F(Painting, WhatWasDrawnAheadOutlastsWhatWasShownOnceSince) {
  RasterCache cache;
  cache.resize(width, height);
  const auto screen = [&](int shade) {
    // From shade 1 up the black half makes the picture two-coloured, as a raster of a single
    // colour would keep one pixel and hardly load the cache.
    return possibleSprites(*art.draw("<rect width='800' height='480' fill='rgb(0,0," + std::to_string(shade) +
                                     ")'/><rect width='400' height='480'/>"))
        .resting;
  };
  const std::vector<Sprite> next = screen(0);
  // The screen is prepared but never fetched, so it has nothing but the preparation to keep it in
  // the cache.
  cache.prepare(next);
  ASSERT_TRUE(eventually([&] { return cache.ifReady(next.front()) != nullptr; }));
  for (int frame = 1; frame <= 40; ++frame) {
    cache.fetch(screen(frame));
    // Trimming after each frame is what gives the cache its chance to drop something.
    cache.trim();
  }
  EXPECT_TRUE(cache.ifReady(next.front())) << "forty screens shown once have evicted the way out";
}

// A line one unit wide, enlarged twelve times: blurred from the raster at rest while it moves, then drawn
// again where it stands, so that its middle is solid black across most of its twelve units.
TEST_F(Painting, AnEnlargedPictureThatStandsStillIsDrawnAgainAtItsSize) {
  Clip& picture = show(
      "<g data-name='picture'><rect width='800' height='480' fill='#fff'/>"
      "<rect x='300' width='1' height='480'/></g>")["picture"];
  painter.paint(stage);
  const auto black = [&] {
    const std::vector<std::uint32_t> pixels = pixelsOf(painter);
    // Counts the solid black pixels in the middle row; a blurred edge is grey and does not count.
    return std::count(pixels.begin() + height / 2 * width, pixels.begin() + (height / 2 + 1) * width, 0u);
  };
  picture.scale = 12;
  // Brings the line's middle, at 300.5 in the picture, to 400 on the stage.
  picture.setPosition({400 - 12 * 300.5, 0});
  painter.paint(stage);
  // Twelve units are 7 whole pixels here. The blurred line must show fewer than 3 of them black,
  // the sharp one at least 5.
  EXPECT_LT(black(), 12 * width / 800 / 2);
  EXPECT_TRUE(painter.sharpening());
  ASSERT_TRUE(eventually([&] {
    painter.paint(stage);
    return !painter.sharpening();
  }));
  EXPECT_GE(black(), 12 * width / 800 - 2);
}

// Two instances of one drawing, enlarged side by side: each is drawn again sharp, and then the painting
// rests.
TEST_F(Painting, EachInstanceOfOneEnlargedDrawingIsDrawnAgainSharp) {
  Clip& view = show(
      "<g id='bar'><rect width='400' height='480' fill='#fff'/><rect x='150' width='1' height='480'/></g>"
      "<use href='#bar' data-name='a'/><use href='#bar' data-name='b' x='400'/>");
  painter.paint(stage);
  for (const char* name : {"a", "b"}) view[name].scale = 12;
  view["a"].setPosition({200 - 12 * 150.5, 0});
  view["b"].setPosition({600 - 12 * 150.5, 0});
  // If the two kept displacing each other's sharp drawing, the painter would go on sharpening and
  // this would run out of time.
  EXPECT_TRUE(eventually([&] {
    painter.paint(stage);
    return !painter.sharpening();
  })) << "one of them stayed blurred";
}

}  // namespace
}  // namespace platform::paint
