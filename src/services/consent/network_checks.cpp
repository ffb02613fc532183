#include "services/consent/network_checks.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/device/device.h"
#include "engine/platform/device/http_client.h"
#include "services/consent/gdpr_module_config.h"

namespace smithereens {
namespace {

constexpr std::size_t kMaxAnswerSize = 64 << 10;  // Bytes.

// The geolocation service turns away callers that do not look like a browser.
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/105.0.0.0 Safari/537.36";

// The geolocation service's answer. It also tells the address, city and position; none of that is
// read, so none can be kept, logged or tripped over.
struct GdprResponse {
  std::string country;  // Empty when the answer has none.
};

// Whether `host`, less its port, is an address of this machine: 127.0.0.0/8 or [::1].
bool IsLoopback(std::string_view host) {
  if (host.starts_with("[::1]")) return host.size() == 5 || host[5] == ':';
  host = host.substr(0, host.find(':'));
  int parts = 0;
  for (const auto part : std::views::split(host, '.')) {
    const std::string_view digits(part.begin(), part.end());
    int number = -1;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (digits.empty() || error != std::errc() || end != last || number > 255) return false;
    if (parts++ == 0 && number != 127) return false;
  }
  return parts == 4;
}

// The service is asked over HTTPS. Plain HTTP reaches only a service on this machine, which is how
// the check is tried out.
std::string CountryUrl(const std::string& host) {
  if (host.empty()) return {};
  return fmt::format("{}://{}/json/", IsLoopback(host) ? "http" : "https", host);
}

GdprResponse ReadResponse(const std::string& text) {
  const auto answer = nlohmann::json::parse(text, nullptr, false);
  if (!answer.is_object()) throw Error("The country check's answer is not a JSON object");
  const auto country = answer.find("country");
  if (country == answer.end() || !country->is_string()) return {};
  return {country->get<std::string>()};
}

}  // namespace

const std::string& ConnectionChecker::ProbeUrl() const {
  const std::string culture = _device.CultureName();
  if (culture.starts_with("fa")) return _config.probeUrls.persian;
  if (culture.starts_with("zh")) return _config.probeUrls.chinese;
  return _config.probeUrls.standard;
}

Task<bool> ConnectionChecker::CheckForInternetConnection(double timeout) {
  const HttpRequest request{.url = ProbeUrl(), .headers = {}, .timeout = timeout};
  try {
    co_await _http.Get(request);
    co_return true;
  } catch (const Error&) {
    co_return false;
  }
}

Task<bool> GdprCountryChecker::Check() {
  const HttpRequest request{
      .url = CountryUrl(_config.geolocationHost),
      .headers = {{"User-Agent", kUserAgent}, {"Accept-Language", "en-us,en;q=0.5"}},
      .timeout = kCountryCheckTimeout,
      .maxSize = kMaxAnswerSize};
  try {
    const GdprResponse response = ReadResponse(co_await _http.Get(request));
    co_return std::ranges::count(_config.gdprCounties, response.country) > 0;
  } catch (const Error& error) {
    LogError("{}", error.what());
    co_return false;
  }
}

}  // namespace smithereens
