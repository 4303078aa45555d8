/*
 * Checks the record layout machinery. A layout names its size, its fields and its reserved bytes,
 * and CoversRecordExactly requires each byte to be declared exactly once. RecordView reads and
 * writes a record inside the image, ConstRecordView only reads, and RecordArray computes the
 * address of each numbered record. Addresses outside the image and record numbers outside the
 * array throw std::out_of_range.
 */
#include "core/record/RecordView.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/record/Field.h"
#include "core/record/RecordArray.h"

namespace vorn {
namespace {

// Level covers byte 0, Name covers bytes 1 and 2, and the reserve covers byte 3, so each of the
// four bytes is declared once.
struct SmallLayout {
    static constexpr std::size_t kSize = 4;
    using Level = Field<0x00, 1>;
    using Name = Field<0x01, 2>;
    using Fields = FieldList<Level, Name>;
    using Reserves = FieldList<Reserved<0x03, 1>>;
};
VORN_CHECK_LAYOUT(SmallLayout);

// A byte nobody declared, and a reserve that overlaps a field: both fail the coverage check.
struct GapLayout {
    static constexpr std::size_t kSize = 4;
    using Fields = SmallLayout::Fields;
    using Reserves = FieldList<>;
};
struct OverlapLayout {
    static constexpr std::size_t kSize = 4;
    using Fields = SmallLayout::Fields;
    using Reserves = FieldList<Reserved<0x02, 2>>;
};
static_assert(CoversRecordExactly<SmallLayout>());
static_assert(!CoversRecordExactly<GapLayout>());
static_assert(!CoversRecordExactly<OverlapLayout>());

// True when Set compiles on the view type. A const RecordView may still write, but a
// ConstRecordView may not.
template <class View>
concept CanWrite = requires(View view) {
    view.template Set<SmallLayout::Level>(1u);
};
static_assert(CanWrite<RecordView<SmallLayout>>);
static_assert(CanWrite<const RecordView<SmallLayout>>);
static_assert(!CanWrite<ConstRecordView<SmallLayout>>);

using Records = RecordArray<0x100, 3, SmallLayout::kSize>;
// Record n lies at 0x100 + (n - 1) * 4, so record 3 starts at 0x108 and the three records end at
// 0x10C.
static_assert(Records::Address(1) == 0x100 && Records::Address(3) == 0x108);
static_assert(Records::kEnd == 0x10C);

TEST(RecordView, AConstViewReadsWhatTheWritableOneWrote) {
    CodeplugImage image{};
    const RecordView<SmallLayout> writable(image, 0x20);
    writable.Set<SmallLayout::Level>(7);
    const CodeplugImage& constImage = image;
    const ConstRecordView<SmallLayout> view(constImage, 0x20);
    EXPECT_EQ(view.Get<SmallLayout::Level>(), 7u);
    // A writable view converts to a read-only view over the same bytes.
    const ConstRecordView<SmallLayout> converted = writable;
    EXPECT_EQ(converted.Get<SmallLayout::Level>(), 7u);
}

TEST(RecordView, AddressesOutsideTheImageOrTheSectionThrowInEveryBuild) {
    CodeplugImage image{};
    // Four bytes starting at kImageSize - 3 would reach one byte past the image, while four bytes
    // at kImageSize - 4 end exactly at its end.
    EXPECT_THROW(RecordView<SmallLayout>(image, kImageSize - 3), std::out_of_range);
    EXPECT_THROW(RecordView<SmallLayout>(image, kImageSize + 8), std::out_of_range);
    EXPECT_NO_THROW(RecordView<SmallLayout>(image, kImageSize - 4));
    // Only record numbers 1 to 3 exist, so 0, 4 and -1 all throw.
    for (int number : {0, 4, -1}) EXPECT_THROW(Records::Address(number), std::out_of_range);
}

}  // namespace
}  // namespace vorn
