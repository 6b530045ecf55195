/*
 * Posts forms through libcurl's multi interface, driven by tasks on the runtime's queue. PostForm
 * creates a Transfer, which sets up an easy handle and adds it to the session's multi handle. Poll
 * advances all transfers together, gives each finished one its result through Answer, and is
 * posted again while requests remain. A Transfer's destructor uses the multi handle, so transfers
 * must go before the Session.
 */
#include "platform/services/http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/scene/runtime.h"

namespace platform {
namespace {

constexpr long kTimeoutSec = 30;
// 4 MiB, or 4,194,304 bytes.
constexpr std::size_t kMaxResponseBytes = 4 << 20;

struct CurlDeleter {
  void operator()(char* text) const { curl_free(text); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
template <typename T>
using CurlPointer = std::unique_ptr<T, CurlDeleter>;

bool IsLoopback(const std::string& url) {
  const CurlPointer<CURLU> parsed(curl_url());
  char* text = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  // A URL that did not parse has no host, so it fails here and counts as remote.
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  const std::string host = CurlPointer<char>(text).get();
  // libcurl gives an IPv6 host with its brackets.
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

struct Http::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi = nullptr;
};

/// One request on its way.
class Http::Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, const std::vector<FormField>& fields,
           Callback<const HttpResponse&> onDone)
      : multi_(multi), easy_(curl_easy_init()), onDone_(std::move(onDone)) {
    const bool loopback = IsLoopback(url);
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // Plain http is allowed to this machine only.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    curl_easy_setopt(easy_, CURLOPT_DEFAULT_PROTOCOL, "https");
    // An empty string turns proxies off, even one set in the environment.
    if (loopback) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kTimeoutSec);
    // Keeps libcurl from using signals, which act on the whole process.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this address, so a Transfer must not move; only the unique_ptr to it does.
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.text);
    // One file name makes the whole form multipart. An empty list goes url-encoded, with an empty
    // body.
    if (std::ranges::all_of(fields, &std::string::empty, &FormField::fileName)) {
      SetUrlEncoded(fields);
    } else {
      SetMultipart(fields);
    }
    curl_multi_add_handle(multi_, easy_);
  }

  ~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  CURL* Easy() const { return easy_; }

  void Answer(CURLcode result) {
    constexpr long kFirstErrorStatus = 400;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // A transfer error wins over the status. A completed 404 gives "HTTP status 404", while a 302
    // sets no error.
    if (result != CURLE_OK) {
      response_.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response_.error = "HTTP status " + std::to_string(status);
    }
    onDone_(response_);
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Accepting fewer bytes than offered makes libcurl abort the transfer with a write error. A
    // reply of exactly the limit still passes.
    if (text.size() + count > kMaxResponseBytes) return 0;
    text.append(bytes, count);
    return count;
  }

  std::string Escape(const std::string& text) const {
    const CurlPointer<char> escaped(
        curl_easy_escape(easy_, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
  }

  void SetUrlEncoded(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& field : fields) {
      if (!body.empty()) body += '&';
      // The name "a b" with the value "1&2" becomes "a%20b=1%262".
      body += Escape(field.name) + '=' + Escape(field.value);
    }
    // The copying option is needed because body dies when this method returns.
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }

  void SetMultipart(const std::vector<FormField>& fields) {
    mime_.reset(curl_mime_init(easy_));
    for (const FormField& field : fields) {
      curl_mimepart* part = curl_mime_addpart(mime_.get());
      curl_mime_name(part, field.name.c_str());
      // The explicit size keeps zero bytes inside a file's data.
      curl_mime_data(part, field.value.data(), field.value.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
      if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_.get());
  }

  CURLM* multi_;
  CURL* easy_;
  CurlPointer<curl_mime> mime_;
  Callback<const HttpResponse&> onDone_;
  HttpResponse response_;
};

Http::Http() : session_(std::make_unique<Session>()) {}

Http::~Http() = default;

void Http::PostForm(const std::string& url, const std::vector<FormField>& fields,
                    Callback<const HttpResponse&> onDone) {
  transfers_.push_back(std::make_unique<Transfer>(session_->multi, url, fields, std::move(onDone)));
  PollLater();
}

void Http::PollLater() {
  // At most one poll is pending, however many requests are posted.
  if (std::exchange(pollPosted_, true)) return;
  Runtime::Current().Post([this] {
    // Cleared first, or Poll could not post the next one.
    pollPosted_ = false;
    Poll();
  });
}

void Http::Poll() {
  int count = 0;
  curl_multi_perform(session_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi, &count)) {
    const auto found = std::ranges::find(transfers_, message->easy_handle, &Transfer::Easy);
    // Taken out first: the answer may post again.
    const std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers_.erase(found);
    // The message is valid until its handle leaves the multi handle, which happens when transfer
    // is destroyed at the end of this pass.
    transfer->Answer(message->data.result);
  }
  if (IsBusy()) PollLater();
}

}  // namespace platform
