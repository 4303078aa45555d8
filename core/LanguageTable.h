#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Text lookups in one language file (an INI file). Every lookup reads the file as it is now; a
// missing file, section or key gives an empty text. Results are valid UTF-8.
class LanguageTable {
public:
    static constexpr std::size_t kTextBuffer = 1000;  // at most 999 characters kept
    static constexpr std::size_t kListBuffer = 32;    // list items keep at most 31

    explicit LanguageTable(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& Path() const { return path_; }

    // Section "String", with "\n" and "\t" turned into a line feed and a tab.
    std::string Message(std::string_view key) const;
    // Any section, with the same replacements (menu texts).
    std::string Section(std::string_view section, std::string_view key) const;
    // Key given as a decimal number, no replacements (dialog texts, navigator texts).
    std::string Numbered(std::string_view section, int number) const;
    // Values of keys "0", "1", ... up to the first missing or empty one.
    std::vector<std::string> List(std::string_view section) const;

private:
    std::string Raw(std::string_view section, std::string_view key, std::size_t buffer) const;
    std::filesystem::path path_;
};

// Replaces every backslash-n by a line feed, then every backslash-t by a tab.
std::string ReplaceEscapes(std::string text);

// The texts a form gets from section "Resource": its caption (always set, even when empty) and,
// per control id, the text to set, or nothing when the entry is empty (the control keeps its own).
struct DialogTexts {
    std::string caption;
    std::vector<std::pair<int, std::optional<std::string>>> controls;
};
DialogTexts LookUpDialogTexts(const LanguageTable& table, int dialogId,
                              const std::vector<int>& controlIds);

}  // namespace vorn
