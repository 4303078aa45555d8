#pragma once

#include <QIcon>

namespace vorn {

// The program's icons, drawn here rather than loaded, so that they scale cleanly.
enum class IconKind {
    // toolbar
    FileNew,
    FileOpen,
    FileSave,
    ReadRadio,
    WriteRadio,
    Help,
    Exit,
    // navigator
    Radio,
    Information,
    Settings,
    Keys,
    AlertTones,
    Options,
    FolderClosed,
    FolderOpen,
    Emergency,
    DigitalSettings,
    Contacts,
    Encryption,
    AnalogEmergency,
    Dtmf,
    FiveTone,
    Sequences,
    QuickText,
    Display,
    Zone,
    Channel,
    ScanList,
    Group,
};

QIcon PaintedIcon(IconKind kind);

// The icon of navigator node n; the folder nodes show whether they are expanded.
IconKind NodeIcon(int node, bool expanded);

}  // namespace vorn
