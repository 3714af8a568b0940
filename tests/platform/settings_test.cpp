/*
 * Checks how a file laid over the default settings changes them, and how a faulty one is refused.
 * The fixture writes the defaults and builds the settings from them; overrideFrom then changes the
 * members that the file names or throws a SettingsError.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "tests/platform/scratch.h"

namespace platform {
namespace {

using namespace testing;

class SettingsFiles : public Test {
 protected:
  Scratch scratch;
  // The opening comment is not strict JSON, so every test here also relies on comments being
  // accepted.
  Settings settings{scratch.write("defaults.json", R"(// A comment.
    {"links": {"site": "https://example.com/", "help": "a"}, "ads": true})")};
};

TEST_F(SettingsFiles, AnOverrideChangesOnlyWhatItNames) {
  EXPECT_TRUE(settings.enabled("ads"));
  settings.overrideFrom(scratch.write("mine.json", R"({"links": {"help": "b"}, "ads": false})"));
  EXPECT_EQ(settings.text("links.help"), "b");
  EXPECT_EQ(settings.text("links.site"), "https://example.com/");
  EXPECT_FALSE(settings.enabled("ads"));
}

TEST_F(SettingsFiles, ABadFileGetsOneLineThatNamesItAndTheFault) {
  const std::pair<std::string, std::string> faults[] = {
      {"{\n\"ads\": tru\n}", "line 3"},
      {"[]", "expected a group"},
      {R"({"links": {"hepl": ""}})", "no setting \"links.hepl\""},
      {R"({"ads": "no"})", "\"ads\" must be true or false"},
      {R"({"links": {"help": true}})", "\"links.help\" must be a text"},
      {R"({"links": {"help": 3}})", "\"links.help\" must be a text"},
  };
  for (const auto& [text, complaint] : faults) {
    const std::filesystem::path file = scratch.write("mine.json", text);
    EXPECT_THAT([&] { settings.overrideFrom(file); },
                ThrowsMessage<SettingsError>(
                    AllOf(StartsWith(file.string()), HasSubstr(complaint), Not(HasSubstr("\n")))));
  }
  EXPECT_THROW(settings.overrideFrom(scratch.path() / "absent.json"), SettingsError);
  EXPECT_THROW(settings.overrideFrom(scratch.path()), SettingsError);
}

}  // namespace
}  // namespace platform
