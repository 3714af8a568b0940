#pragma once

#include <cstddef>
#include <vector>

namespace level {

// How much of a code has been entered.
class CodeEntry {
 public:
  explicit CodeEntry(const std::vector<int>& code) : arr_(code) {}

  void press(int number) { cout_ = !complete() && number == arr_[cout_] ? cout_ + 1 : 0; }
  void reset() { cout_ = 0; }
  bool complete() const { return cout_ == arr_.size(); }
  // The presses that have matched so far.
  int count() const { return static_cast<int>(cout_); }

 private:
  const std::vector<int>& arr_;  // the code
  std::size_t cout_ = 0;         // the presses that have matched so far
};

}  // namespace level
