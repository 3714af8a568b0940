/*
 * Points CurlNetwork at a bare loopback socket and checks what it reports for no address, a
 * refusal, an answer and silence. The wake callback only sets an atomic flag; the test sees it and
 * calls deliverReports, after which the reports stand in a vector.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/desktop/curl_network.h"
#include "tests/platform/scratch.h"

namespace platform::desktop {
namespace {

using testing::ElementsAre;

// A port on this machine, which refuses connections until it is told to listen.
class Server {
 public:
  Server() {
    ::setenv("no_proxy", "*", 1);
    // Port 0 lets the kernel pick a free port, which getsockname reads back for the address.
    sockaddr_in place{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof place;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&place), size), 0);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&place), &size);
    address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
  }
  ~Server() {
    ::close(client_);
    ::close(socket_);
  }

  void listen() const { ::listen(socket_, 1); }
  // The socket is nonblocking, so this returns false at once while no connection waits, and tests
  // poll it.
  bool accept() { return (client_ = ::accept(socket_, nullptr, nullptr)) >= 0; }
  void say(std::string_view text) const { ::send(client_, text.data(), text.size(), MSG_NOSIGNAL); }

  std::string address;

 private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int client_ = -1;
};

class Reachability : public testing::Test {
 protected:
  void monitor(const std::string& address) {
    network.monitor(owner, address, [this](bool reachable) { reports.push_back(reachable); });
  }
  // Looks only when woken, as the main loop does.
  void awaitReport() {
    eventually([this] {
      // Clearing the flag before delivering keeps a wake that comes during the delivery for the
      // next look.
      if (woken.exchange(false)) network.deliverReports();
      return !reports.empty();
    });
    // Brings in a second report already waiting, which would fail the exact list checks.
    network.deliverReports();
  }

  Server server;
  Owner owner;
  std::vector<bool> reports;
  std::atomic<bool> woken = false;
  // Declared last, so it is destroyed first, while the flag and list that its callbacks use still
  // exist.
  CurlNetwork network{[this] { woken = true; }};
};

TEST_F(Reachability, NoAddressIsReachableButNotInsideTheCall) {
  monitor("");
  EXPECT_TRUE(reports.empty());
  awaitReport();
  EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(Reachability, ARefusalIsUnreachable) {
  monitor(server.address);
  awaitReport();
  EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(Reachability, AnyAnswerIsReachable) {
  server.listen();
  monitor(server.address);
  ASSERT_TRUE(eventually([&] { return server.accept(); }));
  server.say("HTTP/1.1 404 Not Found\r\n\r\n");
  awaitReport();
  EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(Reachability, ASilentServerHoldsNothingUp) {
  server.listen();
  monitor(server.address);
  ASSERT_TRUE(eventually([&] { return server.accept(); }));
  // The connection is accepted but gets no answer, so the request is still open when its owner
  // ends.
  const auto start = std::chrono::steady_clock::now();
  network.deliverReports();
  owner.end();
  network.deliverReports();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace platform::desktop
