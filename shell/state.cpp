/*
 * Loads and saves the player's lasting fields in two groups, the balance and the flags. Loading
 * and saving go through the same visitor for each group, so a field is read and written under one
 * key.
 */
#include "shell/state.h"

#include <cmath>
#include <string>

namespace shell {
namespace {

constexpr double mostCoins = 1e9;  // more than play can earn, so the save is spoilt

}  // namespace

void State::visitBalance(const auto& visit) {
  visit("Index", Index);
  visit("mycoinvar", mycoinvar);
  visit("coinPoint", coinPoint);
}

void State::visitFlags(const auto& visit) {
  visit("giftDay", giftDay);
  visit("lastFbShare", lastFbShare);
  visit("lastFbInvite", lastFbInvite);
  visit("lastTwShare", lastTwShare);
  visit("lastcommanShare", lastcommanShare);
  // Slot 0 belongs to no level and is left out; level 3 gives keys such as "levelopen_3".
  for (std::size_t level = 1; level < levelopen.size(); ++level) {
    const std::string number = std::to_string(level);
    visit("levelCompletedPoints_" + number, levelCompletedPoints[level]);
    visit("Walkthrough_" + number, Walkthrough[level]);
    visit("levelopen_" + number, levelopen[level]);
  }
  visit("isFacebookAvaiable", isFacebookAvaiable);
  visit("isFacebookAvaiable1", isFacebookAvaiable1);
  visit("isTwitterAvaiable", isTwitterAvaiable);
  visit("commanShare", commanShare);
  visit("alllevelCompleted", alllevelCompleted);
}

State::State(platform::SaveStore& store, int dayOfMonth) : today(dayOfMonth), store_(store) {
  // Kept here because loading overwrites the field.
  const double startingCoins = coinPoint;
  const auto load = [&]<typename Type>(const std::string& key, Type& field) {
    field = store.get<Type>(key).value_or(field);
  };
  visitBalance(load);
  visitFlags(load);
  // A balance of 12.7 becomes 12, while -5, 1e300 and NaN fail the range test and give 1000. The
  // abs turns a negative zero into zero.
  coinPoint = coinPoint >= 0 && coinPoint <= mostCoins ? std::floor(std::abs(coinPoint)) : startingCoins;
}

void State::storeobject() {
  visitBalance([this](const std::string& key, double field) { store_.set(key, field); });
}

void State::storeobject1() {
  visitFlags([this](const std::string& key, auto field) { store_.set(key, field); });
}

}  // namespace shell
