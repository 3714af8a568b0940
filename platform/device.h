#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// What the game needs of the machine that it runs on, besides a screen, a pointer and a disk.
namespace platform {

class Sound {
 public:
  using Channel = int;  // never given out twice, so a stale one is harmless; 0 is none
  enum class Repeat { Once, Forever };

  virtual ~Sound() = default;

  // Sounds overlap freely. A name that art/sounds does not hold plays nothing.
  virtual Channel play(std::string_view name, double volume, Repeat repeat) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;

  // An http or https address, or one of the game's own pages such as "walkthroughs/level01/index.html".
  // Anything else opens nothing.
  virtual bool canOpen(const std::string& address) const = 0;
  virtual void open(const std::string& address) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Returns whether it worked.
  virtual bool copy(const std::string& text) = 0;
};

// What a download may take before it counts as failed.
struct FetchLimits {
  std::size_t bytes = 256 * 1024;
  Millis patience = 10'000;  // from the start to the last byte
  int redirects = 3;
};

class Network {
 public:
  using Fetched = std::function<void(std::optional<std::string>)>;

  virtual ~Network() = default;

  // Reports, between frames and for as long as `owner` lives, whether the address can be reached: once
  // when that is known and then on each change. An empty address counts as reachable and contacts nothing.
  virtual void monitor(const Owner& owner, const std::string& address, std::function<void(bool)> report) = 0;
  // Downloads the body of an http or https address in the background and hands it over between frames,
  // once, for as long as `owner` lives: nothing where the address, the answer or the limits fail. An
  // owner that ends first ends the download.
  virtual void fetch(const Owner& owner, const std::string& address, const FetchLimits& limits,
                     Fetched done) = 0;
};

struct Device {
  Sound& sound;
  Browser& browser;
  Clipboard& clipboard;
  Network& network;
  int dayOfMonth;  // local, at the start
};

}  // namespace platform
