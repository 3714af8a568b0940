/*
 * Runs the curl network against a local server and checks what its receiver hears. A fetch returns
 * at once; its result is handed over only when deliverReports is called, which the fixture does
 * after the network's wake callback has set a flag. A body means success and an empty optional
 * means failure, whatever the cause. The tests cover limits, redirects, an owner that ends early
 * and addresses that are not on the web.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/desktop/curl_network.h"
#include "tests/desktop/loopback_server.h"
#include "tests/platform/scratch.h"

namespace platform::desktop {
namespace {

using Clock = std::chrono::steady_clock;

class Fetching : public testing::Test {
 protected:
  void fetch(const std::string& path, FetchLimits limits = {}) {
    network.fetch(owner, server(path), limits, [this](std::optional<std::string> body) {
      ++answers;
      got = std::move(body);
    });
  }
  // Hands over only when woken, as the main loop does.
  bool awaitAnswer() {
    return eventually([this] {
      // The flag is cleared before delivering, so a wake that comes during delivery is kept for
      // the next round.
      if (woken.exchange(false)) network.deliverReports();
      return answers > 0;
    });
  }

  // Declared before the network and so destroyed after it, like the flag that the wake callback
  // writes.
  LoopbackServer server;
  Owner owner;
  int answers = 0;
  std::optional<std::string> got;
  std::atomic<bool> woken = false;
  CurlNetwork network{[this] { woken = true; }};
};

TEST_F(Fetching, ABodyArrivesOnceAndOnlyBetweenFrames) {
  server.route("/list.xml", [](const auto& reply) { reply.answer("<games/>"); });
  fetch("/list.xml");
  // Even if the body is already here, nothing may be heard before a delivery.
  EXPECT_EQ(answers, 0);
  ASSERT_TRUE(awaitAnswer());
  EXPECT_EQ(got, "<games/>");
  network.deliverReports();
  EXPECT_EQ(answers, 1);
}

// Each of these fails as a whole: the receiver hears nothing but that it did.
TEST_F(Fetching, WhatBreaksALimitGivesNothing) {
  const std::string big(4096, 'x');
  server.route("/missing", [](const auto& reply) { reply.answer("<games/>", "404 Not Found"); });
  // Promises far more than the 65536 bytes allowed, then sends none of them.
  server.route("/announced", [](const auto& reply) {
    reply.say("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n");
    reply.wait(5000);
  });
  // Gives no length, so the limit must be kept by counting what arrives: sixteen pieces of 4096
  // bytes reach it and the next goes over.
  server.route("/endless", [&big](const auto& reply) {
    reply.say("HTTP/1.1 200 OK\r\n\r\n");
    while (!reply.stopping && reply.say(big)) {
    }
  });
  // Always sends something, but at a byte every 50 ms the whole would take 50 seconds, so a check
  // for silence alone would not end it.
  server.route("/drip", [](const auto& reply) {
    reply.say("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    while (!reply.stopping && reply.say("<")) reply.wait(50);
  });
  server.route("/loop", [](const auto& reply) { reply.answer("", "302 Found", "Location: /loop\r\n"); });
  server.route("/elsewhere",
               [](const auto& reply) { reply.answer("", "302 Found", "Location: file:///etc/passwd\r\n"); });
  for (const char* path : {"/missing", "/announced", "/endless", "/drip", "/loop", "/elsewhere"}) {
    SCOPED_TRACE(path);
    answers = 0;
    // A value that no reply gives, so that finding it empty afterwards proves the receiver was
    // called.
    got = "not yet";
    const auto start = Clock::now();
    fetch(path, {.bytes = 64 * 1024, .patience = 800, .redirects = 2});
    ASSERT_TRUE(awaitAnswer());
    EXPECT_EQ(got, std::nullopt);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  }
}

TEST_F(Fetching, RedirectsAreFollowedUpToTheLimit) {
  server.route("/moved", [](const auto& reply) { reply.answer("", "301 Moved", "Location: /list.xml\r\n"); });
  server.route("/list.xml", [](const auto& reply) { reply.answer("<games/>"); });
  fetch("/moved", {.redirects = 1});
  ASSERT_TRUE(awaitAnswer());
  EXPECT_EQ(got, "<games/>");
  // Without this the wait below would end at once on the earlier answer.
  answers = 0;
  fetch("/moved", {.redirects = 0});
  ASSERT_TRUE(awaitAnswer());
  EXPECT_EQ(got, std::nullopt);
}

TEST_F(Fetching, AnEndedOwnerStopsTheDownloadAtOnceAndHearsNothing) {
  std::atomic<bool> heard = false;
  server.route("/silent", [&heard](const auto& reply) {
    heard = true;
    reply.wait(20'000);
  });
  const auto start = Clock::now();
  fetch("/silent");
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));  // the call never waits
  // The owner must end while the request is in the server's hands, not before it was sent.
  ASSERT_TRUE(eventually([&] { return heard.load(); }));
  owner.end();
  network.deliverReports();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(answers, 0);
}

TEST_F(Fetching, OnlyWebAddressesAreFetched) {
  Scratch scratch;
  // The file exists and can be read, so a failure comes from the kind of address.
  const std::filesystem::path file = scratch.write("list.xml", "<games/>");
  network.fetch(owner, "file://" + file.string(), {}, [this](std::optional<std::string> body) {
    ++answers;
    got = std::move(body);
  });
  ASSERT_TRUE(awaitAnswer());
  EXPECT_EQ(got, std::nullopt);
}

}  // namespace
}  // namespace platform::desktop
