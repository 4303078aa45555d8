/*
 * Checks the codeplug protocol helpers without a radio: which block addresses a read and a write
 * visit, the progress percentage for each block, the byte layout of request, block and set-model
 * frames, when a block reply is accepted, how version and model-name bytes become text, and the
 * table that ModelCheckStatus follows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "link/CodeplugProtocol.h"
#include "link/ModelCheck.h"
#include "link/TransferJob.h"

namespace vorn {
namespace {

namespace protocol = codeplug_protocol;
namespace status = transfer_status;

TEST(CodeplugProtocolTest, ReadCoversSixtyFourKibInOrder) {
    const auto addresses = protocol::ReadBlockAddresses();
    // 1024 blocks of 0x40 bytes cover 0x10000 bytes, so the last block starts at 0x10000 - 0x40 =
    // 0xFFC0.
    ASSERT_EQ(addresses.size(), 1024u);
    EXPECT_EQ(addresses.front(), 0x0000u);
    EXPECT_EQ(addresses.back(), 0xFFC0u);
    EXPECT_TRUE(std::is_sorted(addresses.begin(), addresses.end()));
}

TEST(CodeplugProtocolTest, WriteSkipsTheCalibrationBlockAndStopsAt843F) {
    const auto addresses = protocol::WriteBlockAddresses();
    // 0x0000 to 0x8400 in 0x40 steps is 0x8440 / 0x40 = 529 blocks; leaving out the six listed
    // below gives 523.
    ASSERT_EQ(addresses.size(), 523u);
    EXPECT_EQ(addresses.back(), 0x8400u);
    for (const std::uint32_t skipped : {0x0100u, 0x0140u, 0x0180u, 0x01C0u, 0x0200u, 0x0240u}) {
        EXPECT_EQ(std::count(addresses.begin(), addresses.end(), skipped), 0) << skipped;
    }
    // The list runs 0x0000, 0x0040, 0x0080, 0x00C0 and then jumps to 0x0280, past the six skipped
    // blocks.
    EXPECT_EQ(addresses[3], 0x00C0u);
    EXPECT_EQ(addresses[4], 0x0280u);
}

TEST(CodeplugProtocolTest, ProgressReachesExactlyOneHundredOnTheLastBlock) {
    EXPECT_EQ(protocol::ReadProgress(0x0000), 0);
    // The second-to-last block still shows 99, so 100 appears only once the last block (0xFFC0 for
    // a read, 0x8400 for a write) is done.
    EXPECT_EQ(protocol::ReadProgress(0xFF80), 99);
    EXPECT_EQ(protocol::ReadProgress(0xFFC0), 100);
    EXPECT_EQ(protocol::WriteProgress(0x0000), 0);
    EXPECT_EQ(protocol::WriteProgress(0x83C0), 99);
    EXPECT_EQ(protocol::WriteProgress(0x8400), 100);
}

TEST(CodeplugProtocolTest, FramesCarryTheAddressHighByteFirst) {
    EXPECT_EQ(protocol::MakeReadRequest(0x8440), (protocol::ReadRequest{0x52, 0x84, 0x40, 0x40}));

    CodeplugImage image;
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i);
    const auto block = protocol::MakeWriteBlock(image, 0x1240);
    EXPECT_EQ(block[0], 0x57);
    EXPECT_EQ(block[1], 0x12);
    EXPECT_EQ(block[2], 0x40);
    EXPECT_EQ(block[3], 0x40);
    // Bytes 4 to 67 are the 64 image bytes at the block's address; here image byte 0x1280 would be
    // 0x80, so block[68] being 0 shows the payload stops after 64 bytes.
    EXPECT_TRUE(std::equal(block.begin() + 4, block.begin() + 68, image.begin() + 0x1240));
    EXPECT_EQ(block[68], 0x00);

    const auto model = protocol::MakeSetModelFrame(image);
    EXPECT_EQ(model[0], 0x53);
    // In the same way model[9] is 0 although image[8] is 8: only the first eight image bytes are
    // sent.
    EXPECT_TRUE(std::equal(model.begin() + 1, model.begin() + 9, image.begin()));
    EXPECT_EQ(model[9], 0x00);
}

TEST(CodeplugProtocolTest, ABlockReplyMustNameTheAddressAskedFor) {
    protocol::BlockFrame reply{};
    reply[0] = 'W';
    reply[1] = 0x80;
    reply[2] = 0x40;
    // A reply is accepted only with 'W' first and the same two address bytes; 'R' fails even with
    // the right address.
    EXPECT_TRUE(protocol::BlockReplyMatches(reply, 0x8040));
    EXPECT_FALSE(protocol::BlockReplyMatches(reply, 0x8000));
    reply[0] = 'R';
    EXPECT_FALSE(protocol::BlockReplyMatches(reply, 0x8040));
}

TEST(CodeplugProtocolTest, VersionReplyGivesCleanTexts) {
    // Bytes 0 to 5 hold the MCU version, bytes 6 to 11 the data version, and the ten bytes
    // appended below the cid.
    std::vector<std::uint8_t> reply{'V', '0', '1', '.', '2', '3', 'D', '0', 0x01, '.', 0x00, '5'};
    for (std::uint8_t i = 0; i < 10; ++i) reply.push_back(static_cast<std::uint8_t>(0xF0 + i));
    const auto identity = protocol::ParseVersionReply(reply);
    EXPECT_EQ(identity.mcuVersion, "V01.23");
    EXPECT_EQ(identity.dataVersion, "D0?.");  // a control byte shows as '?', a NUL ends the text
    // Each cid byte becomes two lowercase hex digits, so ten bytes make twenty characters.
    EXPECT_EQ(identity.cid, "f0f1f2f3f4f5f6f7f8f9");
}

TEST(CodeplugProtocolTest, ModelNameStopsAtTheFirstErasedByte) {
    const std::vector<std::uint8_t> name{'R', 'M', '3', '1', '0', 0xFF, 'X', 'Y'};
    // The bytes after the first 0xFF are ignored, and a name that is all 0xFF gives an empty text.
    EXPECT_EQ(protocol::ModelNameText(name), "RM310");
    EXPECT_EQ(protocol::ModelNameText(std::vector<std::uint8_t>(8, 0xFF)), "");
}

TEST(ModelCheckTest, DecidesByDirectionAndBasic) {
    const std::vector<std::uint8_t> rm310{'R', 'M', '3', '1', '0', 0xFF, 0xFF, 0xFF};
    const std::vector<std::uint8_t> rm350{'R', 'M', '3', '5', '0', 0xFF, 0xFF, 0xFF};
    struct Case {
        int direction;
        int basic;
        const std::vector<std::uint8_t>& radio;
        int expected;
    };
    // Where the names match the result is 0 in every case; with a different model, basic 1 lets a
    // read through and makes a write kModelMayOverwrite, basic 0 refuses a read, and basic 7
    // refuses a write.
    for (const Case& c :
         {Case{kDirectionRead, 1, rm350, 0}, Case{kDirectionRead, 0, rm350, status::kModelRefused},
          Case{kDirectionRead, 0, rm310, 0},
          Case{kDirectionWrite, 1, rm350, status::kModelMayOverwrite},
          Case{kDirectionWrite, 1, rm310, 0},
          Case{kDirectionWrite, 7, rm350, status::kModelRefused},
          Case{kDirectionWrite, 0, rm310, 0}}) {
        EXPECT_EQ(ModelCheckStatus(c.direction, c.basic, c.radio, rm310), c.expected)
            << "direction " << c.direction << " basic " << c.basic;
    }
}

}  // namespace
}  // namespace vorn
