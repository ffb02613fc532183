/*
 * Joins the event name with freshly built parameters and passes sendBuffer on unchanged.
 */
#include "services/analytics/send_event_command.h"

#include "services/analytics/analytics_service.h"

namespace smithereens {

void SendEventCommand::Execute(std::string_view eventName, bool sendBuffer) {
  _analytics.Track(eventName, _payload.Get(), sendBuffer);
}

}  // namespace smithereens
