/*
 * Classifies a contact ID as an all, group or private call. The exact all-call text is checked
 * first, then the ID's leading number is compared with the group call start.
 */
#include "core/sections/contact/CallType.h"

#include "core/encoding/DecimalText.h"

namespace vorn {

std::int64_t CallIdNumber(std::string_view id) {
    return ReadLeadingInteger(id);
}

bool IsGroupCallId(std::string_view id, std::int64_t groupCallStart) {
    return CallIdNumber(id) >= groupCallStart;
}

CallType CallTypeOf(std::string_view id, std::int64_t groupCallStart) {
    if (id == kAllCallId) return CallType::All;
    return IsGroupCallId(id, groupCallStart) ? CallType::Group : CallType::Private;
}

}  // namespace vorn
