#include "platform/desktop/mixer_sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/regular_file.h"
#include "platform/releaser.h"

namespace platform::desktop {
namespace {

constexpr int sampleRate = 44'100;
constexpr int samplesPerBuffer = 1024;
constexpr int voices = 32;
constexpr auto silenceBeforeClosing = std::chrono::seconds(15);
constexpr std::size_t largestSound = 16 << 20;

// A sound's bytes, read as the art is: only a regular file of bounded size and no link, so that a pipe or a
// device put in its place neither hangs the player nor feeds it without end. Anything else plays nothing.
std::unique_ptr<std::string> soundBytes(const std::filesystem::path& file) {
  try {
    std::optional<std::string> bytes = readRegularFile(file, largestSound, Links::Refuse);
    return bytes ? std::make_unique<std::string>(std::move(*bytes)) : nullptr;
  } catch (const FileError&) {
    return nullptr;
  }
}

SDL_RWops* reading(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

// The open device with all that it has loaded.
class MixerSound::Mixer {
 public:
  Mixer() : open_(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer, nullptr, 0) == 0) {
    if (open_) Mix_AllocateChannels(voices);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool open() const { return open_; }
  bool silent() const { return !music_ && Mix_Playing(-1) == 0; }

  void playOnce(Channel channel, const std::filesystem::path& file, double volume) {
    auto& effect = effects_[file];
    if (!effect) {
      if (const auto bytes = soundBytes(file)) effect.reset(Mix_LoadWAV_RW(reading(*bytes), 1));
    }
    const int voice = Mix_GroupAvailable(-1);
    if (!effect || voice < 0) return;
    Mix_Volume(voice, mixerVolume(volume));
    Mix_PlayChannel(voice, effect.get(), 0);
    channels_[voice] = channel;
  }

  void playForever(Channel channel, const std::filesystem::path& file, double volume) {
    std::unique_ptr<std::string> bytes = soundBytes(file);
    if (!bytes) return;
    Music music(Mix_LoadMUS_RW(reading(*bytes), 1));
    if (!music) return;
    music_ = std::move(music);
    musicBytes_ = std::move(bytes);  // after the music that streamed the old ones is gone
    musicChannel_ = channel;
    Mix_VolumeMusic(mixerVolume(volume));
    Mix_PlayMusic(music_.get(), -1);
  }

  void stop(Channel channel) {
    if (channel == musicChannel_) music_.reset();
    for (int voice = 0; voice < voices; ++voice) {
      if (channels_[voice] == channel) Mix_HaltChannel(voice);
    }
  }

  void stopAll() {
    music_.reset();
    Mix_HaltChannel(-1);
  }

 private:
  using Music = std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>>;  // freeing it stops it

  bool open_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Releaser<Mix_FreeChunk>>> effects_;
  std::array<Channel, voices> channels_{};   // that each voice played last
  std::unique_ptr<std::string> musicBytes_;  // what the music streams from, so it outlives it
  Music music_;
  Channel musicChannel_ = 0;
};

MixerSound::MixerSound(std::filesystem::path folder)
    : folder_(std::move(folder)), player_([this](const std::stop_token& stop) { work(stop); }) {}

Sound::Channel MixerSound::play(std::string_view name, double volume, Repeat repeat) {
  const auto start = repeat == Repeat::Forever ? &Mixer::playForever : &Mixer::playOnce;
  post({.action = [start, volume, channel = ++lastChannel_, file = folder_ / (std::string(name) + ".ogg")](
                      Mixer& mixer) { (mixer.*start)(channel, file, volume); },
        .opensDevice = true});
  return lastChannel_;
}

void MixerSound::stop(Channel channel) {
  post({[channel](Mixer& mixer) { mixer.stop(channel); }});
}

void MixerSound::stopAll() {
  post({&Mixer::stopAll});
}

void MixerSound::post(Request request) {
  const std::scoped_lock lock(mutex_);
  requests_.push_back(std::move(request));
  wake_.notify_one();
}

void MixerSound::work(const std::stop_token& stop) {
  std::optional<Mixer> mixer;  // one that failed to open is kept, so that there is no second try
  const auto usable = [&] { return mixer && mixer->open(); };
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    const auto anyRequest = [this] { return !requests_.empty(); };
    if (usable()) {
      wake_.wait_for(lock, stop, silenceBeforeClosing, anyRequest);
    } else {
      wake_.wait(lock, stop, anyRequest);
    }
    const std::deque<Request> requests = std::exchange(requests_, {});
    lock.unlock();
    for (const Request& request : requests) {
      if (request.opensDevice && !mixer) mixer.emplace();
      if (usable()) request.action(*mixer);
    }
    if (requests.empty() && usable() && mixer->silent()) mixer.reset();
  }
  mixer.reset();
  SDL_TLSCleanup();  // SDL frees a thread's error text only if it started that thread
}

}  // namespace platform::desktop
