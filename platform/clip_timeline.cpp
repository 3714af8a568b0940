// A clip's frames: jumps, play, and the children and actions that go with them.
#include <algorithm>

#include "platform/clip.h"
#include "platform/stage.h"

namespace platform {

std::string_view Clip::label() const {
  if (!drawing_->timeline) return {};
  const auto& labels = drawing_->timeline->labels;
  const auto later = labels.upper_bound(frame_);
  return later == labels.begin() ? std::string_view() : std::prev(later)->second;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
  if (!drawing_->timeline) return std::nullopt;
  for (const auto& [frame, name] : drawing_->timeline->labels) {
    if (name == label) return frame;
  }
  return std::nullopt;
}

void Clip::stop() {
  playing_ = false;
  phase_ = 0;
}

// The play state is set before the jump, so that a stop or play in the frame's action wins.
void Clip::gotoAndStop(int frame) {
  stop();
  jump(frame);
}

void Clip::gotoAndPlay(int frame) {
  play();
  jump(frame);
}

void Clip::gotoAndStop(std::string_view label) {
  if (const std::optional<int> frame = frameOf(label)) gotoAndStop(*frame);
}

double Clip::exactFrame() const {
  return frame_ + static_cast<double>(phase_) / framesPerSecond;
}

void Clip::tick() {
  const int phase = phase_ + drawing_->timeline->rate;
  if (phase < framesPerSecond) {
    phase_ = phase;
    return;
  }
  const unsigned before = entries_;
  jump(frame_ % length() + 1);
  // Carry the remainder, so that any rate is kept on average.
  if (playing_ && entries_ == before + 1) phase_ = phase - framesPerSecond;
}

void Clip::jump(int frame) {
  frame = std::clamp(frame, 1, length());
  if (!alive() || frame == frame_) return;
  frame_ = frame;
  phase_ = 0;
  const unsigned entry = ++entries_;
  stage_.stirred_ = true;
  Clips placed;
  arrange(placed);
  announce(placed);
  if (entries_ == entry) runActions();
  runFirstActions(placed);
}

// Makes the children match the frame, down through every descendant that stands on the same timeline.
void Clip::arrange(Clips& placed) {
  const Clip* timeline = drawing_->timeline ? this : timeline_;
  const Clip* below = nullptr;
  for (std::size_t index = 0; index < instances_.size(); ++index) {
    const DrawingPtr& design = drawing_->children[index];
    Clip*& instance = instances_[index];
    if (timeline && !design->frames.contains(timeline->frame_)) {
      if (instance) discard(*instance);
      continue;
    }
    if (!instance) {
      const auto place =
          below ? std::ranges::find(children_, below, &std::unique_ptr<Clip>::get) + 1 : children_.begin();
      instance = children_.emplace(place, new Clip(stage_, this, timeline, design))->get();
      if (!design->name.empty()) placed.push_back(instance);
      instance->arrange(placed);
    } else if (!design->timeline) {
      instance->arrange(placed);
    }
    below = instance;
  }
}

void Clip::announce(const Clips& placed) {
  for (Clip* clip : placed) {
    for (const Clip* ancestor = clip->parent_; ancestor; ancestor = ancestor->parent_) {
      if (ancestor->placedListener_ && clip->alive() && !clip->name().empty())
        ancestor->placedListener_(*clip);
    }
  }
}

void Clip::runActions() {
  const unsigned entry = entries_;
  const auto [first, last] = actions_.equal_range(frame_);
  // Counted beforehand: an action may add others.
  auto action = first;
  for (auto left = std::distance(first, last); left > 0 && alive() && entries_ == entry; --left)
    (action++)->second();
}

void Clip::runFirstActions(const Clips& placed) {
  for (Clip* clip : placed) {
    if (clip->entries_ > 0) continue;
    ++clip->entries_;
    clip->runActions();
  }
}

}  // namespace platform
