/*
 * Checks the JSON that the dump functions give for the scan list, the two emergency sections and
 * the encode sequences of a freshly created document. Each test compares the exact serialised
 * text, so key order, number formatting and nulls are all pinned.
 */
#include <gtest/gtest.h>

#include "cli/dump/SectionDumps.h"
#include "tests/core/TestDocument.h"

namespace vorn::test {
namespace {

class ScanSectionsDumpTest : public DocumentFixture {};

// A new document holds one scan list. Its two priority channels, its designated channel and its
// only member all point at zone 1, channel 1. The dwell times are strings with two decimals and
// the scan-back times are strings with one decimal.
TEST_F(ScanSectionsDumpTest, NewDocumentScanLists) {
    const auto lists = cli::DumpScanLists(Document());
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].dump(),
              R"({"number":1,"name":"Scan 1","priorityType1":0,)"
              R"("priorityChannel1":{"zone":1,"channel":1},"priorityType2":0,)"
              R"("priorityChannel2":{"zone":1,"channel":1},"revertChannel":0,)"
              R"("designatedChannel":{"zone":1,"channel":1},"rxDwellTime":"3.00",)"
              R"("txDwellTime":"3.00","scanBackTimeA":"2.0","scanBackTimeB":"2.0",)"
              R"("talkback":false,"includeCurrentChannel":false,"nuisanceDelete":true,)"
              R"("nuisanceReset":true,"scanIndicator":false,"members":[{"zone":1,"channel":1}]})");
}

// The digital section gives a revert zone but a null revert channel. The analog section gives null
// for both, so the two sections disagree on how they show an unset revert.
TEST_F(ScanSectionsDumpTest, NewDocumentEmergencies) {
    EXPECT_EQ(cli::DumpDigitalEmergency(Document()).dump(),
              R"({"emergencyType":3,"emergencyMode":0,"revertEnabled":false,"revertZone":1,)"
              R"("revertChannel":null,"alarmCycleCount":1,"txCycleTime":10,"rxCycleTime":10,)"
              R"("emergencyId":"1000001"})");
    EXPECT_EQ(cli::DumpAnalogEmergency(Document()).dump(),
              R"({"cycleMode":3,"secretAlarm":false,"revertEnabled":false,)"
              R"("alarmToneWhileTransmitting":false,"encodeSequenceSent":false,)"
              R"("alarmCycleCount":1,"txCycleTime":10,"rxCycleTime":10,"revertZone":null,)"
              R"("revertChannel":null,"alarmToneTimeMs":1000,"encodeSequence":1})");
}

// All 16 sequences are dumped and numbered from 1, so index 15 carries number 16.
TEST_F(ScanSectionsDumpTest, NewDocumentEncodeSequences) {
    const auto sequences = cli::DumpEncodeSequences(Document());
    ASSERT_EQ(sequences.size(), 16u);
    EXPECT_EQ(sequences[15].dump(), R"({"number":16,"type":0,"code":"12345"})");
}

}  // namespace
}  // namespace vorn::test
