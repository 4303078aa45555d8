#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/sections/contact/ContactRecord.h"
#include "core/sections/contact/ReceiveGroupRecord.h"
#include "core/sections/digital/DigitalBasicSettings.h"
#include "tests/core/TestDocument.h"

namespace vorn::test {

// A new document (16 zones unless a model says otherwise) with tools to lay out contacts,
// receive group lists and the channel references to them.
class ContactFixture : public DocumentFixture {
protected:
    using Entry = std::pair<std::string, std::string>;  // name, call ID

    explicit ContactFixture(const std::string& model = "RM430") : DocumentFixture(model) {}

    // Contacts 1..n as given; every later slot free.
    void SetContacts(const std::vector<Entry>& contacts) {
        for (int slot = 1; slot <= ContactLayout::kContacts; ++slot) {
            const ContactRecord record(Image(), slot);
            if (slot <= static_cast<int>(contacts.size())) {
                record.SetIndex(slot);
                record.SetName(contacts[slot - 1].first);
                record.SetCallId(contacts[slot - 1].second);
            } else {
                record.Free();
            }
        }
    }
    // n contacts "C1".."Cn" with the group call IDs 1000001...
    void SetGroupContacts(int n) {
        std::vector<Entry> contacts;
        for (int i = 1; i <= n; ++i) {
            contacts.emplace_back("C" + std::to_string(i), std::to_string(1000000 + i));
        }
        SetContacts(contacts);
    }
    ContactRecord Contact(int slot) { return ContactRecord(Image(), slot); }
    std::vector<std::string> Names(int count) {
        std::vector<std::string> names;
        for (int slot = 1; slot <= count; ++slot) names.push_back(Contact(slot).Name());
        return names;
    }

    ReceiveGroupRecord Group(int group) { return ReceiveGroupRecord(Image(), group); }
    void SetGroup(int group, const std::string& name, const std::vector<int>& members) {
        Group(group).SetName(name);
        Group(group).SetMembers(members);
    }
    // The 16 member bytes and the count of a list as they lie in the image.
    std::vector<std::uint8_t> MemberBytes(int group) {
        const auto bytes = Group(group).View().BytesOf<ReceiveGroupLayout::GroupMembers>();
        std::vector<std::uint8_t> result(bytes.begin(), bytes.end());
        result.push_back(static_cast<std::uint8_t>(
            Group(group).View().Get<ReceiveGroupLayout::GroupMemberCount>()));
        return result;
    }
    // A list whose members are followed by erased bytes, as a new document leaves list 1.
    void SetErasedGroup(int group, const std::string& name, const std::vector<int>& members) {
        Group(group).SetName(name);
        auto bytes = Group(group).View().BytesOf<ReceiveGroupLayout::GroupMembers>();
        std::fill(bytes.begin(), bytes.end(), kErased);
        for (std::size_t i = 0; i < members.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(members[i]);
        }
        Group(group).View().Set<ReceiveGroupLayout::GroupMemberCount>(
            static_cast<std::uint32_t>(members.size()));
    }
    // Member bytes then the count: the given bytes, erased bytes up to 16, then count.
    static std::vector<std::uint8_t> Bytes(std::vector<std::uint8_t> members, std::uint8_t count) {
        members.resize(16, kErased);
        members.push_back(count);
        return members;
    }

    ChannelRecord Channel(int zone, int channel) { return ChannelRecord(Image(), zone, channel); }
    void SetTxContact(int zone, int channel, int contact) {
        Channel(zone, channel).SetReference<ChannelLayout::TxContact>(contact);
    }
    int TxContact(int zone, int channel) {
        return Channel(zone, channel).Reference<ChannelLayout::TxContact>();
    }
    int TxContactByte(int zone, int channel) {
        return static_cast<int>(Channel(zone, channel).Get<ChannelLayout::TxContact>());
    }
    int RxGroupList(int zone, int channel) {
        return static_cast<int>(Channel(zone, channel).Get<ChannelLayout::RxGroupList>());
    }
    void SetRxGroupList(int zone, int channel, int group) {
        Channel(zone, channel).Set<ChannelLayout::RxGroupList>(static_cast<std::uint32_t>(group));
    }
    // Zones 1..zones, each with the given number of named channels.
    void NameChannels(const std::vector<int>& channelsPerZone) {
        for (std::size_t z = 0; z < channelsPerZone.size(); ++z) {
            const int zone = static_cast<int>(z) + 1;
            ZoneRecord(Image(), zone).SetName("Z" + std::to_string(zone));
            for (int k = 1; k <= channelsPerZone[z]; ++k) {
                Channel(zone, k).SetName("Ch" + std::to_string(k));
            }
        }
    }

    void SetStartId(const std::string& id) {
        DigitalBasicSettingsRecord(Image()).CommitGroupCallStartId(id);
    }
};

}  // namespace vorn::test
