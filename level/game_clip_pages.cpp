// The game clip's pages: title, options, help, instructions and the end.
#include "level/game_clip.h"

namespace level {
namespace {

constexpr const char* developerPage = "links.developerPage";

}  // namespace

void GameClip::showTitlePage() {
  if (data_.saved()) {
    // Loading the game here is what lets "continue_btn" simply turn to "game".
    data_.sharedfun();
  } else {
    data_.resets();
  }
  const auto click = [this] {
    if (definition_.titleClickSound) sound(Sound::Page);
  };
  onTap("play_btn", [this, click] {
    click();
    // The wipe precedes the turn, or the new game would start from the state loaded above.
    data_.wipe();
    clip().gotoAndStop("game");
  });
  onTap("continue_btn", [this, click] {
    click();
    clip().gotoAndStop("game");
  });
  setVisible("continue_btn", data_.saved());
  showIfDeclared("more_btn");
  offerLink("more1", definition_.moreGamesLink, developerPage);
  // The two ways on from here: the label to resume at, and the first scene for a new game.
  expect({data_.currentlabel(), "main1"});
}

void GameClip::showEnd() {
  runtime_.device.sound.stopAll();
  // The finished game is erased on arrival, not at a tap, so whichever way the player leaves, it
  // cannot be continued.
  data_.wipe();
  onTap("plagain", [this] { clip().gotoAndStop(titlePage); });
  setVisible("plagain", definition_.playAgain);
  offerLink("rate", definition_.playAgain, ratingPage());
  // Levels 9 on name it "morega".
  for (const char* more : {"more", "morega"}) offerLink(more, definition_.moreGamesLink, developerPage);
}

void GameClip::showOptionPage() {
  bindSwitch("soundbtn", pausemusic_);
  bindSwitch("mutebtn", pausesound_);
  leadTo("bck_btn", "game");
  leadTo("instbtn", "instpage");
  offerLink("ratbtn", true, ratingPage());
  expect({data_.currentlabel(), "instpage"});
}

void GameClip::showHelpPage() {
  // No level has a video of its own to open.
  onTap("video_button", [this] { sound(Sound::Page); });
  leadTo("bck_btn1", "game");
  showIfDeclared("helpbtn");
}

void GameClip::showInstructionPage() {
  leadTo("bck_btn2", "optionpage");
  if (platform::Clip* howToUse = clip().find("howtouse"))
    howToUse->gotoAndStop(definition_.itemUse == ItemUse::Drag ? 2 : 1);
}

void GameClip::showMenuPage() {
  leadTo("closebtn", "game");
}

void GameClip::onTap(std::string_view button, platform::Callback action) const {
  // A button that the frame lacks is skipped, so one page method serves levels whose art differs.
  if (platform::Clip* found = clip().find(button))
    found->on(platform::Pointer::Tap, button, std::move(action));
}

void GameClip::leadTo(std::string_view button, std::string label) {
  onTap(button, [this, label = std::move(label)] {
    sound(Sound::Page);
    clip().gotoAndStop(label);
  });
}

void GameClip::bindSwitch(std::string_view button, bool& setting) {
  // The tap handler outlives this call but keeps `button` as a view and `setting` as a reference,
  // so pass a string literal and a member. A true setting shows frame 2, a false one frame 1.
  const auto show = [this, button, &setting] {
    if (platform::Clip* face = clip().find(button)) face->gotoAndStop(setting ? 2 : 1);
  };
  show();
  onTap(button, [this, show, &setting] {
    // The click comes before the flip: for "soundbtn", the tap that turns effects off is still
    // heard, while the one that turns them on is silent.
    sound(Sound::Page);
    setting = !setting;
    show();
  });
}

void GameClip::offerLink(std::string_view button, bool offered, std::string setting) {
  setVisible(button, offered);
  // The setting's name is kept and looked up only at the tap.
  onTap(button, [this, setting = std::move(setting)] { openPage(setting); });
}

void GameClip::showIfDeclared(std::string_view button) const {
  // Asks for the button under the current frame's label, so a declaration for another page does
  // not show it here.
  setVisible(button, definition_.clip(clip().label(), button) != nullptr);
}

std::string GameClip::ratingPage() const {
  // Level 7 gives "ratingPages.7", the name of a setting that openPage turns into an address.
  return "ratingPages." + std::to_string(definition_.number);
}

}  // namespace level
