/*
 * Looks up language texts in one INI file, going through IniFile on every call. Raw reads and cuts
 * a value, then makes it valid UTF-8. Message and Section also turn escapes into control
 * characters. Numbered and List build keys from numbers. LookUpDialogTexts gathers a form's
 * caption and control texts from section "Resource".
 */
#include "core/LanguageTable.h"

#include "core/IniFile.h"
#include "core/Utf8.h"

namespace vorn {

// Moving one past each replacement keeps the inserted character from being scanned again. "\n" is
// handled before "\t", so a two-character "\t" stays a tab.
std::string ReplaceEscapes(std::string text) {
    for (const auto& [from, to] : {std::pair{"\\n", "\n"}, std::pair{"\\t", "\t"}}) {
        for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos;) {
            text.replace(pos, 2, to);
            pos += 1;
        }
    }
    return text;
}

std::string LanguageTable::Raw(std::string_view section, std::string_view key,
                               std::size_t buffer) const {
    // The text is cut to the buffer's size first and sanitized afterwards.
    return SanitizeUtf8(IniFile(path_).ReadText(section, key, "", buffer));
}

std::string LanguageTable::Message(std::string_view key) const {
    return Section("String", key);
}

std::string LanguageTable::Section(std::string_view section, std::string_view key) const {
    return ReplaceEscapes(Raw(section, key, kTextBuffer));
}

std::string LanguageTable::Numbered(std::string_view section, int number) const {
    return Raw(section, std::to_string(number), kTextBuffer);
}

std::vector<std::string> LanguageTable::List(std::string_view section) const {
    std::vector<std::string> items;
    for (int i = 0;; ++i) {
        // Keys start at "0". The first missing or empty item ends the list, so later keys after a
        // gap are never read.
        auto item = Raw(section, std::to_string(i), kListBuffer);
        if (item.empty()) break;
        items.push_back(std::move(item));
    }
    return items;
}

DialogTexts LookUpDialogTexts(const LanguageTable& table, int dialogId,
                              const std::vector<int>& controlIds) {
    // The caption is always assigned, even when empty; controls with empty entries get nullopt.
    DialogTexts texts{table.Numbered("Resource", dialogId), {}};
    for (int id : controlIds) {
        auto text = table.Numbered("Resource", id);
        texts.controls.emplace_back(
            id, text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)));
    }
    return texts;
}

}  // namespace vorn
