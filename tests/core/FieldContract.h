/*
 * Provides a typed test suite that a record's test instantiates with its layout. The one test
 * walks each field that the layout's Fields list yields. For each field it fills a record with
 * random bytes, writes the field and compares every other bit with a saved copy.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "core/record/Field.h"

// The contract every declared field of every record keeps: writing it changes only its own bits,
// and reading back what was written gives the same value. A record's test file instantiates it:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Channel, FieldContract, ::testing::Types<ChannelLayout>);
template <class Layout>
class FieldContract : public ::testing::Test {};
TYPED_TEST_SUITE_P(FieldContract);

TYPED_TEST_P(FieldContract, WritingAFieldTouchesOnlyItsBitsAndReadsBack) {
    using Layout = TypeParam;
    // A fixed seed gives the same records and values on every run, so a failing field and bit can
    // be reproduced.
    std::mt19937 random(0x5EED);
    Layout::Fields::ForEach([&]<class F>() {
        for (int round = 0; round < 8; ++round) {
            std::array<std::uint8_t, Layout::kSize> record{};
            for (auto& byte : record) byte = static_cast<std::uint8_t>(random());
            const auto before = record;
            if constexpr (F::kIsNumber) {
                // Masking keeps the value within the field's width. The field's old bits in the
                // record are random too, so Set must clear them for Get to return the value.
                const std::uint32_t value = static_cast<std::uint32_t>(random()) & F::kMask;
                F::Set(record.data(), value);
                EXPECT_EQ(F::Get(record.data()), value)
                    << "field at offset " << F::kOffset << " bit " << F::kBit;
            } else {
                auto bytes = F::Bytes(record.data());
                for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
            }
            for (std::size_t bit = 0; bit < Layout::kSize * 8; ++bit) {
                // Bits are numbered byte by byte, least significant first, so record bit 13 is bit
                // 5 of byte 1. kFirstBit and kEndBit must use this numbering, with kEndBit one
                // past the field's last bit.
                if (bit >= F::kFirstBit && bit < F::kEndBit) continue;
                const bool was = (before[bit / 8] >> (bit % 8)) & 1;
                const bool now = (record[bit / 8] >> (bit % 8)) & 1;
                ASSERT_EQ(was, now) << "field at offset " << F::kOffset << " bit " << F::kBit
                                    << " changed record bit " << bit;
            }
        }
    });
}

REGISTER_TYPED_TEST_SUITE_P(FieldContract, WritingAFieldTouchesOnlyItsBitsAndReadsBack);
