/*
 * Builds the bound fields of the radio information page. Each field pairs the RadioInfo section
 * with a read function, and the model name and programming time fields add a write function. The
 * remaining fields pass an empty write, so they only show text from the document or the
 * application state. Every lambda keeps a reference, so a field must not outlive the document or
 * state it reads.
 */
#include "core/RadioInfoFields.h"

#include "core/AppState.h"
#include "core/PcSoftwareDoc.h"
#include "core/RadioInfoText.h"

namespace vorn {
namespace {

BoundField<std::string> ReadOnlyText(std::function<std::string()> read) {
    return {SectionId::RadioInfo, std::move(read), {}};
}

int NumberAt(std::string_view digits, std::size_t at, std::size_t count) {
    int value = 0;
    // Each character is taken as a digit without a check. The only caller passes spans inside a
    // string already checked to be 14 long.
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (digits[i] - '0');
    return value;
}

}  // namespace

BoundField<std::string> ModelNameField(CPcSoftwareDoc& document) {
    return {
        SectionId::RadioInfo, [&document] { return document.ModelName(); },
        Writes<std::string>([&document](const std::string& text) { document.SetModelName(text); })};
}

BoundField<std::string> ProgrammingTimeField(CPcSoftwareDoc& document) {
    return {SectionId::RadioInfo,
            [&document] { return FormatProgrammingTime(document.ProgrammingTime()); },
            [&document](const std::string& shown) {
                const std::string digits = ProgrammingTimeDigits(shown);
                // An invalid text is refused with its message key before anything is written, so
                // the image keeps its old time.
                if (digits.empty()) return Outcome::Refused("IDS_INVALID_TIME");
                document.SetProgrammingTime(digits);
                return Outcome::Done();
            }};
}

BoundField<std::string> PcSoftwareVersionField(const CPcSoftwareDoc& document) {
    return ReadOnlyText([&document] { return FormatVersion(document.PcSoftwareVersion()); });
}

BoundField<std::string> HardwareVersionField(const CPcSoftwareDoc& document) {
    return ReadOnlyText([&document] { return FormatVersion(document.HardwareVersion()); });
}

BoundField<std::string> SerialNumberField(const CPcSoftwareDoc& document) {
    return ReadOnlyText([&document] { return document.SerialNumber(); });
}

BoundField<std::string> McuVersionField(const AppState& app) {
    return ReadOnlyText([&app] { return app.McuVersion(); });
}

BoundField<std::string> DataVersionField(const AppState& app) {
    return ReadOnlyText([&app] { return app.DataVersion(); });
}

BoundField<std::string> CidField(const AppState& app) {
    return ReadOnlyText([&app] { return app.Cid(); });
}

std::string ProgrammingTimeDigits(std::string_view shown) {
    const std::string digits = DigitsOf(shown);
    // The pair at 4 must be 1..12 and the pair at 6 must be 1..31, whatever the month. The pairs
    // at 8, 10 and 12 must be below 24, 60 and 60, and the first four digits are not checked.
    if (digits.size() != 14) return {};
    const int month = NumberAt(digits, 4, 2);
    const int day = NumberAt(digits, 6, 2);
    const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
                       NumberAt(digits, 8, 2) < 24 && NumberAt(digits, 10, 2) < 60 &&
                       NumberAt(digits, 12, 2) < 60;
    return valid ? digits : std::string();
}

bool RadioFieldsEnabled(const AppState& app) {
    // Enabled only when the configuration's Basic value is exactly 1.
    return app.Config().Basic() == 1;
}

}  // namespace vorn
