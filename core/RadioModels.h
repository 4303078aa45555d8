#pragma once

#include <string_view>

namespace vorn {

// What a radio model changes in the program: one row per model that differs from the plain
// RM310. The menus, the navigator, the forms and the zone limit all read this table.
struct RadioModel {
    std::string_view name;
    int zoneCount = 2;                           // zones the channel area offers
    bool quickTextAndDisplayNodes = false;       // navigator nodes 18 and 19
    bool quickTextAndDisplayInEditMenu = false;  // Edit-menu commands for the same two views
    bool bandLocked = false;                     // the band list holds the fixed band only
    bool sideKey3 = false;                       // the programmable keys offer side key 3
    bool announceLanguage = true;                // the alert tones offer the announcement language
};

inline constexpr RadioModel kPlainModel{"RM310"};
inline constexpr RadioModel kRadioModels[] = {
    kPlainModel,
    {.name = "RM310S", .bandLocked = true},
    {.name = "RM330", .quickTextAndDisplayInEditMenu = true, .sideKey3 = true},
    {.name = "RM350",
     .zoneCount = 16,
     .quickTextAndDisplayNodes = true,
     .quickTextAndDisplayInEditMenu = true,
     .announceLanguage = false},
    {.name = "RM430", .zoneCount = 16, .quickTextAndDisplayNodes = true},
};

// The row of a model name; a model the table does not list behaves as the plain RM310.
constexpr const RadioModel& ModelTraits(std::string_view model) {
    for (const RadioModel& row : kRadioModels) {
        if (row.name == model) return row;
    }
    return kPlainModel;
}

}  // namespace vorn
