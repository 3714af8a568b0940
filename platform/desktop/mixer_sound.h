#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/device.h"

namespace platform::desktop {

// Plays NAME.ogg from a folder, or nothing where there is no audio device. What repeats is music: it is
// streamed, and takes the place of earlier music.
//
// Opening the device and decoding are slow, so a thread of its own does both. An open device costs time even
// in silence, so it is closed when nothing has played for a while.
class MixerSound : public Sound {
 public:
  explicit MixerSound(std::filesystem::path folder);

  Channel play(std::string_view name, double volume, Repeat repeat) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  class Mixer;
  struct Request {
    std::function<void(Mixer&)> action;
    bool opensDevice = false;
  };

  void post(Request request);
  void work(const std::stop_token& stop);

  std::filesystem::path folder_;
  Channel lastChannel_ = 0;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Request> requests_;
  std::jthread player_;
};

}  // namespace platform::desktop
