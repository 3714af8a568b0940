#include <sstream>

#include "tests/level/workshop.h"
#include "tools/playtest/maze_path.h"

namespace level {
namespace {

using platform::Point;

// Two pieces on the left, a wall from y 60 to 360 between them and the box on the right: the way in goes
// round the wall's lower end.
class Maze : public Workshop {
 protected:
  Maze() {
    views["main1"] =
        box("main2") + clip("maze", 1,
                            piece("s1", 50, 100) + piece("s2", 50, 300) +
                                "<g data-name='hit1' data-hit='200 60 20 300'/>"
                                "<g data-name='box1' data-length='2' data-hit='400 150 100 100'>" +
                                clip("s1", 1, "<rect width='4' height='4'/>") +
                                clip("s2", 1, "<rect width='4' height='4'/>") + "</g>");
    definition.clips = {{"main1", "maze", {DragMaze{.sets = solved(1), .pieces = 2, .obstacles = 1}}}};
  }
  static std::string piece(const std::string& name, int x, int y) {
    return "<g data-name='" + name + "' data-hit='" + std::to_string(x) + ' ' + std::to_string(y) +
           " 40 40'/>";
  }

  platform::Clip& piece(const std::string& name) { return object("maze")[name]; }
  Point where(const std::string& name) { return piece(name).position(); }
  platform::Clip& ghost(const std::string& name) { return object("box1")[name]; }
  void down(Point at) { runtime->pointerDown(at); }
  void move(Point at) { runtime->pointerMove(at); }
  void up(Point at) { runtime->pointerUp(at); }
  // Through the gap below the wall into the box, pressed at the piece's middle.
  void carry(Point from) {
    down(from);
    for (const Point& at : {Point{from.x, 420}, Point{300, 420}, Point{450, 420}, Point{450, 200}}) move(at);
    up({450, 200});
  }
  void run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::istringstream words(line);
      std::string command;
      double x = 0;
      double y = 0;
      words >> command >> x >> y;
      if (command == "down") down({x, y});
      if (command == "move") move({x, y});
      if (command == "up") up({x, y});
    }
  }
};

TEST_F(Maze, AnObstacleSendsAPieceHomeAndOnlyAPieceReleasedOverTheBoxStaysThere) {
  play();
  EXPECT_EQ(ghost("s1").alpha, 0.3);
  // Straight at the wall: home at its touch, and the rest of that drag moves nothing.
  down({70, 120});
  move({150, 120});
  move({190, 120});
  EXPECT_EQ(where("s1"), (Point{0, 0}));
  move({450, 200});
  up({450, 200});
  EXPECT_EQ(where("s1"), (Point{0, 0}));
  // Released clear of the box: home again, from wherever the drag took it.
  down({70, 120});
  move({70, 420});
  up({70, 420});
  EXPECT_EQ(where("s1"), (Point{0, 0}));
  // Pressed and let go without a move, it is never tested against the wall, nor does it count.
  down({70, 320});
  up({70, 320});
  EXPECT_TRUE(piece("s2").visible);
  carry({70, 120});
  EXPECT_FALSE(piece("s1").visible);
  EXPECT_EQ(ghost("s1").alpha, 1);
  EXPECT_FALSE(isSet(solved(1)));
  carry({70, 320});
  EXPECT_EQ(object("box1").frame(), 2);
  EXPECT_TRUE(isSet(solved(1)));
  // Kept solved on return, and after a kill.
  taps({"main2", "main1"});
  EXPECT_FALSE(piece("s1").visible || piece("s2").visible);
  EXPECT_EQ(object("box1").frame(), 2);
}

TEST_F(Maze, ADragEndsWithItsViewAndNoSecondPressJoinsIt) {
  play();
  down({70, 120});
  move({80, 140});
  down({70, 320});  // a second press while the first drags
  move({90, 150});
  EXPECT_EQ(where("s2"), (Point{0, 0}));
  EXPECT_EQ(where("s1"), (Point{20, 30}));
  // A lost release puts the piece home, and the next drag starts from there.
  runtime->pointerCancel();
  EXPECT_EQ(where("s1"), (Point{0, 0}));
  // Cut by a page in mid-drag: back in the room every piece is out and the box empty.
  carry({70, 120});
  down({70, 320});
  move({70, 400});
  game().clip().gotoAndStop("optionpage");
  up({70, 400});
  taps({"bck_btn"});
  EXPECT_TRUE(piece("s1").visible && piece("s2").visible);
  EXPECT_EQ(ghost("s1").alpha, 0.3);
  carry({70, 120});
  carry({70, 320});
  EXPECT_TRUE(isSet(solved(1)));
}

TEST_F(Maze, TheSolverFindsAWayRoundTheWallForEachPiece) {
  play();
  const auto& maze = std::get<DragMaze>(definition.clips[0].kinds[0]);
  for (int piece = 0; piece < 2; ++piece) run(playtest::threadMaze(object("maze"), maze));
  EXPECT_TRUE(isSet(solved(1)));
  EXPECT_TRUE(playtest::threadMaze(object("maze"), maze).empty());
}

}  // namespace
}  // namespace level
