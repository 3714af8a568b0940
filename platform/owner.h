#pragma once

#include <memory>

namespace platform {

// Delays, tweens, listeners and requests belong to an owner and end with it.
class Owner {
 public:
  using Token = std::weak_ptr<const void>;

  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  // Expires when the owner is destroyed, ended or renewed.
  Token token() const { return life_; }
  bool alive() const { return life_ != nullptr; }
  // Ends all that it owns, and all that it is given later.
  void end() { life_.reset(); }
  // Ends all that it owns so far.
  void renew() { life_ = std::make_shared<char>(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace platform
