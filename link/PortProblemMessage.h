#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/AppState.h"
#include "link/SerialTransport.h"

namespace vorn {

// Replaces %1..%9 in a language text by the values, in one pass (a value that itself holds "%2"
// is not expanded again); a placeholder without a value is left out, "%%" gives "%".
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// The message for a port that exists but could not be opened for a reason the user can fix: it
// names the port number, the device and the fix. Empty for any other problem.
std::string PortProblemMessage(const AppState& app, const PortOpenProblem& problem);

// The link failure message: the port problem when there is one, else "IDS_ERROR_PORTCONN"
// followed by the port tried first ("com") and its device.
std::string LinkFailureMessage(const AppState& app, const PortOpenProblem& problem);

}  // namespace vorn
