/*
 * Stores the radio ID, the group call start ID and the default digital basic settings in the
 * DigitalBasicSettingsLayout record, and reads the start ID back for the contact code. Commits
 * write the typed text through the field and report the DigitalBasicSettings section as changed.
 */
#include "core/sections/digital/DigitalBasicSettings.h"

#include <string>

#include "core/PcSoftwareDoc.h"
#include "core/encoding/DecimalText.h"
#include "core/encoding/DigitalId.h"
#include "core/sections/digital/BasicSettingsChoices.h"

namespace vorn {

namespace choice = basic_settings_choice;

namespace {

using L = DigitalBasicSettingsLayout;

std::string ReadStartId(const CodeplugImage& image) {
    return ConstRecordView<L>(image, L::Address()).Get<L::GroupCallStartId>();
}

}  // namespace

// True for seven characters whose first digit is 1..9 and whose other six are zeros: "4000000" is
// round, "4000010" is not.
bool IsRoundId(std::string_view text) {
    return text.size() == 7 && text[0] >= '1' && text[0] <= '9' &&
           text.substr(1) == std::string_view("000000");
}

Outcome DigitalBasicSettingsRecord::CommitRadioId(std::string_view text) const {
    view_.Set<L::RadioId>(text);
    // Judged on what was stored, so that a longer or garbled text cannot slip a round ID in.
    std::string stored = RadioId();
    if (IsRoundId(stored)) {
        // A round ID gets last digit 1: "4000000" is stored as "4000001".
        stored.back() = '1';
        view_.Set<L::RadioId>(stored);
    }
    return Outcome::Done({SectionId::DigitalBasicSettings});
}

Outcome DigitalBasicSettingsRecord::CommitGroupCallStartId(std::string_view text) const {
    // Stored as typed; the round-ID rule of CommitRadioId does not apply here.
    view_.Set<L::GroupCallStartId>(text);
    return Outcome::Done({SectionId::DigitalBasicSettings});
}

void DigitalBasicSettingsRecord::WriteDefaults() const {
    view_.Set<L::RadioId>("1");
    // Stores the choices' default positions: 5 (2.5 s) for group and mixed channel calls, 3 (1.5
    // s) for private calls, and 8 for the preamble.
    view_.Set<L::GroupCallHangTime>(choice::kGroupCallHangTime.DefaultStored());
    view_.Set<L::PrivateCallHangTime>(choice::kPrivateCallHangTime.DefaultStored());
    view_.Set<L::MixedChannelHangTime>(choice::kMixedChannelHangTime.DefaultStored());
    view_.Set<L::AllowGroupCall>(1);
    view_.Set<L::AllowAllCall>(1);
    view_.Set<L::RemoteKillDecode>(0);
    view_.Set<L::SingleCallEnable>(0);
    view_.Set<L::WakeupPreambleFrames>(choice::kWakeupPreamble.DefaultStored());
    view_.Set<L::GroupCallStartId>("1000000");
}

std::string GroupCallStartIdText(const CodeplugImage& image) {
    return ReadStartId(image);
}

std::int64_t GroupCallStartNumber(const CodeplugImage& image) {
    // The stored start ID as a number via ReadLeadingInteger, which AvailableGroupContacts passes
    // to IsGroupCallId to judge contact IDs.
    return ReadLeadingInteger(ReadStartId(image));
}

void WriteDigitalBasicSettingsDefaults(CPcSoftwareDoc& document) {
    DigitalBasicSettingsRecord(document.Image()).WriteDefaults();
}

}  // namespace vorn
