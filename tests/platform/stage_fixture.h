#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "platform/stage.h"
#include "tests/platform/scratch.h"

namespace platform {

// A stage, and a diary of what has run on it.
class StageFixture : public testing::Test {
 protected:
  Clip& show(const std::string& svg) { return stage.root().add(art.draw(svg)); }

  void note(const std::string& word) { diary_ += (diary_.empty() ? "" : " ") + word; }
  Callback noting(const std::string& word) {
    return [this, word] { note(word); };
  }
  // Since the last call.
  std::string happened() { return std::exchange(diary_, {}); }

  ScratchArt art;
  Stage stage;

 private:
  std::string diary_;
};

}  // namespace platform
