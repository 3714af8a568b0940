/*
 * Serves canned replies to the download tests over real sockets. One thread accepts connections
 * and starts another for each, which reads the request up to its blank line, looks up the path and
 * runs the test's route on the open connection. All of them poll in short spells and watch one
 * stopping flag, which is how the destructor can join them.
 */
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::desktop {

// An HTTP server on this machine's loopback address, on a thread of its own, that answers each path with
// what a test gives it. A reply may take its time: it is told when the server is going away.
class LoopbackServer {
 public:
  struct Reply {
    int fd;
    const std::atomic<bool>& stopping;

    // Returns whether the client still listens.
    bool say(std::string_view text) const {
      // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
      // SIGPIPE and end the test program. A send cut short counts as failure too.
      return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // The headers go in as they are, so each must bring its own line ending.
    void answer(std::string_view body, std::string_view status = "200 OK",
                std::string_view headers = "Content-Type: text/xml\r\n") const {
      say("HTTP/1.1 " + std::string(status) + "\r\n" + std::string(headers) +
          "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n");
      say(body);
    }
    void wait(int ms) const {
      // Sleeps in slices of 5 ms so that a long wait does not hold up the destructor.
      for (int waited = 0; waited < ms && !stopping; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  using Route = std::function<void(const Reply&)>;

  LoopbackServer() {
    ::setenv("no_proxy", "*", 1);
    // Port 0 lets the system pick a free one; getsockname then writes the choice back into the
    // same structure.
    sockaddr_in place{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof place;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&place), size);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&place), &size);
    ::listen(socket_, 16);
    address = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    // Started last, once the socket listens and the address is known.
    accepting_ = std::thread([this] { accept(); });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    // The accepting thread is joined before the replies, since until then it may still add to
    // their list.
    stopping_ = true;
    accepting_.join();
    for (std::thread& reply : replies_) reply.join();
    ::close(socket_);
  }

  void route(const std::string& path, Route reply) {
    // A route may be added while reply threads are looking others up.
    const std::scoped_lock lock(mutex_);
    routes_[path] = std::move(reply);
  }
  std::string operator()(const std::string& path) const { return address + path; }
  int requests() const { return requests_; }

  std::string address;

 private:
  void accept() {
    while (!stopping_) {
      pollfd waiting{socket_, POLLIN, 0};
      // Waits at most 10 ms at a time; a bare accept would block and never see the flag.
      if (::poll(&waiting, 1, 10) <= 0) continue;
      const int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) continue;
      ++requests_;
      replies_.emplace_back([this, client] { serve(client); });
    }
  }

  void serve(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd waiting{client, POLLIN, 0};
      if (stopping_ || ::poll(&waiting, 1, 10) < 0) break;
      if (waiting.revents == 0) continue;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    // For "GET /list.xml HTTP/1.1" the path starts at 4 and ends before the next space. With no
    // space at all, npos + 1 wraps to 0 and the whole text is taken as the path.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    // Copied under the lock but run outside it, so a slow reply does not block the others.
    Route route;
    {
      const std::scoped_lock lock(mutex_);
      if (const auto found = routes_.find(path); found != routes_.end()) route = found->second;
    }
    const Reply reply{client, stopping_};
    if (route) {
      route(reply);
    } else {
      reply.answer("", "404 Not Found");
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
  }

  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<bool> stopping_ = false;
  std::atomic<int> requests_ = 0;
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<std::thread> replies_;  // only the accepting thread adds to it
  std::thread accepting_;
};

}  // namespace platform::desktop
