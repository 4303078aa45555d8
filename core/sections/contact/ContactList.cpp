/*
 * Edits the contact list in the image. Every public operation except CountContacts first runs
 * Gather. Gather packs the contacts in use into slots 1..count, renumbers references to contacts
 * that moved and records what changed. The operation then works on rows 1..count and returns that
 * changed set even when it is refused or ignored. Insert and delete move contacts by one slot with
 * MoveContact, then shift the contact numbers held by channels and receive group lists. A
 * before-and-after copy of the contact area decides whether Contacts is reported.
 */
#include "core/sections/contact/ContactList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/PcSoftwareDoc.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/contact/CallType.h"
#include "core/sections/contact/ContactRecord.h"
#include "core/sections/contact/ContactReferences.h"
#include "core/list/StoredName.h"
#include "core/list/UniqueName.h"
#include "core/sections/digital/DigitalBasicSettings.h"

namespace vorn {
namespace {

constexpr int kContacts = ContactLayout::kContacts;
// The largest seven-digit ID, and the same value as text for comparison with the stored start ID
// text.
constexpr std::int64_t kHighestId = 9'999'999;
constexpr const char* kTopId = "9999999";

// The bytes of the contact area, to tell whether an operation changed it.
using ContactArea = std::array<std::uint8_t, kContacts * ContactLayout::kSize>;

// Copies all 200 records, 8000 bytes, starting at contact 1's address.
ContactArea CopyArea(const CodeplugImage& image) {
    ContactArea area;
    const auto begin = image.begin() + static_cast<std::ptrdiff_t>(ContactLayout::Address(1));
    std::copy(begin, begin + static_cast<std::ptrdiff_t>(area.size()), area.begin());
    return area;
}

bool AreaChanged(const CodeplugImage& image, const ContactArea& before) {
    return CopyArea(image) != before;
}

// Moves a contact's ID and name to another slot and gives it that slot's number. The radio's
// bytes after the name stay with the slot.
void MoveContact(CodeplugImage& image, int from, int to) {
    const ContactRecord source(image, from);
    const ContactRecord target(image, to);
    const auto id = source.View().BytesOf<ContactLayout::CallId>();
    const auto name = source.View().BytesOf<ContactLayout::ContactName>();
    std::copy(id.begin(), id.end(), target.View().BytesOf<ContactLayout::CallId>().begin());
    std::copy(name.begin(), name.end(),
              target.View().BytesOf<ContactLayout::ContactName>().begin());
    // Only the ID, name and index of the target are written. The source slot keeps its bytes, so
    // every caller later overwrites it or frees it.
    target.SetIndex(to);
}

// Gathers the contacts in use to the front (RefreshContacts), noting what it changed.
int Gather(CPcSoftwareDoc& document, SectionSet& changed) {
    auto& image = document.Image();
    const ContactArea before = CopyArea(image);
    ContactRenumbering renumber{};
    bool moved = false;
    int count = 0;
    for (int slot = 1; slot <= kContacts; ++slot) {
        const ContactRecord record(image, slot);
        if (!record.InUse()) continue;
        // renumber maps an old slot to its new number, and entries for free slots are left 0. For
        // example, with slots 1, 3 and 4 in use, renumber[3] = 2 and renumber[4] = 3.
        renumber[static_cast<std::size_t>(slot)] = ++count;
        if (count != slot) {
            MoveContact(image, slot, count);
            moved = true;
        } else {
            // A contact already in its slot still has its index rewritten, so every index ends up
            // equal to its slot.
            record.SetIndex(count);
        }
    }
    // Every slot after the packed contacts is freed.
    for (int slot = count + 1; slot <= kContacts; ++slot) ContactRecord(image, slot).Free();
    // References follow the contacts that moved; a reference to a slot that was free cannot
    // stay, or it would now name whichever contact moved into that slot.
    if (moved) changed.Add(RenumberContactReferences(image, ZoneLimit(document), renumber));
    // The snapshot comparison also catches index rewrites and frees that moved no contact.
    if (AreaChanged(image, before)) changed.Add(SectionId::Contacts);
    return count;
}

// The gathering that every operation starts with may have changed the image even when the
// operation itself is refused or ignored.
Outcome Refuse(std::string key, const SectionSet& changed) {
    Outcome outcome = Outcome::Refused(std::move(key));
    outcome.changed = changed;
    return outcome;
}

Outcome Ignore(const SectionSet& changed) {
    Outcome outcome = Outcome::Ignored();
    outcome.changed = changed;
    return outcome;
}

bool IsContactRow(int row, int count) {
    return row >= 1 && row <= count;
}

std::vector<std::string> IdsOf(CodeplugImage& image, int count) {
    std::vector<std::string> ids;
    for (int contact = 1; contact <= count; ++contact) {
        ids.push_back(ContactRecord(image, contact).CallId());
    }
    return ids;
}

// "Contact %d" with the smallest number that none of contacts 1..count carries.
std::string NewContactName(CodeplugImage& image, int count) {
    std::vector<std::string> names;
    for (int contact = 1; contact <= count; ++contact) {
        names.push_back(ContactRecord(image, contact).Name());
    }
    return UniqueName("Contact ", kContacts, names);
}

struct NewId {
    std::string id;       // seven digits, when one was found
    std::string refusal;  // the message key otherwise
};

// The first ID above the group call start ID that none of contacts 1..count uses.
NewId NewContactId(CodeplugImage& image, int count) {
    const std::vector<std::string> used = IdsOf(image, count);
    const auto inUse = [&](const std::string& id) {
        return std::find(used.begin(), used.end(), id) != used.end();
    };
    // A start ID that is already the top ID leaves no higher candidate, so the top ID itself is
    // offered if it is unused.
    if (GroupCallStartIdText(image) == kTopId) {
        if (inUse(kTopId)) return {{}, "IDS_EXIST_STARTID"};
        return {kTopId, {}};
    }
    const std::int64_t start = GroupCallStartNumber(image);
    // Candidates run upward from start + 1, one per step, for at most 200 steps.
    for (int step = 1; step <= kContacts; ++step) {
        std::int64_t candidate = start + step;
        // An eighth digit would be cut off when stored, giving some unrelated lower ID.
        if (candidate > kHighestId) return {{}, kCallIdOverflowKey};
        // With start 1999999, step 1 gives 2000000, which is bumped to 2000001.
        if (candidate % 1'000'000 == 0) ++candidate;  // d000000 is not a valid ID
        char text[24];
        // Zero-padded to seven digits, so candidate 42 would be written 0000042.
        std::snprintf(text, sizeof text, "%07lld", static_cast<long long>(candidate));
        if (!inUse(text)) return {text, {}};
    }
    // Every candidate is taken: any of them would be a second contact with the same ID.
    return {{}, "IDS_EXIST_CALLID"};
}

void WriteNewContact(CodeplugImage& image, int slot, const std::string& name,
                     const std::string& id) {
    const ContactRecord record(image, slot);
    record.SetIndex(slot);
    record.SetName(name);
    record.SetCallId(id);
}

}  // namespace

int RefreshContacts(CPcSoftwareDoc& document) {
    SectionSet changed;
    return Gather(document, changed);
}

int CountContacts(const CodeplugImage& image) {
    int count = 0;
    for (int slot = 1; slot <= kContacts; ++slot) {
        const auto index = ConstRecordView<ContactLayout>(image, ContactLayout::Address(slot))
                               .Get<ContactLayout::ContactIndex>();
        if (index >= 1 && index <= static_cast<std::uint32_t>(kContacts)) ++count;
    }
    return count;
}

Outcome CommitContactName(CPcSoftwareDoc& document, int row, std::string_view text) {
    SectionSet changed;
    const int count = Gather(document, changed);
    auto& image = document.Image();
    if (!IsContactRow(row, count)) return Ignore(changed);
    const std::string name = NameAsStored(text);
    if (name.empty()) return Ignore(changed);
    // Duplicates are compared in stored form against every other contact in use.
    for (int contact = 1; contact <= count; ++contact) {
        if (contact != row && ContactRecord(image, contact).Name() == name) {
            return Refuse(kExistNameKey, changed);
        }
    }
    ContactRecord(image, row).SetName(text);
    changed.Add(SectionId::Contacts);
    return Outcome::Done(changed);
}

Outcome CommitCallId(CPcSoftwareDoc& document, int row, std::string_view text) {
    SectionSet changed;
    const int count = Gather(document, changed);
    auto& image = document.Image();
    if (!IsContactRow(row, count)) return Ignore(changed);

    const ContactRecord record(image, row);
    const auto field = record.View().BytesOf<ContactLayout::CallId>();
    // The four stored ID bytes are saved before the write so that a refused or ignored edit can
    // put them back exactly.
    std::array<std::uint8_t, 4> oldBytes;
    std::copy(field.begin(), field.end(), oldBytes.begin());
    const auto restore = [&] { std::copy(oldBytes.begin(), oldBytes.end(), field.begin()); };
    const std::string oldId = record.CallId();

    record.SetCallId(text);
    const std::string newId = record.CallId();
    // The check runs on the ID as read back after SetCallId, not on the typed text. A rejected ID
    // is undone byte for byte.
    if (IsRoundId(newId)) {
        restore();
        return Ignore(changed);
    }
    changed.Add(SectionId::Contacts);
    // An empty entry is kept without the duplicate and group checks.
    if (text.empty()) return Outcome::Done(changed);

    for (int contact = 1; contact <= count; ++contact) {
        if (contact != row && ContactRecord(image, contact).CallId() == newId) {
            restore();
            return Refuse("IDS_EXIST_CALLID", changed);
        }
    }
    const std::int64_t start = GroupCallStartNumber(image);
    // When the edit moves the contact across the group call start, in either direction,
    // ShiftGroupMembers runs with Drop for this row and ReceiveGroups is reported.
    if (IsGroupCallId(oldId, start) != IsGroupCallId(newId, start)) {
        ShiftGroupMembers(image, ReferenceShift::Drop, row);
        changed.Add(SectionId::ReceiveGroups);
    }
    return Outcome::Done(changed);
}

Outcome AddContact(CPcSoftwareDoc& document) {
    SectionSet changed;
    const int count = Gather(document, changed);
    auto& image = document.Image();
    if (count >= kContacts) return Ignore(changed);
    const NewId id = NewContactId(image, count);
    if (!id.refusal.empty()) return Refuse(id.refusal, changed);
    // The new contact goes into slot count + 1, the first free slot after Gather.
    WriteNewContact(image, count + 1, NewContactName(image, count), id.id);
    changed.Add(SectionId::Contacts);
    return Outcome::Done(changed);
}

Outcome InsertContact(CPcSoftwareDoc& document, int row) {
    SectionSet changed;
    const int count = Gather(document, changed);
    auto& image = document.Image();
    // The row must be an existing contact; the new contact takes its place.
    if (!IsContactRow(row, count) || count >= kContacts) return Ignore(changed);
    const NewId id = NewContactId(image, count);
    if (!id.refusal.empty()) return Refuse(id.refusal, changed);
    // The name and ID are chosen from contacts 1..count before any contact moves.
    const std::string name = NewContactName(image, count);
    // Moving from the end downward copies each contact before its slot is overwritten: contact
    // count goes to count + 1 first.
    for (int contact = count; contact >= row; --contact) MoveContact(image, contact, contact + 1);
    WriteNewContact(image, row, name, id.id);
    ShiftContactReferences(image, ZoneLimit(document), ReferenceShift::Insert, row);
    ShiftGroupMembers(image, ReferenceShift::Insert, row);
    changed.Add({SectionId::Contacts, SectionId::Channels, SectionId::ReceiveGroups});
    return Outcome::Done(changed);
}

Outcome DeleteContact(CPcSoftwareDoc& document, int row) {
    SectionSet changed;
    const int count = Gather(document, changed);
    auto& image = document.Image();
    // The last remaining contact cannot be deleted.
    if (!IsContactRow(row, count) || count <= 1) return Ignore(changed);
    // Each later contact moves up one slot, and the last slot, now a duplicate, is then freed.
    for (int contact = row; contact < count; ++contact) MoveContact(image, contact + 1, contact);
    ContactRecord(image, count).Free();
    ShiftContactReferences(image, ZoneLimit(document), ReferenceShift::Delete, row);
    ShiftGroupMembers(image, ReferenceShift::Delete, row);
    changed.Add({SectionId::Contacts, SectionId::Channels, SectionId::ReceiveGroups});
    return Outcome::Done(changed);
}

}  // namespace vorn
