/*
 * Answers the game's questions to the system through SDL, the C library and xdg-open. Where a
 * query or dialog fails, the caller gets the cautious answer: an empty name, no network or no
 * permission. Opening an address and showing dialogs also log a warning on failure.
 */
#include "engine/platform/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstring>
#include <ctime>
#include <memory>

#include "engine/base/log.h"
#include "engine/platform/host/display.h"
#include "engine/platform/host/process.h"
#include "engine/render/assets.h"

namespace smithereens {
namespace {

bool LeadsOut(const ifaddrs& interface) {
  // An interface may come without an address, so that is checked before its family is read.
  // Loopback is up even on a machine with no network, so it does not count.
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK)) return false;
  const int family = interface.ifa_addr->sa_family;
  return (interface.ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
}

// Empty unless `name` is a file inside the asset folder.
std::string AddressOfDocument(const std::filesystem::path& name) {
  // Normalising first exposes a climb hidden in the middle: "legal/../../x" becomes "../x".
  const bool leavesFolder =
      name.is_absolute() || name.lexically_normal().string().starts_with("..");
  const std::filesystem::path file = Assets().Folder() / name;
  if (leavesFolder || !std::filesystem::is_regular_file(file)) return "";
  std::string address = "file://";
  for (const unsigned char c : file.string()) {
    // Other bytes are escaped one by one, so a space becomes %20 and a two-byte UTF-8 letter
    // becomes two escapes.
    const bool plain = std::isalnum(c) || std::strchr("/-._", c);
    address += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return address;
}

}  // namespace

std::string SystemDevice::CultureName() const {
  // SDL returns the locales as one block, most preferred first, which the caller frees with
  // SDL_free.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return "";
  return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

bool SystemDevice::IsNetworkReachable() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const ifaddrs* found = interfaces;
  while (found && !LeadsOut(*found)) found = found->ifa_next;
  const bool reachable = found != nullptr;
  freeifaddrs(interfaces);
  return reachable;
}

void SystemDevice::OpenUrl(const std::string& url) {
  const bool onTheWeb = url.starts_with("https://") || url.starts_with("http://");
  const std::string address = onTheWeb ? url : AddressOfDocument(url);
  if (address.empty()) {
    LogWarning("Cannot open \"{}\": it is neither a web address nor a packed document", url);
  } else if (!Launch({"xdg-open", address})) {
    LogWarning("Cannot open \"{}\": xdg-open cannot be started", url);
  }
}

bool SystemDevice::AskPermission(const std::string& question) {
  const std::optional<bool> allowed = Ask("Permission", question, "Don't allow", "Allow");
  if (!allowed) LogWarning("Cannot ask for permission: {}", SDL_GetError());
  // A dialog that could not be shown gives no value, which is told apart from a refusal only by
  // the warning.
  return allowed.value_or(false);
}

void SystemDevice::Alert(const std::string& title, const std::string& message) {
  if (!ShowMessage(title, message)) LogWarning("Cannot show \"{}\": {}", message, SDL_GetError());
}

void RecordingDevice::Alert(const std::string& title, const std::string& message) {
  alerts.push_back(fmt::format("{}: {}", title, message));
  LogWarning("{}", alerts.back());
}

std::chrono::minutes SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_gmtoff` is in seconds east of UTC, daylight saving included: 19800 gives 330 minutes, and
  // places to the west give negative ones.
  return std::chrono::minutes(local.tm_gmtoff / 60);
}

double SystemClock::Uptime() const {
  // A steady clock never runs backwards when the date is changed, but its starting point is
  // unspecified, so only differences are portable.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace smithereens
