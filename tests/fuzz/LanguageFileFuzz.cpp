// A language file of any content: messages, menu texts, numbered texts, lists and form texts.
#include "core/LanguageTable.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    const LanguageTable table(fuzz::WriteScratchFile("fuzz.lang", data, size));
    (void)table.Message("IDS_WARN_LOAD");
    (void)table.Message("IDS_PROMPT");
    (void)table.Section("MENU", "FILE");
    (void)table.Numbered("TreeMainMenu", 0);
    (void)table.List("ChannelMode");
    (void)table.List("AlertTone");
    (void)LookUpDialogTexts(table, 100, {1900, 1901, 1902, 1903});
    return 0;
}
