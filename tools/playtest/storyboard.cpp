#include "tools/playtest/storyboard.h"

#include <algorithm>

#include "level/names.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

using platform::Clip;
using platform::Point;

class Recorder {
 public:
  // Without services, no advertisement gets into the pictures.
  Recorder(platform::ArtLibrary& art, Album& album) : playthrough_(art, {.services = false}), album_(album) {
    playthrough_.onlooker = [this](Point place) { noteTap(place); };
    playthrough_.start();
  }

  std::vector<Step> play(const std::vector<std::string>& solution) {
    for (const std::string& line : solution) {
      if (line.starts_with('#')) {
        caption(line.substr(std::min(line.find_first_not_of("# "), line.size())));
      } else {
        obey(playthrough_, line, playthrough_.traces);
      }
    }
    showOutcome();
    std::erase_if(steps_, [](const Step& step) { return step.panels.empty(); });
    return std::move(steps_);
  }

 private:
  struct Target {
    std::string name;
    Point place;

    bool operator==(const Target&) const = default;
  };

  platform::Stage& stage() { return playthrough_.runtime().stage; }

  const level::View* view() {
    const level::GameClip* game = playthrough_.game().level();
    return game ? game->view() : nullptr;
  }

  void caption(const std::string& text) {
    if (!steps_.empty() && steps_.back().panels.empty()) {
      steps_.back().caption += ' ' + text;
      return;
    }
    showOutcome();
    steps_.push_back({text});
  }

  // This is where a step that ends at a clue shows it. After a pickup there is nothing new to see.
  void showOutcome() {
    if (steps_.empty() || steps_.back().panels.empty()) return;
    playthrough_.finger().settle();
    if (view() && !level::pickupNumber(lastTapped_)) addPanel();
  }

  void addPanel() {
    steps_.back().panels.push_back({album_.photograph(stage())});
    pictured_ = view();
    targets_.clear();
    stage().root().forEach([this](const Clip& clip) {
      if (const std::optional<Point> place = reach(clip)) targets_.push_back({clip.name(), *place});
    });
  }

  void noteTap(Point place) {
    const std::string name = stage().objectAt(place).name();
    // How far the inventory must be paged depends on what else the player carries.
    if (steps_.empty() || !view() || name == "downbtn" || name == "upbtn") return;
    // A slot may hold another item by now, and anything else may have come to light since the picture.
    const bool inPicture = view() == pictured_ && !name.starts_with("pos") &&
                           std::ranges::count(targets_, Target{name, place}) > 0;
    if (steps_.back().panels.empty() || !inPicture) addPanel();

    Panel& panel = steps_.back().panels.back();
    if (!panel.marks.empty() && panel.marks.back().place == place) {
      ++panel.marks.back().taps;
    } else {
      panel.marks.push_back({place});
    }
    lastTapped_ = name;
  }

  Playthrough playthrough_;
  Album& album_;
  std::vector<Step> steps_;
  const level::View* pictured_ = nullptr;  // in the last panel
  std::vector<Target> targets_;            // all that could be tapped when that was taken
  std::string lastTapped_;
};

}  // namespace

std::vector<Step> storyboard(platform::ArtLibrary& art, const std::vector<std::string>& solution,
                             Album& album) {
  return Recorder(art, album).play(solution);
}

}  // namespace playtest
