#pragma once

#include <string>
#include <string_view>

#include "core/CodeplugImage.h"
#include "core/Outcome.h"
#include "core/list/ListOutcome.h"

namespace vorn {

// Adding, deleting, renaming and pasting whole scan lists. The lists are the leading named
// records 1..16; channels refer to a list by its number (ChannelLayout::ScanList).

int ScanListCount(const CodeplugImage& image);
std::string ScanListNameOf(const CodeplugImage& image, int list);

// Add is offered while fewer than 16 lists exist, delete while more than one does.
bool CanAddScanList(const CodeplugImage& image);
bool CanDeleteScanList(const CodeplugImage& image);

// A new list after the last one, named "Scan %d" with the smallest unused n, with the list
// defaults and no members; the list to show next is the new one. Ignored when 16 lists exist.
ListOutcome<int> AddScanList(CodeplugImage& image);

// Lists after the deleted one move down one place and list 16 becomes zeros. Every existing
// channel that used the list gets none; those that used a later list follow it down. Refused (no
// message) for the only list or a list that does not exist.
Outcome DeleteScanList(CodeplugImage& image, int zoneLimit, int list);

// An empty name keeps the old one (refused, no message); the name of another list is refused
// with "IDS_EXIST_NAME". Names are compared as they would be stored (14 code units).
Outcome RenameScanList(CodeplugImage& image, int list, std::string_view name);

// Copies every byte of list `from` onto list `to`, then puts back the name `to` had. Refused (no
// message) onto itself or outside 1..16.
Outcome PasteScanList(CodeplugImage& image, int from, int to);

}  // namespace vorn
