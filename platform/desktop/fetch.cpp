/*
 * Downloads one body on a thread of its own and leaves it for another thread to take. The work
 * runs through curl's multi interface, whose wait can be broken off when a stop is requested. The
 * result is published in a fixed order: body, finished flag, wake call. A failed download also
 * sets the flag and wakes, but leaves no body; a stopped one does neither.
 */
#include "platform/desktop/fetch.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "platform/releaser.h"

namespace platform::desktop {
namespace {

constexpr int pollMs = 1'000;

struct Sink {
  std::string body;
  std::size_t limit;
};

// Returning less than was offered makes curl give up, which is what a body past the limit gets.
std::size_t keep(char* data, std::size_t size, std::size_t count, void* user) {
  Sink& sink = *static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  // A body may fill the limit exactly: with 90 of 100 bytes held, 10 more are kept and 11 end the
  // transfer.
  if (sink.body.size() + bytes > sink.limit) return 0;
  sink.body.append(data, bytes);
  return bytes;
}

}  // namespace

// The thread is the last member, so it starts once the others are ready and, on destruction, is
// stopped and joined before they go.
Fetch::Fetch(std::string address, FetchLimits limits, Callback wake)
    : address_(std::move(address)),
      limits_(limits),
      wake_(std::move(wake)),
      thread_([this](const std::stop_token& stop) { work(stop); }) {}

std::optional<std::string> Fetch::take() {
  // The flag is read first, since until it is set the thread may still be writing the body.
  if (!finished_) return {};
  return std::exchange(body_, std::nullopt);
}

void Fetch::work(const std::stop_token& stop) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> transfers(curl_multi_init());
  const std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> owned(curl_easy_init());
  // Declared after the handles, so that it is gone before they are freed. It cuts short a wait
  // that could otherwise last up to pollMs.
  const std::stop_callback interrupt(stop, [&] { curl_multi_wakeup(transfers.get()); });
  CURL* request = owned.get();
  Sink sink{{}, limits_.bytes};
  curl_easy_setopt(request, CURLOPT_URL, address_.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // With no redirects allowed, following is off and a 302 comes back as an ordinary answer, which
  // the status check below turns away.
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, limits_.redirects > 0 ? 1L : 0L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, static_cast<long>(limits_.redirects));
  // Refuses early where the server announces the size; the limit in keep covers a body of
  // unannounced length.
  curl_easy_setopt(request, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.bytes));
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.patience));
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, keep);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
  curl_multi_add_handle(transfers.get(), request);
  int running = 0;
  while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
    curl_multi_poll(transfers.get(), nullptr, 0, pollMs, nullptr);
  bool done = false;
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(transfers.get(), &queued)) {
    if (message->msg == CURLMSG_DONE) done = message->data.result == CURLE_OK;
  }
  curl_multi_remove_handle(transfers.get(), request);
  // Only destruction asks for a stop, so nobody is left to take a result.
  if (stop.stop_requested()) return;
  // A redirect beyond the limit ends on its own answer, which holds no document.
  long status = 0;
  curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
  done = done && status >= 200 && status < 300;
  if (done) body_ = std::move(sink.body);
  finished_ = true;
  wake_();
}

}  // namespace platform::desktop
