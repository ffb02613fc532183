#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/task.h"

namespace smithereens {

struct HttpRequest {
  std::string url;  // http or https; so is every address it redirects to.
  std::map<std::string, std::string> headers;
  double timeout = 10;             // Seconds, for the whole exchange.
  std::size_t maxSize = 1u << 20;  // Bytes of body.
};

// Fetches text without ever blocking a frame.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // The body of a 2xx answer. Anything else, an empty address included, throws an Error out of the
  // task. Dropping the task abandons the request.
  virtual Task<std::string> Get(const HttpRequest& request) = 0;

  // The host calls this once a frame; tasks complete inside it.
  virtual void Poll() = 0;
};

// The real network. Certificates are verified.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  Task<std::string> Get(const HttpRequest& request) override;
  void Poll() override;

 private:
  class Transfer;

  std::unique_ptr<Transfer> TakeFinished();

  void* _multi = nullptr;  // Made at the first request, which most runs never make.
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

// No network: at the next poll a request gets its address's entry in `answers`, or fails.
class CannedHttpClient final : public HttpClient {
 public:
  Task<std::string> Get(const HttpRequest& request) override;
  void Poll() override;

  std::map<std::string, std::string> answers;
  std::vector<HttpRequest> requests;  // Every one so far.

 private:
  std::vector<std::pair<std::string, TaskSource<std::string>>> _waiting;
};

}  // namespace smithereens
