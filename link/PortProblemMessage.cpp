/*
 * Builds user-facing port error texts from language strings looked up through AppState, filling
 * numbered placeholders in a single left-to-right scan.
 */
#include "link/PortProblemMessage.h"

#include "link/PortNames.h"

namespace vorn {

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' at the very end has no next character, so it is compared with '\0' and copied as
        // is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next == '%') {
            result += '%';
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9') {
            // %1 maps to values[0]; with two values, "%3" gives nothing and its digit is consumed
            // with it.
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < values.size()) result += values[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string PortProblemMessage(const AppState& app, const PortOpenProblem& problem) {
    const std::string port = std::to_string(problem.port);
    switch (problem.kind) {
        case PortOpenProblem::Kind::NoPermission:
            return FillPlaceholders(
                app.Text("IDS_ERROR_PORTACCESS"),
                {port, problem.device, problem.group.empty() ? "dialout" : problem.group});
        case PortOpenProblem::Kind::InUse:
            return FillPlaceholders(
                app.Text("IDS_ERROR_PORTBUSY"),
                {port, problem.device,
                 problem.holder.empty() ? app.Text("IDS_PORT_OTHERPROGRAM") : problem.holder});
        // Every other kind, MappedMissing and NotSerial included, gives an empty string, which
        // LinkFailureMessage reads as having no specific problem.
        default:
            return {};
    }
}

std::string LinkFailureMessage(const AppState& app, const PortOpenProblem& problem) {
    std::string message = PortProblemMessage(app, problem);
    if (!message.empty()) return message;
    const Settings settings = app.Config();
    // The text names the saved "com" number and its device, not the port stored in the problem.
    const int com = settings.Com();
    return app.Text("IDS_ERROR_PORTCONN") + "\n" +
           FillPlaceholders(app.Text("IDS_ERROR_PORTTRIED"),
                            {std::to_string(com), PortDevice(settings, com)});
}

}  // namespace vorn
