/*
 * Turns each request into a line of text in `calls`, in order, so that a test can compare the
 * whole sequence. InitializeSdk only notes the request; the SDK counts as initialized once Start
 * is called.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/sdk/ad_mediation_sdk.h"

namespace smithereens {

// An advertising SDK that only notes what it is asked, and starts when the test says so.
class RecordingAdSdk final : public IAdMediationSdk {
 public:
  void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
  void InitializeSdk() override { calls.push_back("initialize"); }
  bool IsInitialized() const override { return initialized; }
  void SetIsAgeRestrictedUser(bool restricted) override {
    calls.push_back(restricted ? "age restricted" : "not age restricted");
  }
  void SetHasUserConsent(bool consent) override { calls.push_back(consent ? "consent" : "none"); }
  // The format is not noted, only the unit's id.
  void Load(AdFormat, const std::string& adUnitId) override { calls.push_back("load " + adUnitId); }
  void Show(AdFormat, const std::string& adUnitId) override { calls.push_back("show " + adUnitId); }
  void ShowMediationDebugger() override { calls.push_back("debugger"); }

  void Start() {
    // Set before the event, so that a listener that asks IsInitialized is told yes.
    initialized = true;
    OnSdkInitialized(AdSdkConfiguration{});
  }

  std::vector<std::string> calls;
  bool initialized = false;
};

}  // namespace smithereens
