#pragma once

#include "engine/base/callback.h"

/// The answer of a popup, or of a report that may be refused.
enum class CallbackResult { success, fail };

using ResultCallback = Callback<CallbackResult>;
