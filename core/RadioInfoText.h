#pragma once

#include <string>
#include <string_view>

namespace vorn {

// How the radio information block's fields are shown and read back from their shown form.

// "20130803070707" -> "2013-08-03 07:07:07"; the separators stay even for fewer digits, so an
// erased time shows "-- ::".
std::string FormatProgrammingTime(std::string_view digits);
// "0112" -> "V01.12"; an erased version shows "V.".
std::string FormatVersion(std::string_view digits);
// The digits of a shown text, every other character skipped ("2014-01-02 03:04:05" ->
// "20140102030405").
std::string DigitsOf(std::string_view text);

}  // namespace vorn
