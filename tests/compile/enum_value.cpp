// Compiles only while VALUE lies where EnumUtility sees it.
#include "core/helpers/enum_utility.h"

enum class Probe { Zero = 0, Other = VALUE };

static_assert(smithereens::EnumUtility::GetName(Probe::Other) == "Other");
static_assert(smithereens::EnumUtility::GetValues<Probe>().size() == 2);
