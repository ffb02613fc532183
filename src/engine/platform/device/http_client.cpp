/*
 * Runs HTTP requests on curl's multi interface, so that they advance a little at each Poll instead
 * of blocking. Get wraps a request in a Transfer, which owns its curl handle, headers, body and
 * task source, and adds it to the shared multi handle. Poll drops the transfers nobody awaits,
 * lets curl work, then takes out the finished ones and settles their tasks. A canned client
 * follows the same Get and Poll order with answers from a map.
 */
#include "engine/platform/device/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/error.h"

namespace smithereens {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

// Leaves out the query, which may hold a key.
std::exception_ptr RequestFailure(std::string_view url, std::string_view reason) {
  // Without a '?', find gives npos and substr keeps the whole address.
  return std::make_exception_ptr(
      Error("Cannot get \"{}\": {}", url.substr(0, url.find('?')), reason));
}

bool BreaksLine(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

}  // namespace

// One request under way.
class CurlHttpClient::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, TaskSource<std::string> source)
      : _multi(multi), _url(request.url), _maxSize(request.maxSize), _source(std::move(source)) {
    for (const auto& [name, value] : request.headers) {
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(_easy, CURLOPT_URL, _url.c_str());
    // curl keeps only a pointer to this list, so the destructor frees it after the handle.
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl takes 0 as no time limit, so a timeout that rounds to 0, such as 0.0004 s, becomes 1
    // ms.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeout * 1000)));
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a stuck name lookup.
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
    // curl holds this object's address, so a Transfer must stay where it was made; the vector
    // moves only the unique_ptr to it.
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_multi, _easy);
  }

  ~Transfer() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  bool IsAwaited() const { return _source.IsAwaited(); }
  bool Uses(const CURL* easy) const { return easy == _easy; }

  void Report() {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Receive refuses a chunk by returning 0, which curl reports as this code.
    if (outcome == CURLE_WRITE_ERROR) {
      _source.Fail(RequestFailure(_url, fmt::format("the answer exceeds {} bytes", _maxSize)));
    } else if (outcome != CURLE_OK) {
      _source.Fail(RequestFailure(_url, curl_easy_strerror(outcome)));
    } else if (status / 100 != 2) {
      _source.Fail(RequestFailure(_url, fmt::format("status {}", status)));
    } else {
      _source.Complete(std::move(_body));
    }
  }

  CURLcode outcome = CURLE_OK;

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // A body of exactly _maxSize passes: with a limit of 10 and 8 bytes held, a chunk of 2 fits
    // and one of 3 ends the transfer.
    if (self._body.size() + count > self._maxSize) return 0;
    self._body.append(bytes, count);
    return count;
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::string _url;
  std::size_t _maxSize;
  std::string _body;
  TaskSource<std::string> _source;
};

CurlHttpClient::CurlHttpClient() = default;

CurlHttpClient::~CurlHttpClient() {
  if (!_multi) return;
  // Each Transfer takes its handle out of _multi as it is destroyed, so they go before it.
  _transfers.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

Task<std::string> CurlHttpClient::Get(const HttpRequest& request) {
  TaskSource<std::string> source;
  // Taken now, because the source is moved into the Transfer below.
  Task<std::string> task = source.GetTask();
  for (const auto& [name, value] : request.headers) {
    // A line break would end this header and begin another.
    if (!BreaksLine(name) && !BreaksLine(value)) continue;
    source.Fail(RequestFailure(request.url, "a header holds a line break"));
    return task;
  }
  if (!_multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
  }
  _transfers.push_back(std::make_unique<Transfer>(_multi, request, std::move(source)));
  return task;
}

void CurlHttpClient::Poll() {
  std::erase_if(_transfers, [](const auto& transfer) { return !transfer->IsAwaited(); });
  // This also covers _multi being null, since a transfer is added only once it exists.
  if (_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(_multi, &running);
  while (const std::unique_ptr<Transfer> finished = TakeFinished()) finished->Report();
}

// Moves a finished transfer out of the list before its task is settled, so a Get called meanwhile
// can grow the list without harm to it. Null when curl has nothing more to report.
std::unique_ptr<CurlHttpClient::Transfer> CurlHttpClient::TakeFinished() {
  int queued = 0;
  const CURLMsg* message = curl_multi_info_read(_multi, &queued);
  if (!message) return nullptr;
  const auto found = std::ranges::find_if(
      _transfers, [&](const auto& transfer) { return transfer->Uses(message->easy_handle); });
  std::unique_ptr<Transfer> finished = std::move(*found);
  _transfers.erase(found);
  finished->outcome = message->data.result;
  return finished;
}

Task<std::string> CannedHttpClient::Get(const HttpRequest& request) {
  requests.push_back(request);
  return _waiting.emplace_back(request.url, TaskSource<std::string>()).second.GetTask();
}

void CannedHttpClient::Poll() {
  // The list is emptied first, so a request made while a task completes waits for the next poll.
  for (const auto& [url, source] : std::exchange(_waiting, {})) {
    if (!source.IsAwaited()) continue;
    if (const auto answer = answers.find(url); answer != answers.end()) {
      source.Complete(answer->second);
    } else {
      source.Fail(RequestFailure(url, "there is no network"));
    }
  }
}

}  // namespace smithereens
