/*
 * Checks which addresses the desktop browser agrees to open, how it hands them to the system's
 * opener, and what becomes of the processes it starts. The first test only asks and starts
 * nothing. The other two put a shell script called xdg-open at the front of PATH, which logs what
 * it was given beside itself, and then poll that log, because the opener runs as a separate
 * process.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <map>
#include <optional>

#include "platform/desktop/system_browser.h"
#include "tests/platform/scratch.h"

namespace platform::desktop {
namespace {

TEST(SystemBrowser, OpensWebAddressesAndTheGamesOwnPagesAndNothingElse) {
  const Scratch scratch;
  // The space and the # must be percent-encoded in a file URL, as %20 and %23; a bare # would
  // start a fragment and cut the path short.
  const std::filesystem::path home = scratch.path() / "my #1";
  for (const std::string file : {"walkthroughs/level01/index.html", "walkthroughs/run.desktop", "secret.html",
                                 "walkthroughs2/index.html"})
    scratch.write("my #1/" + file, "");
  // The link lies inside the walkthroughs folder but leads out of it, so judging the address by
  // its text alone would let it through.
  create_symlink(home / "secret.html", home / "walkthroughs/link.html");
  Log log(std::cout, std::cerr);
  const SystemBrowser browser(home, log);

  // Characters that a shell would act on do not disqualify a web address, and it comes back
  // unaltered.
  for (const std::string address : {"http://example.com", "https://example.com/a?b=$(c)&d#e"})
    EXPECT_EQ(browser.resolve(address), address);
  EXPECT_THAT(browser.resolve("walkthroughs/level01/index.html").value(),
              testing::MatchesRegex("file:///.*/my%20%231/walkthroughs/level01/index.html"));

  // Covers addresses with no host, other schemes, options, white space, paths that leave the
  // folder (walkthroughs2 merely shares its first letters), a file that is no page, a folder and a
  // page that does not exist.
  for (const std::string address :
       {"", "https://", "http:///etc", "--help", "javascript:alert(1)", "file:///etc/passwd", "/etc/passwd",
        "https://example.com/ --flag", "https://example.com/\n", "secret.html", "walkthroughs/../secret.html",
        "walkthroughs/../walkthroughs2/index.html", "walkthroughs/link.html", "walkthroughs/run.desktop",
        "walkthroughs/level01", "walkthroughs/level02/index.html"})
    EXPECT_FALSE(browser.canOpen(address)) << address;
}

TEST(SystemBrowser, HandsTheAddressOverUntouchedAsOneArgument) {
  const Scratch scratch;
  // The script writes a bar after each argument, so an address split in two would show an extra
  // bar.
  permissions(scratch.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$0.log\"\n"),
              std::filesystem::perms::owner_all);
  ::setenv("PATH", (scratch.path().string() + ':' + std::getenv("PATH")).c_str(), 1);
  Log log(std::cout, std::cerr);
  SystemBrowser browser(scratch.path(), log);
  const std::string address = "https://example.com/?a=$(id)&b='`id`;*";
  // This one is refused and must leave no trace: the log is compared whole with the second address
  // alone.
  browser.open("file:///etc/passwd");
  browser.open(address);
  EXPECT_TRUE(eventually([&] { return scratch.read("xdg-open.log") == address + '|'; }));
}

// Each opener writes its number and address. The one for "lingering" runs on, as a browser that it became
// might; the others end after a moment.
TEST(SystemBrowser, ReapsEachOpenerAsItEndsAndWaitsForNone) {
  using std::chrono::steady_clock;
  const Scratch scratch;
  permissions(scratch.write("xdg-open",
                            "#!/bin/sh\necho $$ \"$1\" >>\"$0.log\"\n"
                            "case $1 in *lingering) exec sleep 60;; esac\nsleep 1\n"),
              std::filesystem::perms::owner_all);
  ::setenv("PATH", (scratch.path().string() + ':' + std::getenv("PATH")).c_str(), 1);
  Log log(std::cout, std::cerr);
  // Held in an optional so that the test can destroy it while an opener still runs.
  std::optional<SystemBrowser> browser(std::in_place, scratch.path(), log);

  const auto start = steady_clock::now();
  for (const char* page : {"https://example.com/lingering", "https://example.com/a", "https://example.com/b"})
    browser->open(page);
  // Each script lives for at least a second, so waiting for even one of them would overrun 900 ms.
  EXPECT_LT(steady_clock::now() - start, std::chrono::milliseconds(900));

  std::map<std::string, pid_t> openers;
  ASSERT_TRUE(eventually([&] {
    std::istringstream lines(scratch.read("xdg-open.log"));
    pid_t pid = 0;
    std::string address;
    while (lines >> pid >> address) openers[address] = pid;
    return openers.size() == 3;
  }));
  // A zombie keeps its entry there until it is reaped.
  const auto gone = [](pid_t pid) { return !std::filesystem::exists("/proc/" + std::to_string(pid)); };
  // The browser is not called again in the meantime, so it has to notice the ends by itself.
  EXPECT_TRUE(eventually(
      [&] { return gone(openers["https://example.com/a"]) && gone(openers["https://example.com/b"]); }));

  // The script's exec keeps its process number, so the logged one still belongs to the sleep that
  // replaced it.
  const pid_t lingering = openers["https://example.com/lingering"];
  EXPECT_FALSE(gone(lingering));
  const auto ending = steady_clock::now();
  // Destroying the browser must not wait out the remaining minute of the lingering opener.
  browser.reset();
  EXPECT_LT(steady_clock::now() - ending, std::chrono::milliseconds(900));
  // Left running, and still this process's child.
  ::kill(lingering, SIGKILL);
  // waitpid returns the number only for a child that nobody has reaped yet; it also clears up the
  // process just killed.
  EXPECT_EQ(::waitpid(lingering, nullptr, 0), lingering);
}

}  // namespace
}  // namespace platform::desktop
