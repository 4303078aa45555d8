#pragma once

#include <algorithm>

#include "core/CodeplugImage.h"
#include "core/record/RecordView.h"
#include "core/sections/settings/DtmfSystemLayout.h"

namespace vorn {

class CPcSoftwareDoc;

// The DTMF system record of the working image. The four times are milliseconds, stored / 10 and
// kept within a byte; the D code (1..16, 0 none) is Get/Set<DtmfSystemLayout::DCode>.
class DtmfSystem : public RecordView<DtmfSystemLayout> {
public:
    explicit DtmfSystem(CodeplugImage& image);

    template <class F>
    int TimeMs() const {
        return static_cast<int>(Get<F>()) * 10;
    }
    template <class F>
    void SetTimeMs(int milliseconds) const {
        Set<F>(static_cast<std::uint32_t>(std::clamp(milliseconds / 10, 0, 255)));
    }

    static void WriteDefaults(CPcSoftwareDoc& document);
};

}  // namespace vorn
