#pragma once

namespace vorn {

// The 19 editor views by index. Navigator node n (1..19) opens view n - 1, and the window of a
// view takes its caption from key n of the navigator's texts. The two group views open nothing.
enum class ViewId {
    RadioInfo = 0,
    RadioWideGroup,
    ProgrammableKeys,
    AlertTones,
    OptionFeatures,
    Channels,
    ScanLists,
    DigitalEmergency,
    DigitalGroup,
    DigitalBasicSettings,
    Contacts,
    ReceiveGroups,
    EncryptionKeys,
    AnalogEmergency,
    DtmfSystem,
    FiveToneSystem,
    EncodeSequences,
    QuickTexts,
    DisplayControl,
};
inline constexpr int kViewCount = 19;

constexpr int ViewIndex(ViewId view) {
    return static_cast<int>(view);
}
constexpr int NodeOfView(ViewId view) {
    return ViewIndex(view) + 1;
}
constexpr ViewId ViewOfNode(int node) {
    return static_cast<ViewId>(node - 1);
}
static_assert(NodeOfView(ViewId::DisplayControl) == kViewCount);

}  // namespace vorn
