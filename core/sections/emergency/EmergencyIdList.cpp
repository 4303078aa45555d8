/*
 * Builds the digital emergency ID choice list from the contact table and writes the chosen
 * contact's ID back to the digital emergency record. Both public functions walk contact slots
 * 1..kContacts in order through ContactAt, which skips free slots. A contact counts as a group
 * call when the leading integer of its ID is at least that of the group call start ID. Building
 * the list can itself rewrite the stored ID, so it changes the image as well as reading it.
 */
#include "core/sections/emergency/EmergencyIdList.h"

#include <optional>

#include "core/encoding/DecimalText.h"
#include "core/record/RecordView.h"
#include "core/sections/contact/ContactLayout.h"
#include "core/sections/digital/DigitalBasicSettingsLayout.h"
#include "core/sections/emergency/DigitalEmergencyLayout.h"

namespace vorn {

namespace {

struct Contact {
    std::string name;
    std::string id;
};

// The contact in slot n, or nothing for a free slot (its number outside 1..200 or no name).
std::optional<Contact> ContactAt(const CodeplugImage& image, int n) {
    using C = ContactLayout;
    const ConstRecordView<C> record(image, C::Address(n));
    const auto index = record.Get<C::ContactIndex>();
    // The index is checked before the name, so a slot with a leftover name but an index of 0 or
    // above kContacts still counts as free.
    if (index < 1 || index > static_cast<std::uint32_t>(C::kContacts)) return std::nullopt;
    Contact contact{record.Get<C::ContactName>(), record.Get<C::CallId>()};
    if (contact.name.empty()) return std::nullopt;
    return contact;
}

std::string GroupCallStartId(const CodeplugImage& image) {
    using B = DigitalBasicSettingsLayout;
    return ConstRecordView<B>(image, B::Address()).Get<B::GroupCallStartId>();
}

void StoreEmergencyId(CodeplugImage& image, std::string_view id) {
    using E = DigitalEmergencyLayout;
    RecordView<E>(image, E::Address()).Set<E::EmergencyId>(id);
}

}  // namespace

EmergencyIdChoices BuildEmergencyIdList(CodeplugImage& image) {
    using E = DigitalEmergencyLayout;
    const std::string startId = GroupCallStartId(image);
    // IDs are compared as numbers through ReadLeadingInteger. For example, with start "0090000"
    // (90000), a contact "0100000" (100000) is a group call.
    const std::int64_t start = ReadLeadingInteger(startId);
    const std::string stored = ConstRecordView<E>(image, E::Address()).Get<E::EmergencyId>();

    EmergencyIdChoices choices;
    std::optional<Contact> matched;  // the last contact that carries the stored ID
    int matchedEntry = -1;
    std::optional<Contact> firstGroup;
    for (int n = 1; n <= ContactLayout::kContacts; ++n) {
        const auto contact = ContactAt(image, n);
        if (!contact) continue;
        const bool group = ReadLeadingInteger(contact->id) >= start;
        if (group) {
            choices.entries.push_back(contact->name);
            if (!firstGroup) firstGroup = contact;
        }
        // Matching uses the exact ID text over every contact, group or not, and a later match
        // replaces an earlier one. A match on a private-call contact keeps the stored ID but
        // leaves matchedEntry at -1, so the list shows no selection.
        if (contact->id == stored) {
            matched = contact;
            matchedEntry = group ? static_cast<int>(choices.entries.size()) - 1 : -1;
        }
    }

    // With no group contact, the start ID text is the only entry and is stored, even when the
    // stored ID matched a private contact.
    if (choices.entries.empty()) {
        choices.entries.push_back(startId);
        StoreEmergencyId(image, startId);
        choices.selection = 0;
        return choices;
    }
    if (!matched) {
        // firstGroup is always set here, because entries is non-empty only after a group contact
        // has been seen; entry 0 is that contact.
        StoreEmergencyId(image, firstGroup->id);
        choices.selection = 0;
        return choices;
    }
    // The matched contact's own entry: another name may begin with the same letters.
    choices.selection = matchedEntry;
    return choices;
}

void ChooseEmergencyId(CodeplugImage& image, std::string_view name) {
    for (int n = 1; n <= ContactLayout::kContacts; ++n) {
        const auto contact = ContactAt(image, n);
        // Names are compared exactly, and the lowest matching slot wins; with duplicate names,
        // this may not be the contact whose entry was picked.
        if (contact && contact->name == name) {
            StoreEmergencyId(image, contact->id);
            return;
        }
    }
    const std::string startId = GroupCallStartId(image);
    // Text that is neither a contact name nor the start ID stores an empty ID.
    StoreEmergencyId(image, name == startId ? std::string_view(startId) : std::string_view());
}

}  // namespace vorn
