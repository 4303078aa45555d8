#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/record/RecordView.h"
#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelOperations.h"
#include "core/sections/channel/ZoneOperations.h"
#include "core/sections/channel/ZoneRecord.h"
#include "core/sections/scan/ScanListLayout.h"
#include "tests/core/TestDocument.h"

namespace vorn::test {

// A new document for a model with 16 zones, and small tools to lay out zones, channels and scan
// lists in it.
class ChannelAreaFixture : public DocumentFixture {
protected:
    using Pair = std::pair<int, int>;

    explicit ChannelAreaFixture(const std::string& model = "RM430",
                                const std::string& bands = kTestBandTable)
        : DocumentFixture(model, bands) {}

    // Zones 1..zones (named by AddZone), each with the given number of channels.
    void Layout(const std::vector<int>& channelsPerZone) {
        for (std::size_t z = 0; z < channelsPerZone.size(); ++z) {
            const int zone = static_cast<int>(z) + 1;
            if (zone > 1) {
                ASSERT_TRUE(AddZone(Document()).outcome);
            }
            for (int k = 1; k < channelsPerZone[z]; ++k) {
                ASSERT_TRUE(AddChannel(Document(), zone).outcome);
            }
        }
    }

    // Tags a channel so that it can be recognised after records move.
    void Name(int zone, int channel, const std::string& name) {
        ChannelRecord(Image(), zone, channel).SetName(name);
    }
    std::string NameOf(int zone, int channel) { return ChannelNameOf(Image(), zone, channel); }

    RecordView<ScanListLayout> Scan(int list) {
        return RecordView<ScanListLayout>(Image(), ScanListLayout::Address(list));
    }
    // The given members, the free slots (0, 0) as the scan list editor leaves them.
    void SetMembers(int list, const std::vector<Pair>& members) {
        auto bytes = Scan(list).BytesOf<ScanListLayout::ScanMembers>();
        std::fill(bytes.begin(), bytes.end(), 0);
        for (std::size_t m = 0; m < members.size(); ++m) {
            bytes[2 * m] = static_cast<std::uint8_t>(members[m].first);
            bytes[2 * m + 1] = static_cast<std::uint8_t>(members[m].second);
        }
    }
    std::vector<Pair> Members(int list) {
        const auto bytes = Scan(list).BytesOf<ScanListLayout::ScanMembers>();
        std::vector<Pair> members;
        for (int m = 0; m < 16; ++m) members.emplace_back(bytes[2 * m], bytes[2 * m + 1]);
        return members;
    }
    // The given pairs followed by (0, 0) up to 16 members.
    static std::vector<Pair> Closed(std::vector<Pair> members) {
        members.resize(16, {0, 0});
        return members;
    }
    void SetPriority1(int list, Pair to) {
        Scan(list).Set<ScanListLayout::Priority1Zone>(static_cast<std::uint32_t>(to.first));
        Scan(list).Set<ScanListLayout::Priority1Channel>(static_cast<std::uint32_t>(to.second));
    }
    Pair Priority1(int list) {
        return {static_cast<int>(Scan(list).Get<ScanListLayout::Priority1Zone>()),
                static_cast<int>(Scan(list).Get<ScanListLayout::Priority1Channel>())};
    }
    void SetDesignated(int list, Pair to) {
        Scan(list).Set<ScanListLayout::DesignatedZone>(static_cast<std::uint32_t>(to.first));
        Scan(list).Set<ScanListLayout::DesignatedChannel>(static_cast<std::uint32_t>(to.second));
    }
    Pair Designated(int list) {
        return {static_cast<int>(Scan(list).Get<ScanListLayout::DesignatedZone>()),
                static_cast<int>(Scan(list).Get<ScanListLayout::DesignatedChannel>())};
    }
    void NameScanList(int list, const std::string& name) {
        Scan(list).Set<ScanListLayout::ScanListName>(name);
    }
};

}  // namespace vorn::test
