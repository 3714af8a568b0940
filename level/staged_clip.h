#pragma once

#include <memory>
#include <vector>

#include "level/clip_stage.h"
#include "level/puzzle_board.h"

namespace level {

class Room;

// Runs a clip through its stages.
class StagedClip {
 public:
  StagedClip(platform::Clip& clip, Room& room, std::vector<ClipStage> stages);

  // Whether it rests at the stage that waits for this use of an item.
  bool waitsFor(const Flag& use) const;
  // Shows that use, whose flag has just been set.
  void receive(const Flag& use);

 private:
  using PartHandler = std::function<void(platform::Clip& part)>;
  struct PartListener {
    platform::Pointer event;
    int frame;
    PartHandler handler;
  };

  void arm(const ClipStage&, const trigger::Outside&) {}
  void arm(const ClipStage& stage, const trigger::Handle& handle);
  void arm(const ClipStage& stage, const trigger::Watch& watch);
  void arm(const ClipStage& stage, const trigger::ItemRule& rule);
  void arm(const ClipStage& stage, const AssemblyTarget& target);
  void arm(const ClipStage& stage, const Puzzle& puzzle);
  void armHitAreas(const ClipStage& stage);
  void armHint(const ClipStage& stage, const Hint& hint);
  void solve(const ClipStage& stage, const Puzzle& puzzle);

  // Listens to the clip's own parts, and only while it stands still on that frame.
  void onPart(platform::Pointer event, int frame, PartHandler handler);
  void notifyParts(const platform::PointerEvent& touch);
  bool standsOn(int frame) const { return clip_.alive() && clip_.frame() == frame && !clip_.playing(); }
  bool isDone(const ClipStage& stage) const;
  const ClipStage* restingStage() const;
  void playOn(const ClipStage& stage) { clip_.gotoAndPlay(stage.rest + 1); }

  platform::Clip& clip_;
  Room& room_;
  const std::vector<ClipStage> stages_;
  std::vector<PartListener> partListeners_;
  std::unique_ptr<PuzzleBoard> board_;  // while a puzzle takes taps
};

}  // namespace level
