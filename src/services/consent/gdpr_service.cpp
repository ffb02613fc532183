/*
 * Hands the consent step to whichever platform flow it was given.
 */
#include "services/consent/gdpr_service.h"

#include "services/consent/gdpr_flow.h"

namespace smithereens {

Task<bool> GdprService::RunWithGdpr() { return _flow.Run(); }

}  // namespace smithereens
