/*
 * Holds a level's progress in memory and writes changes through to the saved game. The declaration
 * fixes which names exist: resets() creates them, unknown ones read as false or 0, and writes to
 * them are ignored. Saved values come in only through sharedfun().
 */
#include "level/data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace level {

Data::Data(const Definition& definition, platform::SaveStore& sharedobj)
    : definition_(definition), sharedobj_(sharedobj) {
  // Creates the entries that the setters look for; without them each write would be dropped.
  resets();
}

bool Data::operator[](const Flag& flag) const {
  const auto known = flags_.find(flag.name);
  return known != flags_.end() && known->second;
}

bool Data::all(const Flags& flags) const {
  return std::ranges::all_of(flags, [this](const Flag& flag) { return (*this)[flag]; });
}

// The family "lamp" from 1 to 3 asks for lamp1, lamp2 and lamp3. An empty range is false, unlike
// an empty list in all().
bool Data::checkvariables(int first, int last, const std::string& family) const {
  for (int number = first; number <= last; ++number) {
    if (!(*this)[{family + std::to_string(number)}]) return false;
  }
  return first <= last;
}

void Data::set(const Flag& flag, bool value) {
  const auto known = flags_.find(flag.name);
  if (known == flags_.end()) return;
  known->second = value;
  sharedobj_.set(flag.name, value);
}

// Changes memory only, so the next sharedfun() brings the stored value back.
void Data::mark(const Flag& flag, bool value) {
  if (const auto known = flags_.find(flag.name); known != flags_.end()) known->second = value;
}

int Data::number(const std::string& name) const {
  const auto known = numbers_.find(name);
  return known == numbers_.end() ? 0 : known->second;
}

void Data::setNumber(const std::string& name, int value) {
  const auto known = numbers_.find(name);
  if (known == numbers_.end()) return;
  known->second = value;
  sharedobj_.set(name, static_cast<double>(value));
}

void Data::setCurrentlabel(const std::string& label) {
  currentlabel_ = label;
  sharedobj_.set("currentlabel", label);
}

bool Data::saved() const {
  return sharedobj_.get<std::string>("saved").has_value();
}

void Data::markSaved() {
  sharedobj_.set("saved", std::string("saved"));
}

// Leaves the store alone; wipe() clears that as well.
void Data::resets() {
  currentlabel_ = "main1";
  for (const FlagRange& range : definition_.flags) {
    for (const Flag& flag : range.flags) flags_[flag.name] = false;
  }
  for (const std::string& name : definition_.numbers) numbers_[name] = 0;
}

void Data::sharedfun() {
  resets();
  const View* view = definition_.view(sharedobj_.get<std::string>("currentlabel").value_or(""));
  // A saved view that inspects something is not reopened, nor is an unknown label; play then
  // resumes in main1.
  if (view && !view->inspects()) currentlabel_ = view->label;
  for (auto& [name, value] : flags_) value = sharedobj_.get<bool>(name).value_or(false);
  for (auto& [name, value] : numbers_) {
    const double stored = sharedobj_.get<double>(name).value_or(0);
    // The range is tested before the cast, which is undefined for a value that no int can hold. A
    // stored 3.5 or -1 becomes 0.
    const bool whole =
        stored >= 0 && stored <= std::numeric_limits<int>::max() && stored == std::floor(stored);
    value = whole ? static_cast<int>(stored) : 0;
  }
}

void Data::wipe() {
  resets();
  sharedobj_.clear();
}

}  // namespace level
