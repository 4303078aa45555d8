#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/record/RecordView.h"
#include "core/sections/digital/DigitalBasicSettingsLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// The digital basic settings of the working image. Plain fields are read and written through
// Get<DigitalBasicSettingsLayout::X>() / Set<...>(value) of View(); the functions below carry the
// rules of the two IDs.
class DigitalBasicSettingsRecord {
public:
    explicit DigitalBasicSettingsRecord(CodeplugImage& image)
        : view_(image, DigitalBasicSettingsLayout::Address()) {}

    const RecordView<DigitalBasicSettingsLayout>& View() const { return view_; }

    // Seven digits.
    std::string RadioId() const { return view_.Get<DigitalBasicSettingsLayout::RadioId>(); }
    std::string GroupCallStartId() const {
        return view_.Get<DigitalBasicSettingsLayout::GroupCallStartId>();
    }

    // The radio's own ID as typed; an ID that would be stored as a round d000000 (d = 1..9) is
    // stored as d000001. An empty text stores seven zeros.
    Outcome CommitRadioId(std::string_view text) const;
    // The ID from which contact IDs are group calls. Contacts already in receive group lists stay
    // there, even when the new start ID turns them into private calls.
    Outcome CommitGroupCallStartId(std::string_view text) const;

    void WriteDefaults() const;

private:
    RecordView<DigitalBasicSettingsLayout> view_;
};

// The group call start ID as the number contact IDs are compared with.
std::int64_t GroupCallStartNumber(const CodeplugImage& image);
std::string GroupCallStartIdText(const CodeplugImage& image);

// The seven-digit IDs 1000000, 2000000, ... 9000000, which the radio does not accept.
bool IsRoundId(std::string_view text);

// New-document step.
void WriteDigitalBasicSettingsDefaults(CPcSoftwareDoc& document);

}  // namespace vorn
