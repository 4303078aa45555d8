/*
 * Builds the JSON form of a whole codeplug and prints it for the dump command. DumpCodeplug fills
 * one key per section, each from its own dump function. It adds the fixed code table itself by
 * reading the raw image. RunDump loads the named file through LoadForCommand and writes the object
 * to standard output.
 */
#include "cli/DumpCommand.h"

#include <cstdio>
#include <ostream>

#include "cli/CliMessages.h"
#include "cli/DocumentCommands.h"
#include "core/ImageMap.h"

namespace vorn::cli {
namespace {

// The 64 three-byte codes as six hexadecimal digits each.
Json DumpFixedCodeTable(const CPcSoftwareDoc& document) {
    const auto& image = document.Image();
    Json codes = Json::array();
    for (std::size_t i = 0; i < 64; ++i) {
        // Entry i starts 3 * i bytes into the table, so entry 2 covers the bytes at offsets 6, 7
        // and 8; each byte becomes two uppercase hex digits.
        const std::size_t at = image_map::kFixedCodeTable + 3 * i;
        // Seven bytes hold the six digits and the terminating null.
        char text[7];
        std::snprintf(text, sizeof text, "%02X%02X%02X", image[at], image[at + 1], image[at + 2]);
        codes.push_back(text);
    }
    return codes;
}

}  // namespace

Json DumpCodeplug(const CPcSoftwareDoc& document) {
    Json json;
    json["radioInformation"] = DumpRadioInformation(document);
    json["zones"] = DumpZonesAndChannels(document);
    json["fixedCodeTable"] = DumpFixedCodeTable(document);
    json["programmableKeys"] = DumpProgrammableKeys(document);
    json["alertTones"] = DumpAlertTones(document);
    json["optionFeatures"] = DumpOptionFeatures(document);
    json["scanLists"] = DumpScanLists(document);
    json["digitalEmergency"] = DumpDigitalEmergency(document);
    json["digitalBasicSettings"] = DumpDigitalBasicSettings(document);
    json["contacts"] = DumpContacts(document);
    json["receiveGroups"] = DumpReceiveGroups(document);
    json["encryptionKeys"] = DumpEncryptionKeys(document);
    json["analogEmergency"] = DumpAnalogEmergency(document);
    json["encodeSequences"] = DumpEncodeSequences(document);
    json["dtmfSystem"] = DumpDtmfSystem(document);
    json["fiveToneSystem"] = DumpFiveToneSystem(document);
    json["displayControl"] = DumpDisplayControl(document);
    json["quickTexts"] = DumpQuickTexts(document);
    return json;
}

int RunDump(CliContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        context.err << "usage: vorn-cli dump FILE.dat\n";
        return kExitUsage;
    }
    // Any message box the document raises is printed on the error stream, so standard output
    // carries only the JSON.
    CliMessages messages(context.err);
    CPcSoftwareDoc document(context.app, messages);
    // Once the file is loaded, the JSON is printed with a two-space indent. Non-ASCII text is left
    // as UTF-8 rather than escaped (the false argument), and invalid UTF-8 is replaced instead of
    // throwing.
    if (const int code = LoadForCommand(context, document, args[0])) return code;
    // A name that is not valid UTF-8 is printed with replacement characters rather than failing
    // the whole dump.
    context.out << DumpCodeplug(document).dump(2, ' ', false, Json::error_handler_t::replace)
                << "\n";
    return kExitOk;
}

}  // namespace vorn::cli
