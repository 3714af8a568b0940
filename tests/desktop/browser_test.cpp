#include <gmock/gmock.h>

#include "platform/desktop/system_browser.h"
#include "tests/platform/scratch.h"

namespace platform::desktop {
namespace {

TEST(SystemBrowser, OpensWebAddressesAndTheGamesOwnPagesAndNothingElse) {
  const Scratch scratch;
  const std::filesystem::path home = scratch.path() / "my #1";
  for (const std::string file : {"walkthroughs/level01/index.html", "walkthroughs/run.desktop", "secret.html",
                                 "walkthroughs2/index.html"})
    scratch.write("my #1/" + file, "");
  create_symlink(home / "secret.html", home / "walkthroughs/link.html");
  Log log(std::cout, std::cerr);
  const SystemBrowser browser(home, log);

  for (const std::string address : {"http://example.com", "https://example.com/a?b=$(c)&d#e"})
    EXPECT_EQ(browser.resolve(address), address);
  EXPECT_THAT(browser.resolve("walkthroughs/level01/index.html").value(),
              testing::MatchesRegex("file:///.*/my%20%231/walkthroughs/level01/index.html"));

  for (const std::string address :
       {"", "https://", "http:///etc", "--help", "javascript:alert(1)", "file:///etc/passwd", "/etc/passwd",
        "https://example.com/ --flag", "https://example.com/\n", "secret.html", "walkthroughs/../secret.html",
        "walkthroughs/../walkthroughs2/index.html", "walkthroughs/link.html", "walkthroughs/run.desktop",
        "walkthroughs/level01", "walkthroughs/level02/index.html"})
    EXPECT_FALSE(browser.canOpen(address)) << address;
}

TEST(SystemBrowser, HandsTheAddressOverUntouchedAsOneArgument) {
  const Scratch scratch;
  permissions(scratch.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$0.log\"\n"),
              std::filesystem::perms::owner_all);
  ::setenv("PATH", (scratch.path().string() + ':' + std::getenv("PATH")).c_str(), 1);
  Log log(std::cout, std::cerr);
  SystemBrowser browser(scratch.path(), log);
  const std::string address = "https://example.com/?a=$(id)&b='`id`;*";
  browser.open("file:///etc/passwd");
  browser.open(address);
  EXPECT_TRUE(eventually([&] { return scratch.read("xdg-open.log") == address + '|'; }));
}

}  // namespace
}  // namespace platform::desktop
