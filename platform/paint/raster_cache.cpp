#include "platform/paint/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::paint {
namespace {

constexpr double budgetInScreens = 12;
constexpr int pixelsPerBand = 128 * 1024;
constexpr double longestSide = 16'384;  // Cairo's images end at twice that
constexpr std::size_t mostInkBoxes = 20'000;

}  // namespace

RasterCache::RasterCache() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 8U);
  for (unsigned i = 0; i < count; ++i)
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void RasterCache::resize(int width, int height) {
  const Lock lock(mutex_);
  screen_ = {0, 0, 1.0 * width, 1.0 * height};
  toScreen_ = Matrix::scaling(width / stageArea.width, height / stageArea.height);
  entries_.clear();
  wishes_.clear();
}

RasterCache::EntryPtr RasterCache::want(const Sprite& sprite) {
  const Key key{sprite.picture->id(), toScreen_ * sprite.rest, sprite.glow};
  EntryPtr& entry = entries_[key];
  if (!entry) entry = std::make_shared<Entry>(Entry{key, sprite.picture});
  entry->lastWanted = round_;
  return entry;
}

std::vector<std::shared_ptr<const Raster>> RasterCache::fetch(const std::vector<Sprite>& sprites) {
  Lock lock(mutex_);
  std::vector<EntryPtr> wanted;
  for (const Sprite& sprite : sprites) {
    const EntryPtr entry = wanted.emplace_back(want(sprite));
    if (!entry->started) urgent_.emplace_back([this, entry](Lock& held) { start(held, entry); });
  }
  if (!urgent_.empty()) tasksWaiting_.notify_all();
  std::vector<std::shared_ptr<const Raster>> rasters;
  for (const EntryPtr& entry : wanted) {
    entryReady_.wait(lock, [&] { return entry->ready; });
    rasters.push_back(entry->raster);
  }
  return rasters;
}

void RasterCache::prepare(const std::vector<Sprite>& sprites) {
  const Lock lock(mutex_);
  ++round_;
  wishes_.clear();
  for (const Sprite& sprite : sprites) {
    if (!sprite.rest.invertible()) continue;
    if (EntryPtr entry = want(sprite); !entry->started) wishes_.push_back(std::move(entry));
  }
  tasksWaiting_.notify_all();
}

int RasterCache::glowRadius(const Entry& entry) const {
  return entry.key.glow ? static_cast<int>(std::ceil(entry.key.glow->blur * toScreen_.a / 2)) : 0;
}

void RasterCache::start(Lock& lock, const EntryPtr& entry) {
  if (std::exchange(entry->started, true)) return;
  if (!inkBoxes_.contains(entry->key.picture)) {
    lock.unlock();
    const Rect ink = inkBox(*entry->picture);
    lock.lock();
    if (inkBoxes_.size() > mostInkBoxes) inkBoxes_.clear();
    inkBoxes_[entry->key.picture] = ink;
  }
  Rect area = entry->key.toScreen.map(inkBoxes_[entry->key.picture]);
  // A transparent rim lets a turned picture end smoothly, and makes room for the glow.
  const double rim = 1 + (entry->key.glow ? glowRadius(*entry) * entry->key.glow->quality : 0);
  const bool large = area.width * area.height >= 0.99 * screen_.width * screen_.height;
  const bool onScreen = !area.intersection(screen_).empty();
  area = {area.x - rim, area.y - rim, area.width + 2 * rim, area.height + 2 * rim};
  const bool huge = area.width * area.height > 2 * screen_.width * screen_.height ||
                    std::max(area.width, area.height) > longestSide;
  if (huge || (large && onScreen)) area = area.intersection(screen_);

  makeRoom();
  entry->raster = std::make_shared<Raster>(pixelsAround(area));
  const PixelBox box = entry->raster->box();
  const int bands = entry->bandsLeft = 1 + box.width * box.height / pixelsPerBand;
  for (int band = 0; band < bands; ++band) {
    const int firstRow = box.height * band / bands;
    const int rows = box.height * (band + 1) / bands - firstRow;
    urgent_.emplace_back([=, this](Lock& held) { drawBand(held, *entry, firstRow, rows); });
  }
  tasksWaiting_.notify_all();
}

void RasterCache::drawBand(Lock& lock, Entry& entry, int firstRow, int rows) {
  lock.unlock();
  if (rows > 0) entry.raster->drawRows(*entry.picture, entry.key.toScreen, firstRow, rows);
  lock.lock();
  if (--entry.bandsLeft > 0) return;
  const int radius = glowRadius(entry);
  lock.unlock();
  entry.raster->finish(entry.key.glow, radius);
  lock.lock();
  entry.ready = true;
  entryReady_.notify_all();
}

// Evicts what earlier rounds wanted, oldest first. Returns whether the rest fits the budget.
bool RasterCache::makeRoom() {
  const auto budget = static_cast<std::size_t>(budgetInScreens * screen_.width * screen_.height * 4);
  std::size_t bytes = 0;
  std::vector<EntryPtr> stale;
  for (const auto& [key, entry] : entries_) {
    if (entry->raster) bytes += entry->raster->bytes();
    // A raster that is on the screen is shared with the painter, and dropping it would free nothing.
    if (entry->ready && entry->lastWanted < round_ && entry->raster.use_count() == 1) stale.push_back(entry);
  }
  if (bytes <= budget) return true;
  std::ranges::sort(stale, {}, &Entry::lastWanted);
  for (const EntryPtr& entry : stale) {
    bytes -= entry->raster->bytes();
    entries_.erase(entry->key);
    if (bytes <= budget) return true;
  }
  return false;
}

void RasterCache::work(const std::stop_token& stop) {
  Lock lock(mutex_);
  while (tasksWaiting_.wait(lock, stop, [this] { return !urgent_.empty() || !wishes_.empty(); }) &&
         !stop.stop_requested()) {
    if (!urgent_.empty()) {
      const Task task = std::move(urgent_.front());
      urgent_.pop_front();
      task(lock);
    } else if (makeRoom()) {
      const EntryPtr entry = std::move(wishes_.front());
      wishes_.pop_front();
      start(lock, entry);
    } else {
      wishes_.clear();
    }
  }
}

}  // namespace platform::paint
