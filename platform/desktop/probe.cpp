/*
 * Asks over and over whether a web address answers, and listens for interface changes in between.
 * Each round makes one request, stores the result where other threads can read it, and calls the
 * callback if the result differs from the stored one. It then sleeps until an interface changes,
 * the pause runs out or a stop is requested. Requests and sleeps share one curl multi handle, so a
 * single wakeup on it ends either.
 */
#include "platform/desktop/probe.h"

#include <curl/curl.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "platform/releaser.h"

namespace platform::desktop {
namespace {

constexpr long patienceMs = 10'000;
constexpr int pauseMs = 15'000;

using Transfers = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;

// A socket on which the kernel tells of addresses that come and go. Where it may not, it stays silent.
class InterfaceNews {
 public:
  InterfaceNews() : socket_(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE)) {
    const sockaddr_nl wanted{AF_NETLINK, 0, 0, RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR};
    (void)::bind(socket_, reinterpret_cast<const sockaddr*>(&wanted), sizeof wanted);
  }
  InterfaceNews(const InterfaceNews&) = delete;
  InterfaceNews& operator=(const InterfaceNews&) = delete;
  ~InterfaceNews() { ::close(socket_); }

  // Returns whether there was any. Waking `transfers` ends the wait early.
  bool await(CURLM* transfers) const {
    curl_waitfd waited{socket_, CURL_WAIT_POLLIN, 0};
    curl_multi_poll(transfers, &waited, 1, pauseMs, nullptr);
    bool any = false;
    // A read takes one datagram and drops what does not fit in the byte, so this empties the
    // queue. The socket does not block, so the loop ends once nothing is left.
    for (char ignored = 0; ::recv(socket_, &ignored, 1, 0) > 0;) any = true;
    return any;
  }

 private:
  int socket_;
};

// Any answer at all shows that there is a connection.
bool answers(CURLM* transfers, const std::string& address, const std::stop_token& stop) {
  const std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> owned(curl_easy_init());
  CURL* request = owned.get();
  curl_easy_setopt(request, CURLOPT_URL, address.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_NOBODY, 1L);
  // The next round must connect anew, so an old connection cannot answer for the present one.
  curl_easy_setopt(request, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, patienceMs);
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
  curl_multi_add_handle(transfers, request);
  int running = 0;
  while (curl_multi_perform(transfers, &running) == CURLM_OK && running > 0 && !stop.stop_requested())
    curl_multi_poll(transfers, nullptr, 0, pauseMs, nullptr);
  curl_multi_remove_handle(transfers, request);
  long status = 0;
  curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
  // The code stays 0 until a response arrives, so a 404 counts as an answer and a refused
  // connection does not.
  return status != 0;
}

}  // namespace

Probe::Probe(std::string address, Callback wake)
    : address_(std::move(address)),
      wake_(std::move(wake)),
      thread_([this](const std::stop_token& stop) { work(stop); }) {}

void Probe::work(const std::stop_token& stop) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const Transfers transfers(curl_multi_init());
  // Declared after the handle and so destroyed before it: the wakeup cannot reach a handle that is
  // gone.
  const std::stop_callback interrupt(stop, [&] { curl_multi_wakeup(transfers.get()); });
  const InterfaceNews news;
  while (!stop.stop_requested()) {
    const bool answered = answers(transfers.get(), address_, stop);
    // A request cut short by the stop would look like a lost connection, so its result is dropped.
    if (stop.stop_requested()) return;
    // The stored value starts empty, which differs from both true and false, so the first answer
    // is always reported.
    if (reachable_.exchange(answered) != answered) wake_();
    if (news.await(transfers.get())) {
      changed_ = true;
      wake_();
    }
  }
}

}  // namespace platform::desktop
