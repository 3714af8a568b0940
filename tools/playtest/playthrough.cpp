#include "tools/playtest/playthrough.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/game_files.h"
#include "platform/file_disk.h"

namespace playtest {

Playthrough::Playthrough(platform::ArtLibrary& art, PlaythroughOptions options)
    : options(options),
      settings(app::gameFiles() / "settings.json"),
      art_(art),
      log_(traces, options.warnings ? *options.warnings : traces) {}

void Playthrough::start() {
  // Nothing is committed from here on, so whatever the dying app still writes is lost.
  game_.reset();
  runtime_.reset();
  folder_.reset();
  device.stopAll();

  if (!options.services) {
    for (const std::string service : {"advertising", "push", "social"})
      settings.set(service + ".enabled", false);
  }
  if (options.saves) folder_ = std::make_unique<platform::FileDisk>(*options.saves, log_);
  runtime_.emplace(art_, settings, device.on(options.dayOfMonth), folder_ ? *folder_ : memory, log_);
  game_.emplace(*runtime_);
  runtime_->advance(0);
}

void Playthrough::shot(const std::filesystem::path& file) {
  runtime_->saves.awaitWritten();
  if (!painter_) painter_.emplace(1280, 768);
  painter_->paint(runtime_->stage);
  // As a player sees it a moment later, with an enlarged picture drawn again sharp where it rests.
  for (int tries = 0; painter_->sharpening() && tries < 300; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    painter_->paint(runtime_->stage);
  }
  painter_->lookAhead(runtime_->stage);
  painter_->writePng(file);
}

std::string Playthrough::state() {
  runtime_->saves.awaitWritten();  // as a frame would, so that a kill loses nothing it prints
  nlohmann::ordered_json state{{"screen", game_->screen()},
                               {"label", nullptr},
                               {"coins", static_cast<std::int64_t>(game_->coins())},
                               {"slots", nlohmann::ordered_json::array()},
                               {"tappable", finger().tappable()}};
  if (level::GameClip* game = game_->level()) {
    state["label"] = game->clip().label();
    for (const auto& slot : game->inventory().slots()) state["slots"].push_back({slot.objectId, slot.count});
  }
  return state.dump();
}

std::string Playthrough::state(const std::string& key) {
  const auto all = nlohmann::json::parse(state());
  if (!all.contains(key)) throw Failure("the state has no \"" + key + '"');
  return all[key].is_string() ? all[key].get<std::string>() : all[key].dump();
}

}  // namespace playtest
