#pragma once

#include <string>

#include "engine/base/task.h"

namespace smithereens {

class Device;
class HttpClient;
struct GdprModuleConfig;

// Seconds. Together they bound how long the worst network holds the loading back.
inline constexpr double kConnectionTimeout = 5;
inline constexpr double kCountryCheckTimeout = 3;

// Asks an address that is reachable from the user's part of the world whether we are online.
class ConnectionChecker {
 public:
  ConnectionChecker(const GdprModuleConfig& config, HttpClient& http, const Device& device)
      : _config(config), _http(http), _device(device) {}

  // Any failure counts as offline.
  Task<bool> CheckForInternetConnection(double timeout = kConnectionTimeout);

 private:
  const std::string& ProbeUrl() const;

  const GdprModuleConfig& _config;
  HttpClient& _http;
  const Device& _device;
};

// Asks the geolocation service whether the device is in a country that calls for consent.
class GdprCountryChecker {
 public:
  GdprCountryChecker(const GdprModuleConfig& config, HttpClient& http)
      : _config(config), _http(http) {}

  // Any failure is logged, and counts as no.
  Task<bool> Check();

 private:
  const GdprModuleConfig& _config;
  HttpClient& _http;
};

}  // namespace smithereens
