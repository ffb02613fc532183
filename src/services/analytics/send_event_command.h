#pragma once

#include <string_view>

#include "engine/platform/sdk/analytics_sdks.h"

namespace smithereens {

class AnalyticsService;

// Gathers an event's parameters at the moment of sending.
class IPayload {
 public:
  virtual ~IPayload() = default;
  virtual AnalyticsParameters Get() const = 0;
};

// Sends its payload under a name.
class SendEventCommand {
 public:
  SendEventCommand(AnalyticsService& analytics, const IPayload& payload)
      : _analytics(analytics), _payload(payload) {}

  void Execute(std::string_view eventName, bool sendBuffer);

 private:
  AnalyticsService& _analytics;
  const IPayload& _payload;
};

// A command with a type of its own, so that the container can give it its own payload.
template <class Tag>
class EventCommand final : public SendEventCommand {
 public:
  using SendEventCommand::SendEventCommand;
};

}  // namespace smithereens
