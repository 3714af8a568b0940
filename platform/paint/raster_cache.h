#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/paint/raster.h"
#include "platform/sprite.h"

namespace platform::paint {

// Draws pictures on worker threads, and keeps the most recently wanted within a budget of memory.
class RasterCache {
 public:
  RasterCache();

  // Forgets everything: pictures are drawn for one size of screen.
  void resize(int width, int height);
  const Matrix& toScreen() const { return toScreen_; }
  // From the art of a sprite at rest to the pixels of its raster, before the raster's box is taken off.
  Matrix drawnAt(const Sprite& sprite) const;
  // One raster for each sprite at rest. Waits for those that are not ready, but gives null for those
  // that are out of sight.
  std::vector<std::shared_ptr<const Raster>> fetch(const std::vector<Sprite>& sprites);
  // The raster of a sprite at rest if it is ready; if not, it is started and nothing is given.
  std::shared_ptr<const Raster> ifReady(const Sprite& sprite);
  // Starts on these, in order and as far as the budget goes, in place of earlier wishes.
  void prepare(const std::vector<Sprite>& sprites);
  // Drops what the budget has no room for and nobody holds, what the last look-ahead named last.
  void trim();

 private:
  struct Key {
    std::size_t picture;
    Matrix toScreen;
    std::optional<Glow> glow;
    double detail;

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Key key;
    PicturePtr picture;
    std::optional<Rect> ink = {};
    std::shared_ptr<Raster> raster = {};
    std::size_t bytes = 0;  // of the raster, kept here since finishing it changes its size off the lock
    bool started = false;
    bool queued = false;
    bool ready = false;
    int bandsLeft = 0;
    std::uint64_t lastWanted = 0;
    std::uint64_t foreseenIn = 0;  // the last look-ahead that named it
  };
  using EntryPtr = std::shared_ptr<Entry>;
  using Lock = std::unique_lock<std::mutex>;
  // Runs with the lock held, and lets go of it for the slow part.
  using Task = std::function<void(Lock&)>;

  EntryPtr want(const Sprite& sprite);
  void measure(Lock& lock, Entry& entry);
  void start(Lock& lock, const EntryPtr& entry, bool wantedNow);
  void drawBand(Lock& lock, Entry& entry, int firstRow, int rows);
  // The screen in the pixels of a raster drawn at that detail.
  Rect reducedScreen(double detail) const;
  int glowRadius(const Entry& entry) const;
  bool makeRoom(std::uint64_t wantedUpTo);
  bool anyWork() const;
  bool drawingPaused(Lock& lock, const std::stop_token& stop);
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any tasksWaiting_;
  std::condition_variable entryAdvanced_;
  Rect screen_;
  Matrix toScreen_;
  std::map<Key, EntryPtr> entries_;
  std::map<std::size_t, Rect> inkBoxes_;
  std::uint64_t wants_ = 0;  // so far; orders the entries by how lately they were wanted
  std::uint64_t wantsBeforeWishes_ = 0;
  std::uint64_t lookAheads_ = 0;  // so far
  std::deque<Task> urgent_;       // for what is fetched
  std::deque<Task> ahead_;        // for wishes that have started
  std::deque<EntryPtr> wishes_;
  std::size_t mostAhead_ = 1;
  std::size_t workersAhead_ = 0;
  std::chrono::steady_clock::time_point lastTaskTaken_;  // by any worker
  std::vector<std::jthread> workers_;
};

}  // namespace platform::paint
