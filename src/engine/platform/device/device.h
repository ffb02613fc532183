#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"

namespace smithereens {

// What the operating system knows and does for the game.
class Device {
 public:
  virtual ~Device() = default;

  // The user's language and region, such as "en-US" or "fa"; empty when none is set.
  virtual std::string CultureName() const = 0;

  // Whether any network is up. It sends nothing to find out.
  virtual bool IsNetworkReachable() const = 0;

  // In the system's browser: an http or https address, or the name of a document among the assets,
  // such as "legal/privacy.html". Anything else is refused with a warning.
  virtual void OpenUrl(const std::string& url) = 0;

  // Puts the question in a dialog of the system's, and waits. No answer counts as a refusal.
  virtual bool AskPermission(const std::string& question) = 0;

  // Tells the player something that they must act on, in a dialog of the system's, and waits
  // until it is dismissed.
  virtual void Alert(const std::string& title, const std::string& message) = 0;
};

// The machine that the game runs on.
class SystemDevice final : public Device {
 public:
  std::string CultureName() const override;
  bool IsNetworkReachable() const override;
  void OpenUrl(const std::string& url) override;
  bool AskPermission(const std::string& question) override;
  void Alert(const std::string& title, const std::string& message) override;
};

// Answers from its fields, and keeps what it is asked to open, to ask or to show.
class RecordingDevice final : public Device {
 public:
  std::string CultureName() const override { return culture; }
  bool IsNetworkReachable() const override { return networkReachable; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  bool AskPermission(const std::string& question) override {
    questions.push_back(question);
    return grantsPermission;
  }

  void Alert(const std::string& title, const std::string& message) override;

  std::string culture = "en-US";
  bool networkReachable = false;
  bool grantsPermission = false;
  std::vector<std::string> openedUrls;
  std::vector<std::string> questions;
  std::vector<std::string> alerts;  // Each "title: message".
};

// The machine's own clocks.
class SystemClock final : public Clock {
 public:
  UtcTime Now() const override { return std::chrono::system_clock::now(); }
  std::chrono::minutes UtcOffset() const override;
  double Uptime() const override;
};

}  // namespace smithereens
