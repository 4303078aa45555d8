#pragma once

#include <string>
#include <string_view>

#include "core/form/BoundField.h"

namespace vorn {

class AppState;
class CPcSoftwareDoc;

// The fields of the radio information view as its controls edit them. Only the model name and
// the last programming time can be written; the versions and the serial number are the radio's
// own and the MCU, data version and CID texts come from the last radio that answered, so they are
// read-only.
BoundField<std::string> ModelNameField(CPcSoftwareDoc& document);
// Shown as "YYYY-MM-DD hh:mm:ss"; a text that is not such a time is refused with
// "IDS_INVALID_TIME" and the stored time stays.
BoundField<std::string> ProgrammingTimeField(CPcSoftwareDoc& document);
BoundField<std::string> PcSoftwareVersionField(const CPcSoftwareDoc& document);
BoundField<std::string> HardwareVersionField(const CPcSoftwareDoc& document);
BoundField<std::string> SerialNumberField(const CPcSoftwareDoc& document);
BoundField<std::string> McuVersionField(const AppState& app);
BoundField<std::string> DataVersionField(const AppState& app);
BoundField<std::string> CidField(const AppState& app);

// The 14 digits of a shown time ("2014-01-02 03:04:05" -> "20140102030405"), or an empty text
// when it does not hold 14 digits forming a date and a time of day.
std::string ProgrammingTimeDigits(std::string_view shown);

// Whether the model, time, version and serial fields are enabled (`setup`/`basic` is 1).
bool RadioFieldsEnabled(const AppState& app);

}  // namespace vorn
