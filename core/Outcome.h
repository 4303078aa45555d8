#pragma once

#include <bitset>
#include <string>

namespace vorn {

// The sections of the image, for telling open editors what an operation changed.
enum class SectionId {
    RadioInfo,
    Zones,
    Channels,
    Contacts,
    ReceiveGroups,
    ScanLists,
    DigitalBasicSettings,
    OptionFeatures,
    ProgrammableKeys,
    AlertTones,
    DisplayControl,
    DigitalEmergency,
    AnalogEmergency,
    EncryptionKeys,
    QuickTexts,
    FiveToneSystem,
    DtmfSystem,
    EncodeSequences,
    Count
};

class SectionSet {
public:
    SectionSet() = default;
    SectionSet(std::initializer_list<SectionId> sections) {
        for (auto section : sections) Add(section);
    }
    void Add(SectionId section) { bits_.set(static_cast<std::size_t>(section)); }
    void Add(const SectionSet& other) { bits_ |= other.bits_; }
    bool Has(SectionId section) const { return bits_.test(static_cast<std::size_t>(section)); }
    bool Empty() const { return bits_.none(); }
    static SectionSet All() {
        SectionSet all;
        all.bits_.set();
        return all;
    }

private:
    std::bitset<static_cast<std::size_t>(SectionId::Count)> bits_;
};

// What an edit or list operation did: done, refused with the message key to show (for example
// "IDS_EXIST_NAME"), or ignored: refused with nothing to tell the user, because the request does
// not apply (no such entry, a disabled command, an unchanged value). It also says which sections
// of the image the operation changed. An Outcome nobody filled in counts as ignored, never done.
struct Outcome {
    bool done = false;
    std::string messageKey;
    SectionSet changed;

    static Outcome Done(SectionSet changed = {}) { return {true, {}, changed}; }
    static Outcome Refused(std::string key) { return {false, std::move(key), {}}; }
    static Outcome Ignored() { return {}; }
    bool IsIgnored() const { return !done && messageKey.empty(); }
    explicit operator bool() const { return done; }
};

}  // namespace vorn
