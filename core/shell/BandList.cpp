/*
 * Builds the band list of the radio information view from the settings' band texts and decides
 * whether picking an item must ask before renewing. Once the user agrees, RenewImageForBand clears
 * the document and sets it to the chosen band.
 */
#include "core/shell/BandList.h"

#include "core/PcSoftwareDoc.h"
#include "core/RadioModels.h"

namespace vorn {

BandList BandListFor(const Settings& settings, std::string_view model, int foundBand) {
    BandList list;
    if (ModelTraits(model).bandLocked) {
        list.locked = true;
        if (auto text = settings.BandText(BandList::kLockedBand); !text.empty()) {
            list.texts.push_back(std::move(text));
            list.selected = 0;
        }
        return list;
    }
    for (int i = 0; i < Settings::kBandCount; ++i) {
        auto text = settings.BandText(i);
        // Texts stop at the first empty one, so a gap in the settings hides every later band.
        if (text.empty()) break;
        list.texts.push_back(std::move(text));
    }
    const int count = static_cast<int>(list.texts.size());
    list.selected = foundBand >= 0 && foundBand < count ? foundBand : -1;
    return list;
}

BandChoice ChooseBand(const BandList& list, int foundBand, int item) {
    const int count = static_cast<int>(list.texts.size());
    // Picking the band already found asks nothing, and a locked list never asks.
    if (list.locked || item < 0 || item >= count || item == foundBand) return {};
    return {true, list.BandOf(item)};
}

Outcome RenewImageForBand(CPcSoftwareDoc& document, int band) {
    document.DeleteContents();
    document.SetBand(band);
    return Outcome::Done(SectionSet::All());
}

}  // namespace vorn
