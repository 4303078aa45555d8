/*
 * Builds the main window's texts: the title and caption, the four status bar panes, the About box
 * lines and the toolbar tips. Most of them join language-table messages with the model name.
 */
#include "core/shell/FrameTexts.h"

#include <cstdio>

#include "core/Utf8.h"

namespace vorn {
namespace {

constexpr std::size_t kVersionTail = 5;
constexpr std::size_t kToolTipLimit = 19;

std::string Joined(std::string_view a, std::string_view b) {
    std::string text(a);
    text += ' ';
    text += b;
    return text;
}

}  // namespace

std::string MainWindowTitle(std::string_view model, std::string_view aboutVersion) {
    // The version is cut in UTF-16 units, so the tail counts characters rather than UTF-8 bytes;
    // "Version V1.00" gives "V1.00".
    const auto version = Utf8ToUtf16(aboutVersion);
    const auto tail =
        version.size() > kVersionTail ? version.substr(version.size() - kVersionTail) : version;
    return Joined(model, Utf16ToUtf8(tail));
}

std::string MainWindowCaption(std::string_view title, std::string_view documentTitle) {
    // Without a document title the caption is the bare title, with no trailing separator.
    if (documentTitle.empty()) return std::string(title);
    return std::string(title) + " - " + std::string(documentTitle);
}

std::string BandPaneText(int lowerLimit, int upperLimit) {
    // Integer division drops the fraction: 13'650'000, which is 136.5 MHz in 10 Hz units, shows as
    // "136MHz".
    return std::to_string(lowerLimit / 100'000) + "MHz - " + std::to_string(upperLimit / 100'000) +
           "MHz";
}

std::string TimePaneText(const std::tm& now) {
    char text[32] = {};
    // The stamp is 20 characters with its trailing space, so it fits the 32-byte buffer for
    // four-digit years.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &now);
    return text;
}

StatusPanes StatusPaneTexts(const LanguageTable& texts, std::string_view model, int lowerLimit,
                            int upperLimit, const std::tm& now) {
    return {Joined(model, texts.Message("IDS_MODELNAME")), texts.Message("IDS_COPYRIGHT"),
            BandPaneText(lowerLimit, upperLimit), TimePaneText(now)};
}

AboutTexts AboutBoxTexts(const LanguageTable& texts, std::string_view model) {
    return {Joined(Joined(texts.Message("IDS_AboutName"), model), texts.Message("IDS_MODELNAME")),
            Joined(Joined(texts.Message("IDS_ABOUTMODEL"), model), texts.Message("IDS_ABOUTRADIO")),
            texts.Message("IDS_AboutVersion"), texts.Message("IDS_COPYRIGHT")};
}

std::string ToolTipText(const LanguageTable& texts, int commandId) {
    // The tip is cut after conversion, so the limit of 19 counts UTF-16 units, not bytes.
    const auto tip = Utf8ToUtf16(texts.Message("IDS_TIP_" + std::to_string(commandId)));
    return Utf16ToUtf8(tip.substr(0, kToolTipLimit));
}

}  // namespace vorn
