#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Outcome.h"
#include "core/Settings.h"

namespace vorn {

class CPcSoftwareDoc;

// The band choice of the radio information view.
struct BandList {
    std::vector<std::string> texts;  // the "freq%d" texts offered
    int selected = -1;               // the item shown selected, -1 for none
    bool locked = false;             // the choice cannot be changed (model "RM310S")
    // The band index of list item i: i itself, or 6 for the single band of a locked list.
    int BandOf(int item) const { return locked ? kLockedBand : item; }

    static constexpr int kLockedBand = 6;
};

BandList BandListFor(const Settings& settings, std::string_view model, int foundBand);

// What choosing list item `item` asks for: nothing (same band, locked list, no item), or the
// question before the image is renewed for band `band`.
struct BandChoice {
    bool ask = false;
    int band = 0;
};
BandChoice ChooseBand(const BandList& list, int foundBand, int item);

// After the user agreed: the document is cleared and the default image of the band written.
// Every section changes.
Outcome RenewImageForBand(CPcSoftwareDoc& document, int band);

}  // namespace vorn
