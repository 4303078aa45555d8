#pragma once

#include <cstdint>
#include <string_view>

namespace vorn {

// Whether a contact is a group, private or all call follows from its ID and the group call start
// ID; it is shown, never stored. The values are the positions in the "ContactsType" list.
enum class CallType { Group = 0, Private = 1, All = 2 };

inline constexpr const char* kContactsTypeSection = "ContactsType";
inline constexpr const char* kGridContactsSection = "GridContacts";
inline constexpr std::string_view kAllCallId = "*******";

// A contact ID read as a number: its leading digits, so the all-call "*******" reads as 0.
std::int64_t CallIdNumber(std::string_view id);

// A contact whose ID is at or above the start ID is a group call and may join receive group lists.
bool IsGroupCallId(std::string_view id, std::int64_t groupCallStart);

CallType CallTypeOf(std::string_view id, std::int64_t groupCallStart);

}  // namespace vorn
