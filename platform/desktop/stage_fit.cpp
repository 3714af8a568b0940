/*
 * Works out the box that the stage fills in a window and maps points between the two. The
 * constructor settles the box once, and the margins and both mappings derive from it, so they
 * agree.
 */
#include "platform/desktop/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

// How far a window's shape may stray from the stage's and still be filled.
constexpr double filledStretch = 0.01;

}  // namespace

StageFit::StageFit(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), box_{0, 0, width_, height_} {
  const double across = width_ / stageArea.width;
  const double down = height_ / stageArea.height;
  // With ratios of 2.0 across and 1.5 down, the scale is 1.5 and the margins stand left and right.
  // With 1.005 and 1.0, the box stays the whole window.
  if (std::abs(across / down - 1) <= filledStretch) return;
  const double scale = std::min(across, down);
  box_.width = std::clamp(static_cast<int>(std::lround(stageArea.width * scale)), 1, width_);
  box_.height = std::clamp(static_cast<int>(std::lround(stageArea.height * scale)), 1, height_);
  // An odd remainder leaves the right or bottom margin a pixel wider: 101 less 90 gives 5 and 6.
  box_.x = (width_ - box_.width) / 2;
  box_.y = (height_ - box_.height) / 2;
}

std::vector<paint::PixelBox> StageFit::margins() const {
  std::vector<paint::PixelBox> strips;
  const auto add = [&](int x, int y, int width, int height) {
    if (width > 0 && height > 0) strips.push_back({x, y, width, height});
  };
  const int right = box_.x + box_.width;
  const int bottom = box_.y + box_.height;
  add(0, 0, width_, box_.y);
  add(0, box_.y, box_.x, box_.height);
  add(right, box_.y, width_ - right, box_.height);
  add(0, bottom, width_, height_ - bottom);
  return strips;
}

Matrix StageFit::toWindow() const {
  return Matrix::translation({1.0 * box_.x, 1.0 * box_.y}) *
         Matrix::scaling(box_.width / stageArea.width, box_.height / stageArea.height);
}

Point StageFit::toStage(Point pixel) const {
  return toWindow().inverse().map(pixel);
}

}  // namespace platform::desktop
