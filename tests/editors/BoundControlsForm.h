/*
 * A form used only by tests, binding one control of every kind to fields of three records in the
 * document image: the channel, the option features and the digital basic settings. Each record is
 * reached through a lambda that builds a fresh RecordView over the image at a fixed offset. Bind()
 * places the controls as rows in one group, each with a label id and one of the Control ids. The
 * tests find controls by those ids and use the record offsets to work out the bytes that each
 * control must write.
 */
#pragma once

#include <QVBoxLayout>
#include <cstdint>
#include <string_view>

#include "core/ImageMap.h"
#include "core/form/RecordFields.h"
#include "core/record/Choice.h"
#include "core/record/RecordView.h"
#include "core/sections/channel/ChannelLayout.h"
#include "core/sections/digital/DigitalBasicSettingsLayout.h"
#include "core/sections/settings/OptionFeaturesLayout.h"
#include "editors/framework/FormView.h"

namespace vorn::testing {

// The channel's power list: stored 1..3 are positions 0..2; a stored 0 shows as high.
inline constexpr Choice kPowerChoice = Choice("Power").Run(1, 3).Alias(0, 3).Default(3);

// One control of every kind, bound to fields of channel 1 of zone 1, the option features and the
// digital basic settings.
class BoundControlsForm : public FormView {
public:
    // The ids run on from 101, one per control, and BindingsTest finds each control by them.
    enum Control {
        kName = 101,
        kRxFrequency,
        kRxTone,
        kPower,
        kAutoScan,
        kVoxEnable,
        kTot,
        kRadioId,
    };
    // Public so that the tests can build expected images at the same offsets the bindings use.
    static constexpr std::size_t kChannel = image_map::kChannels;
    static constexpr std::size_t kOptions = image_map::kOptionFeatures;
    static constexpr std::size_t kDigital = image_map::kDigitalBasicSettings;

    explicit BoundControlsForm(DocumentSession& session) : FormView(session, 1) {
        using C = ChannelLayout;
        using O = OptionFeaturesLayout;
        auto& image = Document().Image();
        // Each lambda captures the image by reference and makes a new RecordView on every call,
        // rather than keeping one.
        const auto channel = [&image] { return RecordView<C>(image, kChannel); };
        const auto options = [&image] { return RecordView<O>(image, kOptions); };
        const auto digital = [&image] {
            return RecordView<DigitalBasicSettingsLayout>(image, kDigital);
        };
        auto& bind = Bind();
        // Labels borrowed from the radio information form, so that every control has one.
        QFormLayout* rows = bind.Group(new QVBoxLayout(this), 1910);
        // 14 characters is what the 28-byte name holds at two bytes per character.
        bind.Text(rows, 1002, kName, TextOf<C::ChannelName>(SectionId::Channels, channel), 14);
        bind.Frequency(rows, 1000, kRxFrequency,
                       TextOf<C::RxFrequency>(SectionId::Channels, channel));
        bind.Tone(rows, 1004, kRxTone,
                  ToneOf<C::RxTone, C::RxToneCoefficientA, C::RxToneCoefficientB>(
                      SectionId::Channels, channel));
        bind.Choice(rows, 1006, kPower, NumberOf<C::Power>(SectionId::Channels, channel),
                    kPowerChoice);
        bind.Check(rows, kAutoScan, FlagOf<C::AutoScan>(SectionId::Channels, channel));
        bind.Check(rows, kVoxEnable, FlagOf<O::VoxEnable>(SectionId::OptionFeatures, options));
        // 5 is the scale of the stored value: a time-out of 45 s is stored as 9.
        bind.Number(rows, 1008, kTot, NumberOf<O::Tot>(SectionId::OptionFeatures, options, 5),
                    number_fields::kTot);
        bind.DigitalId(
            rows, 1010, kRadioId,
            TextOf<DigitalBasicSettingsLayout::RadioId>(SectionId::DigitalBasicSettings, digital),
            IdKind::Radio);
    }

    // The three sections whose fields this form binds.
    SectionSet Shows() const override {
        return {SectionId::Channels, SectionId::OptionFeatures, SectionId::DigitalBasicSettings};
    }
};

}  // namespace vorn::testing
