/*
 * Turns taps on dots into a path of names, draws a line between neighbours and compares the path
 * with the answer. `path_` serves the comparison and `end_` the distance test and the line, so
 * clear() resets both together with the drawing and the lit dots. The line layer is shared with a
 * frame callback on the clip and may outlive the board.
 */
#include "level/kinds/puzzle/swipe_pattern.h"

#include <algorithm>
#include <cstdlib>

#include "level/kind_check.h"
#include "platform/line_layer.h"

namespace level {
namespace {

using platform::Clip;
using platform::LineLayer;
using platform::Point;

constexpr int unlit = 1;
constexpr int lit = 2;

class SwipePlay : public PuzzleBoard {
 public:
  // The callback below copies the shared pointer and not `this`, so it can still clear the line
  // once the board is gone.
  SwipePlay(const SwipePattern& pattern, Clip& clip)
      : pattern_(pattern),
        clip_(clip),
        line_(std::make_shared<LineLayer>(
            clip, LineLayer::Style{SwipePattern::lineWidth, SwipePattern::lineColour})) {
    // The line stays until the opening plays.
    clip.onFrame(clip.frame() + 1, [line = line_] { line->clear(); });
  }
  SwipePlay(const SwipePlay&) = delete;
  SwipePlay& operator=(const SwipePlay&) = delete;
  ~SwipePlay() override {
    // An unsolved board takes its line away with it; a solved one leaves that to the frame
    // callback.
    if (!solved_) line_->clear();
  }

  Response tap(Clip& dot) override {
    if (!SwipePattern::place(dot.name())) return {};
    dot.gotoAndStop(lit);
    // No answer is longer than what it keeps, so a longer path only waits for a clear.
    if (path_.size() <= pattern_.answer.size()) path_.push_back(dot.name());
    const Response tapped{.sound = Sound::Button};
    if (!end_) {
      end_ = &dot;
      return tapped;
    }
    if (end_ == &dot) return tapped;
    if (SwipePattern::besides(end_->name(), dot.name())) {
      line_->segment(centre(*end_), centre(dot));
      end_ = &dot;
    } else {
      // The dot too far off does not start the new path: it was lit above, is unlit here with the
      // rest, and the next tap begins afresh.
      clear();
    }
    // With an answer of four names the path stops growing at five, which cannot equal it. A path
    // just cleared is empty, and check() refuses an empty answer.
    solved_ = path_ == pattern_.answer;
    return {.sound = Sound::Button, .answered = solved_};
  }

 private:
  Point centre(const Clip& dot) const {
    // Takes the origin of the dot to the stage and back into the space of the clip, where the line
    // is drawn, so any transform between the two is allowed for.
    return clip_.toStage().inverse().map(dot.toStage().map(Point{0, 0}));
  }

  void clear() {
    end_ = nullptr;
    path_.clear();
    line_->clear();
    for (const std::string& name : SwipePattern::dots()) {
      if (Clip* dot = clip_.child(name)) dot->gotoAndStop(unlit);
    }
  }

  const SwipePattern& pattern_;
  Clip& clip_;
  std::shared_ptr<LineLayer> line_;
  std::vector<std::string> path_;
  const Clip* end_ = nullptr;  // the dot where the path ends
  bool solved_ = false;
};

}  // namespace

std::unique_ptr<PuzzleBoard> SwipePattern::layOut(Clip& clip) const {
  for (const std::string& name : dots()) {
    if (Clip* dot = clip.child(name)) dot->gotoAndStop(unlit);
  }
  return std::make_unique<SwipePlay>(*this, clip);
}

Parts SwipePattern::parts() const {
  return {.touched = dots()};
}

void SwipePattern::check(KindCheck& check) const {
  for (const std::string& dot : dots()) check.requireFaces(dot, lit);
  check.require(!answer.empty() && std::ranges::all_of(
                                       answer, [](const std::string& dot) { return place(dot).has_value(); }),
                "has an answer that is not all dots");
  for (std::size_t step = 1; step < answer.size(); ++step) {
    check.require(besides(answer[step - 1], answer[step]),
                  "has an answer that jumps from " + answer[step - 1] + " to " + answer[step]);
  }
}

std::vector<std::string> SwipePattern::dots() {
  std::vector<std::string> names;
  for (int row = 1; row <= 3; ++row) {
    // Row 2, column 3 gives 23, hence "N23", the form that place() reads back.
    for (int column = 1; column <= 3; ++column) names.push_back('N' + std::to_string(row * 10 + column));
  }
  return names;
}

std::optional<std::pair<int, int>> SwipePattern::place(std::string_view dot) {
  const auto digit = [](char c) { return c >= '1' && c <= '3'; };
  // The length is tested before the characters are read, and must be exact, so "N111" is no dot.
  if (dot.size() != 3 || dot[0] != 'N' || !digit(dot[1]) || !digit(dot[2])) return std::nullopt;
  return std::pair{dot[1] - '0', dot[2] - '0'};
}

bool SwipePattern::besides(std::string_view one, std::string_view other) {
  const auto a = place(one);
  const auto b = place(other);
  // "N11" and "N22" are neighbours by a diagonal; "N11" and "N13" are two columns apart and are
  // not. A dot is not beside itself, and a name that is no dot is beside nothing.
  return a && b && *a != *b && std::abs(a->first - b->first) <= 1 && std::abs(a->second - b->second) <= 1;
}

}  // namespace level
