#include "core/sections/settings/AlertTonesLayout.h"
#include "core/sections/settings/DisplayControlLayout.h"
#include "core/sections/settings/DtmfSystemLayout.h"
#include "core/sections/settings/EncryptionKeysLayout.h"
#include "core/sections/settings/FiveToneSystemLayout.h"
#include "core/sections/settings/OptionFeaturesLayout.h"
#include "core/sections/settings/ProgrammableKeysLayout.h"
#include "core/sections/settings/QuickTextsLayout.h"
#include "tests/core/FieldContract.h"

namespace vorn {

// A type list with commas cannot be a macro argument, so it gets a name first.
using SettingsLayouts =
    ::testing::Types<OptionFeaturesLayout, InformationTextLayout, ProgrammableKeysLayout,
                     AlertTonesLayout, DisplayControlLayout, EncryptionKeyLayout,
                     QuickTextCountLayout, QuickTextLayout, FiveToneSystemLayout, DtmfSystemLayout>;
INSTANTIATE_TYPED_TEST_SUITE_P(Settings, FieldContract, SettingsLayouts);

}  // namespace vorn
