/*
 * Builds the zones array: each zone's name, flag, member slots and its channels. Each channel is
 * read through a ChannelRecord built on a copy of the image. DumpChannel writes one channel's
 * fields in a fixed order. OrNull turns "none" values into JSON null: empty texts, 0 for
 * references, and -1 for the mode, power and BCL/polite choices.
 */
#include "cli/dump/SectionDumps.h"

#include "core/sections/channel/ChannelArea.h"
#include "core/sections/channel/ChannelRecord.h"
#include "core/sections/channel/ZoneRecord.h"

namespace vorn::cli {
namespace {

using L = ChannelLayout;

// An empty text, such as a channel with no tone, becomes null.
Json OrNull(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}
// The value equal to `none` becomes null and any other value stays a number; for example, power -1
// gives null and power 2 gives 2.
Json OrNull(int value, int none) {
    return value == none ? Json(nullptr) : Json(value);
}

// Reference value 0 means nothing is selected and is written as null.
template <class F>
Json Reference(const ChannelRecord& channel) {
    return OrNull(channel.Reference<F>(), 0);
}

// Both coefficients of one direction are written as a two-element array, A then B.
Json Coefficients(const ChannelRecord& channel, ChannelDirection direction) {
    return direction == ChannelDirection::Rx ? Json::array({channel.Get<L::RxToneCoefficientA>(),
                                                            channel.Get<L::RxToneCoefficientB>()})
                                             : Json::array({channel.Get<L::TxToneCoefficientA>(),
                                                            channel.Get<L::TxToneCoefficientB>()});
}

// Keys are inserted in a fixed order, so two dumps of the same image match byte for byte.
Json DumpChannel(const ChannelRecord& channel) {
    const auto rx = ChannelDirection::Rx;
    const auto tx = ChannelDirection::Tx;
    Json json;
    json["number"] = channel.Channel();
    json["name"] = channel.Name();
    json["rxFrequency"] = channel.Frequency(rx);
    json["txFrequency"] = channel.Frequency(tx);
    // An empty tone text is written as null.
    json["rxTone"] = OrNull(channel.Tone(rx, ""));
    json["txTone"] = OrNull(channel.Tone(tx, ""));
    json["rxToneCoefficients"] = Coefficients(channel, rx);
    json["txToneCoefficients"] = Coefficients(channel, tx);
    json["channelMode"] = OrNull(channel.ChannelMode(), -1);
    json["channelType"] = channel.Get<L::ChannelType>();
    json["power"] = OrNull(channel.Power(), -1);
    json["bandWidth"] = channel.Get<L::BandWidth>();
    json["autoScan"] = channel.Get<L::AutoScan>() != 0;
    // The colour code lists show the numbers 1 to 64.
    json["rxColorCode"] = channel.ColorCode(rx) + 1;
    json["txColorCode"] = channel.ColorCode(tx) + 1;
    json["rxGroupList"] = Reference<L::RxGroupList>(channel);
    json["txContact"] = Reference<L::TxContact>(channel);
    json["analogBclMode"] = OrNull(channel.AnalogBclMode(), -1);
    json["politeMode"] = OrNull(channel.PoliteMode(), -1);
    json["beatShift"] = channel.Get<L::BeatShift>() != 0;
    json["tailReversal"] = channel.Get<L::TailReversal>();
    json["toneTailEnable"] = channel.Get<L::ToneTailEnable>() != 0;
    json["scanList"] = Reference<L::ScanList>(channel);
    json["encryptList"] = Reference<L::EncryptList>(channel);
    json["pttOnCode"] = Reference<L::PttOnCode>(channel);
    json["pttOffCode"] = Reference<L::PttOffCode>(channel);
    json["decodeSequence"] = Reference<L::DecodeSequence>(channel);
    return json;
}

}  // namespace

Json DumpZonesAndChannels(const CPcSoftwareDoc& document) {
    // The records are read through the same objects the editors use, on a copy of the image.
    CodeplugImage image = document.Image();
    Json zones = Json::array();
    // The zone count comes from CountZones, bounded by the model's zone count from the app state.
    const int zoneCount = CountZones(image, document.App().ZoneCount());
    for (int z = 1; z <= zoneCount; ++z) {
        const ZoneRecord zone(image, z);
        Json json;
        json["number"] = z;
        json["name"] = zone.Name();
        json["flag"] = zone.Flag();
        Json members = Json::array();
        // Each zone lists exactly ZoneLayout::kZones member entries, whatever they hold.
        for (int k = 1; k <= ZoneLayout::kZones; ++k) members.push_back(zone.Member(k));
        json["members"] = members;
        Json channels = Json::array();
        // Each zone's channel count is taken separately, so a zone with none gives an empty
        // "channels" array.
        const int channelCount = CountChannels(image, z);
        for (int k = 1; k <= channelCount; ++k)
            channels.push_back(DumpChannel(ChannelRecord(image, z, k)));
        json["channels"] = channels;
        zones.push_back(json);
    }
    return zones;
}

}  // namespace vorn::cli
