#include "platform/paint/raster_cache.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/paint/thread_fonts.h"

namespace platform::paint {
namespace {

// A scene of many layers with several ways out fills about three screens; fewer than 15 leave the
// zooming courtyard's next view to be drawn when tapped, and each screen more costs 3.75 MiB at the peak.
constexpr double budgetInScreens = 15;
constexpr unsigned mostWorkers = 4;  // each keeps fonts and scratch memory of its own
// Bands let several workers share a picture that is wanted now, but each band reads the whole picture
// again. What is drawn ahead has time, so it is drawn in one piece.
constexpr int pixelsPerBand = 128 * 1024;
constexpr double longestSide = 16'384;  // Cairo's images end at twice that
constexpr std::size_t mostInkBoxes = 20'000;
// Looking fonts up again takes a few ms, which a clock that ticks each second would pay on every tick if
// each worker gave its fonts back after each task. A worker gives them back once it has done this many
// tasks, or once nothing has been drawn for the pause, a little longer than a clock's tick waits for the
// next.
constexpr int tasksBetweenReleases = 8;
constexpr auto pauseBeforeRelease = std::chrono::milliseconds(1200);
// What stands this close may slide in next, so it is drawn in good time.
constexpr Rect wings{-stageArea.width, -stageArea.height, 3 * stageArea.width, 3 * stageArea.height};

// Until it is measured, a picture may be anywhere.
bool mayTouch(const Sprite& sprite, const std::optional<Rect>& ink, const Rect& area) {
  return !ink || sprite.glow || !sprite.matrix.map(*ink).intersection(area).empty();
}

}  // namespace

RasterCache::RasterCache() {
#ifdef __GLIBC__
  // Left to itself, the allocator lets each worker keep as much as its largest scratch surfaces took.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, mostWorkers);
  // Half the workers stay free of drawing ahead, so that what is wanted now never waits long behind it.
  mostAhead_ = count / 2;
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
  const Key key{sprite.picture->id(), drawnAt(sprite), sprite.glow, sprite.detail};
  EntryPtr& entry = entries_[key];
  if (!entry) entry = std::make_shared<Entry>(Entry{key, sprite.picture});
  entry->lastWanted = ++wants_;
  return entry;
}

std::vector<std::shared_ptr<const Raster>> RasterCache::fetch(const std::vector<Sprite>& sprites) {
  Lock lock(mutex_);
  std::vector<EntryPtr> wanted;
  for (const Sprite& sprite : sprites) {
    const EntryPtr entry = wanted.emplace_back(want(sprite));
    if (entry->started || !mayTouch(sprite, entry->ink, wings)) continue;
    urgent_.emplace_back([this, entry, sprite](Lock& held) {
      measure(held, *entry);
      if (mayTouch(sprite, entry->ink, wings)) start(held, entry, true);
    });
  }
  if (!urgent_.empty()) tasksWaiting_.notify_all();
  std::vector<std::shared_ptr<const Raster>> rasters;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto inSight = [&] { return mayTouch(sprites[i], wanted[i]->ink, sprites[i].window); };
    entryAdvanced_.wait(lock, [&] { return wanted[i]->ready || !inSight(); });
    rasters.push_back(inSight() ? wanted[i]->raster : nullptr);
  }
  return rasters;
}

std::shared_ptr<const Raster> RasterCache::ifReady(const Sprite& sprite) {
  const Lock lock(mutex_);
  const EntryPtr entry = want(sprite);
  if (!entry->started && !std::exchange(entry->queued, true)) {
    urgent_.emplace_back([this, entry](Lock& held) { start(held, entry, true); });
    tasksWaiting_.notify_all();
  }
  return entry->ready ? entry->raster : nullptr;
}

void RasterCache::prepare(const std::vector<Sprite>& sprites) {
  const Lock lock(mutex_);
  wantsBeforeWishes_ = wants_;
  ++lookAheads_;
  wishes_.clear();
  // Backwards, so that the likeliest counts as the most lately wanted.
  for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
    if (!sprite->rest.invertible()) continue;
    EntryPtr entry = want(*sprite);
    entry->foreseenIn = lookAheads_;
    if (!entry->started) wishes_.push_front(std::move(entry));
  }
  tasksWaiting_.notify_all();
}

void RasterCache::trim() {
  const Lock lock(mutex_);
  makeRoom(wants_);
}

Matrix RasterCache::drawnAt(const Sprite& sprite) const {
  const Rect screen = reducedScreen(sprite.detail);
  return Matrix::scaling(screen.width / screen_.width, screen.height / screen_.height) * toScreen_ *
         sprite.rest;
}

// Whole pixels, so that a picture that fills the screen ends on the edge of a pixel.
Rect RasterCache::reducedScreen(double detail) const {
  return {0, 0, std::ceil(screen_.width * detail), std::ceil(screen_.height * detail)};
}

int RasterCache::glowRadius(const Entry& entry) const {
  const double blur = entry.key.glow ? entry.key.glow->blur : 0;
  return static_cast<int>(std::ceil(blur * toScreen_.a * entry.key.detail / 2));
}

void RasterCache::measure(Lock& lock, Entry& entry) {
  if (!inkBoxes_.contains(entry.key.picture)) {
    lock.unlock();
    const Rect ink = inkBox(*entry.picture);
    lock.lock();
    if (inkBoxes_.size() > mostInkBoxes) inkBoxes_.clear();
    inkBoxes_[entry.key.picture] = ink;
  }
  entry.ink = inkBoxes_[entry.key.picture];
  entryAdvanced_.notify_all();
}

void RasterCache::start(Lock& lock, const EntryPtr& entry, bool wantedNow) {
  if (std::exchange(entry->started, true)) return;
  measure(lock, *entry);
  Rect area = entry->key.toScreen.map(*entry->ink);
  const double detail = entry->key.detail;
  const Rect screen = reducedScreen(detail);
  // A transparent rim lets a turned picture end smoothly, and makes room for the glow. One drawn at less
  // than full detail is stretched, and its edge pixels with it.
  const double rim =
      (detail < 1 ? 0 : 1) + (entry->key.glow ? glowRadius(*entry) * entry->key.glow->quality : 0);
  const bool large = area.width * area.height >= 0.99 * screen.width * screen.height;
  const bool onScreen = !area.intersection(screen).empty();
  area = {area.x - rim, area.y - rim, area.width + 2 * rim, area.height + 2 * rim};
  const bool huge = area.width * area.height > 2 * screen.width * screen.height ||
                    std::max(area.width, area.height) > longestSide;
  if (huge || (large && onScreen)) area = area.intersection(screen);

  makeRoom(wants_);
  entry->raster = std::make_shared<Raster>(pixelsAround(area));
  entry->bytes = entry->raster->bytes();
  const PixelBox box = entry->raster->box();
  const int most = wantedNow ? static_cast<int>(workers_.size()) : 1;
  const int bands = entry->bandsLeft = std::min(most, 1 + box.width * box.height / pixelsPerBand);
  std::deque<Task>& tasks = wantedNow ? urgent_ : ahead_;
  for (int i = 0; i < bands; ++i) {
    const PixelBox rows = band({0, 0, box.width, box.height}, i, bands);
    tasks.emplace_back([=, this](Lock& held) { drawBand(held, *entry, rows.y, rows.height); });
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
  entry.bytes = entry.raster->bytes();
  entry.ready = true;
  entryAdvanced_.notify_all();
}

// Evicts what has not been wanted since then, oldest first, but what the last look-ahead named only after
// all else: what a view shows once, as each frame of an animation drawn again sharp in an enlarged scene,
// would otherwise crowd out the ways out drawn ahead. Returns whether the rest fits the budget.
bool RasterCache::makeRoom(std::uint64_t wantedUpTo) {
  const auto budget = static_cast<std::size_t>(budgetInScreens * screen_.width * screen_.height * 4);
  std::size_t bytes = 0;
  std::vector<EntryPtr> stale;
  for (const auto& [key, entry] : entries_) {
    bytes += entry->bytes;
    // What a fetch or the painter holds would not be freed, only drawn again.
    const bool held = entry.use_count() > 1 || entry->raster.use_count() > 1;
    if (entry->ready && !held && entry->lastWanted <= wantedUpTo) stale.push_back(entry);
  }
  if (bytes <= budget) return true;
  std::ranges::sort(stale, {}, [this](const EntryPtr& entry) {
    return std::pair(entry->foreseenIn == lookAheads_, entry->lastWanted);
  });
  for (const EntryPtr& entry : stale) {
    bytes -= entry->bytes;
    entries_.erase(entry->key);
    if (bytes <= budget) return true;
  }
  return false;
}

bool RasterCache::anyWork() const {
  return !urgent_.empty() || (workersAhead_ < mostAhead_ && (!ahead_.empty() || !wishes_.empty()));
}

// Waits until there is work, or until no worker has taken a task for the pause, which it returns.
bool RasterCache::drawingPaused(Lock& lock, const std::stop_token& stop) {
  while (!anyWork() && !stop.stop_requested()) {
    const auto pausedAt = lastTaskTaken_ + pauseBeforeRelease;
    if (std::chrono::steady_clock::now() >= pausedAt) return true;
    tasksWaiting_.wait_until(lock, stop, pausedAt, [this] { return anyWork(); });
  }
  return false;
}

void RasterCache::work(const std::stop_token& stop) {
  Lock lock(mutex_);
  int tasksDone = 0;  // since the fonts were last given back
  while (!stop.stop_requested()) {
    // Between bursts of drawing, which is when what a worker keeps is least missed.
    if (tasksDone > 0 && !anyWork() && (tasksDone >= tasksBetweenReleases || drawingPaused(lock, stop))) {
      tasksDone = 0;
      lock.unlock();
      releaseFonts();
      lock.lock();
    }
    if (!tasksWaiting_.wait(lock, stop, [this] { return anyWork(); })) break;
    ++tasksDone;
    lastTaskTaken_ = std::chrono::steady_clock::now();
    if (!urgent_.empty()) {
      const Task task = std::move(urgent_.front());
      urgent_.pop_front();
      task(lock);
      continue;
    }
    ++workersAhead_;
    if (!ahead_.empty()) {
      const Task task = std::move(ahead_.front());
      ahead_.pop_front();
      task(lock);
    } else if (makeRoom(wantsBeforeWishes_)) {
      const EntryPtr entry = std::move(wishes_.front());
      wishes_.pop_front();
      start(lock, entry, false);
    } else {
      wishes_.clear();
    }
    --workersAhead_;
    // A worker held back by the limit may go on now, while this one turns to what is wanted now.
    tasksWaiting_.notify_one();
  }
}

}  // namespace platform::paint
