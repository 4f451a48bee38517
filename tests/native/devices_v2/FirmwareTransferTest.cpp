// The firmware transfer against a scripted receiver on the direct link.
#include "V2TestRig.h"

#include "Communication/V2/V2Messages.h"
#include "Communication/V2/blob_transfer/blob_transfer.h"

#include <gtest/gtest.h>

#include <set>

namespace tambrix::test {
namespace {

// Answers the transfer as a relay would: accepts the header, collects data packets (losing the listed ones
// once), acknowledges each burst when the host falls silent, and confirms.
class ScriptedReceiver
{
public:
    explicit ScriptedReceiver(V2TestRig& rig) : rig(rig) {}

    bool answersHeader = true;
    // Goes out as the third byte of the header's answer. Zero lets the data packets start, while
    // the other values tested end the transfer before any data.
    uint8_t accept = 0;
    uint8_t confirmCode = 0;
    bool acknowledgesFromZero = false; // else from the first missing packet
    // A sequence is struck off when its packet is dropped, so the same packet gets through when it
    // is sent again.
    std::set<uint32_t> loseOnce;

    std::vector<Bytes> headers, confirmRequests;
    std::vector<uint32_t> sequences;
    // The third byte of each data packet, which counts down the packets left in the burst: a burst
    // of three carries 2, 1, 0.
    std::vector<uint8_t> toFollow;
    std::vector<size_t> dataLengths;
    std::set<uint32_t> received;

    // Has to run once after every transfer period. It handles the payloads added since the last
    // call, and takes a period without data after a burst as the sign that the host is waiting for
    // an acknowledgement.
    void afterPeriod()
    {
        // This is a copy, so whatever the host sends in reply to an answer given in the loop is
        // picked up by the next call.
        const auto payloads = rig.directPayloads();
        bool newData = false;
        for (; seen < payloads.size(); ++seen)
        {
            const auto& p = payloads[seen];
            ASSERT_GE(p.size(), 3u);
            ASSERT_EQ(p[0], 0xF4);
            if (p[1] == 0x10)
            {
                headers.push_back(p);
                if (answersHeader)
                    rig.receive({ 0xF5, 0x18, accept });
            }
            else if (p[1] == 0x20)
            {
                const uint32_t sequence = v2::readBigEndian24(p.data() + 3);
                // Lost packets are noted here as well. This list shows what the host sent, whereas
                // `received` holds what the receiver admits to having.
                sequences.push_back(sequence);
                toFollow.push_back(p[2]);
                // Six bytes of framing precede the data: two for the message, one for the packets
                // to follow and three for the sequence.
                dataLengths.push_back(p.size() - 6);
                newData = true;
                inBurst = true;
                if (loseOnce.erase(sequence) == 0)
                    received.insert(sequence);
            }
            else if (p[1] == 0x30)
            {
                confirmRequests.push_back(p);
                // A request whose third byte is zero gets no answer. The host sends one of these
                // last, after its first request has been confirmed.
                if (p[2] != 0)
                    rig.receive({ 0xF5, 0x38, confirmCode });
            }
        }
        if (inBurst && !newData)
        {
            inBurst = false;
            acknowledge();
        }
    }

    // Leaves what was sent before to someone else.
    void ignoreEarlier() { seen = rig.directPayloads().size(); }

    // Builds a 37-byte answer: two bytes of message, three of base and 32 of bitmap. Bit i, lowest
    // first, stands for packet base + i. With packets 0 to 9 sent, 3 lost and base 0, the bitmap
    // starts 0xF7, 0x03.
    void acknowledge()
    {
        uint32_t base = 0;
        // Starting from the first gap tells the host that everything below the base has arrived,
        // and leaves bit 0 clear.
        if (!acknowledgesFromZero)
            while (received.count(base) != 0)
                ++base;
        Bytes answer { 0xF5, 0x28 };
        v2::appendBigEndian(answer, base, 3);
        Bytes bitmap(32, 0);
        for (uint32_t bit = 0; bit < 256; ++bit)
            if (received.count(base + bit) != 0)
                bitmap[bit / 8] = static_cast<uint8_t>(bitmap[bit / 8] | (1u << (bit % 8)));
        answer.insert(answer.end(), bitmap.begin(), bitmap.end());
        rig.receive(answer);
    }

private:
    V2TestRig& rig;
    size_t seen = 0;
    bool inBurst = false;
};

class FirmwareTransferTest : public ::testing::Test
{
protected:
    void SetUp() override { rig.completeHandshake(); }

    Bytes image(size_t size)
    {
        Bytes bytes(size);
        // Since 7 is odd, the values do not repeat within 256 bytes, so data cut from a wrong
        // nearby offset fails the comparison.
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + 3);
        return bytes;
    }

    // Runs 15 ms periods until the transfer reports its end, at most `limit` of them.
    int runTransfer(int limit = 5000)
    {
        // The host moves first and the receiver then reacts to what it sent. The limit keeps a
        // transfer that never ends from hanging the test, and the count returned lets a test check
        // how long the watchdog took.
        int periods = 0;
        while (periods < limit && rig.clock.transferTimerRunning())
        {
            rig.handler().runTransferPeriod();
            receiver.afterPeriod();
            ++periods;
        }
        return periods;
    }

    // Must be declared before the receiver, which is built with a reference to it.
    V2TestRig rig;
    ScriptedReceiver receiver { rig };
};

TEST(BlobCrcTest, CcittFalseOverTheImageAfterItsFirstEightBytes)
{
    // The digits 1 to 9 are the customary check input for this CRC, with 0x29B1 as the known
    // result for a start value of 0xFFFF.
    const Bytes check { '1', '2', '3', '4', '5', '6', '7', '8', '9' };
    EXPECT_EQ(blob_calc_crc(0xFFFF, check.data(), 9), 0x29B1);
    // Eight arbitrary bytes in front leave the result unchanged, which shows that they are
    // skipped.
    Bytes withHeader { 0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3, 4 };
    withHeader.insert(withHeader.end(), check.begin(), check.end());
    EXPECT_EQ(blob_image_crc(withHeader.data(), static_cast<uint32_t>(withHeader.size())), 0x29B1);
    // With nothing left after the first eight bytes the start value comes back. A length of 3 must
    // give the same, so the length less eight may not wrap round.
    EXPECT_EQ(blob_image_crc(withHeader.data(), 8), 0xFFFF);
    EXPECT_EQ(blob_image_crc(withHeader.data(), 3), 0xFFFF);
}

TEST(ContentTypeTest, TypesTwoToSixMoveUpOneOthersBecomeOne)
{
    const std::pair<int32_t, uint8_t> cases[] = { { 0, 1 }, { 1, 1 }, { 2, 3 }, { 3, 4 }, { 6, 7 }, { 7, 1 }, { -1, 1 } };
    for (const auto& [type, content] : cases)
        EXPECT_EQ(V2Handler::contentTypeFor(type), content) << type;
}

TEST_F(FirmwareTransferTest, HeaderCarriesTypeCrcTransferIdSizeAndVersion)
{
    auto bytes = image(100);
    rig.handler().startFOTA(bytes.data(), 100, 3, 0x01020304);
    EXPECT_EQ(rig.clock.timerPeriodMs, 15);
    rig.handler().runTransferPeriod();
    const auto sent = rig.directPayloads();
    ASSERT_EQ(sent.size(), 1u);
    const uint16_t crc = blob_image_crc(bytes.data(), 100);
    // The type 3 given above appears as content type 4. The numbers after it are big-endian: two
    // bytes of CRC, then four each for the transfer id, the size and the version.
    EXPECT_EQ(sent[0], (Bytes { 0xF4, 0x10, 4, static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc), 0x11, 0x22,
                                0x33, 0x44, 0, 0, 0, 100, 1, 2, 3, 4 }));
}

TEST_F(FirmwareTransferTest, HundredBytesInOneBurstOfThree)
{
    auto bytes = image(100);
    rig.handler().startFOTA(bytes.data(), 100, 0, 1);
    runTransfer();
    EXPECT_EQ(receiver.sequences, (std::vector<uint32_t> { 0, 1, 2 }));
    EXPECT_EQ(receiver.toFollow, (std::vector<uint8_t> { 2, 1, 0 }));
    // A data packet holds up to 37 image bytes, so 100 bytes split into 37, 37 and 26.
    EXPECT_EQ(receiver.dataLengths, (std::vector<size_t> { 37, 37, 26 }));
    Bytes second { 0xF4, 0x20, 1, 0, 0, 1 };
    second.insert(second.end(), bytes.begin() + 37, bytes.begin() + 74);
    // Index 2 is the second data packet, because the header is payload 0 and the first data packet
    // payload 1.
    EXPECT_EQ(rig.directPayloads()[2], second);
    EXPECT_EQ(receiver.confirmRequests, (std::vector<Bytes> { { 0xF4, 0x30, 0x01 }, { 0xF4, 0x30, 0x00 } }));
    // The end is announced before the result, so a listener must not take the end for the last
    // event of a transfer.
    EXPECT_EQ(rig.listener.events,
              (std::vector<std::string> { "handshakeDone", "deviceInformation 0", "fotaStarted", "progress 100",
                                          "fotaEnded", "result 0" }));
}

TEST_F(FirmwareTransferTest, LostPacketIsSentAgainFromTheBitmap)
{
    auto bytes = image(370);
    receiver.loseOnce = { 3 };
    // With base 0 the host can learn of the gap from the bitmap alone: bit 3 is clear among ten
    // packets.
    receiver.acknowledgesFromZero = true;
    rig.handler().startFOTA(bytes.data(), 370, 0, 1);
    runTransfer();
    EXPECT_EQ(receiver.sequences, (std::vector<uint32_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3 }));
    EXPECT_EQ(receiver.toFollow.back(), 9); // the burst ends at packet 10, which lies past the image
    // Progress follows the acknowledged base and not the number of packets that arrived. Nine of
    // ten are there, yet base 0 gives 0.
    EXPECT_EQ(rig.listener.progress, (std::vector<int> { 0, 100 }));
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 0 }));
}

TEST_F(FirmwareTransferTest, ThreeThousandBytesInBurstsOfSixtyThreeAndNineteen)
{
    auto bytes = image(3000);
    rig.handler().startFOTA(bytes.data(), 3000, 0, 1);
    runTransfer();
    // 3000 bytes need 82 packets: 81 full ones carry 2997 and the last carries 3. They go out as
    // 63 and then 19.
    ASSERT_EQ(receiver.sequences.size(), 82u);
    for (uint32_t i = 0; i < 82; ++i)
        EXPECT_EQ(receiver.sequences[i], i);
    EXPECT_EQ(receiver.toFollow[0], 62);
    EXPECT_EQ(receiver.toFollow[62], 0);
    EXPECT_EQ(receiver.toFollow[63], 18);
    EXPECT_EQ(receiver.dataLengths.back(), 3000u - 81u * 37u);
    // After the first burst 63 · 37 = 2331 bytes are acknowledged, 77.7 percent, which is cut to
    // 77.
    EXPECT_EQ(rig.listener.progress, (std::vector<int> { 77, 100 }));
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 0 }));
    EXPECT_FALSE(rig.clock.transferTimerRunning());
}

TEST_F(FirmwareTransferTest, MissingPacketLeadsTheNextBurst)
{
    auto bytes = image(3000);
    receiver.loseOnce = { 5 };
    rig.handler().startFOTA(bytes.data(), 3000, 0, 1);
    runTransfer();
    ASSERT_GE(receiver.sequences.size(), 65u);
    // Indices 0 to 62 are the first burst. The next begins with the gap at 5, passes over 6 to 62,
    // which the bitmap marks as received, and goes on with 63.
    EXPECT_EQ(receiver.sequences[63], 5u);
    EXPECT_EQ(receiver.sequences[64], 63u);
    EXPECT_EQ(rig.listener.progress, (std::vector<int> { 6, 100 })); // 5 · 37 of 3000
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 0 }));
}

TEST_F(FirmwareTransferTest, SilentReceiverEndsByTheWatchdog)
{
    auto bytes = image(100);
    receiver.answersHeader = false;
    rig.handler().startFOTA(bytes.data(), 100, 0, 1);
    const int periods = runTransfer();
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 5 }));
    EXPECT_EQ(receiver.headers.size(), 19u); // one per tick but the last
    // That makes 1159 periods, about 17.4 seconds at 15 ms each, well inside the limit of 5000.
    EXPECT_EQ(periods, 19 * 61); // the first tick at once, then one forced tick every 61 periods
    EXPECT_TRUE(receiver.sequences.empty());
    EXPECT_EQ(rig.listener.events.back(), "result 5");
}

TEST(FirmwareTransferWithoutLinkTest, MessagesGoNowhereAndTheWatchdogEndsIt)
{
    // False builds the rig without the direct link. The transfer does not fail at the start but
    // runs into the same result 5 as with a silent receiver.
    V2TestRig rig(false);
    rig.completeHandshake();
    Bytes bytes(100, 1);
    rig.handler().startFOTA(bytes.data(), 100, 0, 1);
    for (int i = 0; i < 2000 && rig.clock.transferTimerRunning(); ++i)
        rig.handler().runTransferPeriod();
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 5 }));
}

TEST_F(FirmwareTransferTest, HeaderAnswersAlreadyPresentAndDeclined)
{
    auto bytes = image(100);
    for (const auto& [accept, result] : { std::pair<uint8_t, int> { 1, 1 }, { 2, 2 }, { 3, 2 }, { 7, 2 } })
    {
        SCOPED_TRACE(static_cast<int>(accept));
        // Each case needs its own rig, because results pile up in the listener and a finished
        // transfer would colour the next case.
        V2TestRig local;
        local.completeHandshake();
        ScriptedReceiver answering(local);
        answering.accept = accept;
        local.handler().startFOTA(bytes.data(), 100, 0, 1);
        for (int i = 0; i < 100 && local.clock.transferTimerRunning(); ++i)
        {
            local.handler().runTransferPeriod();
            answering.afterPeriod();
        }
        EXPECT_EQ(local.listener.results, (std::vector<int> { result }));
        EXPECT_TRUE(answering.sequences.empty());
    }
}

TEST_F(FirmwareTransferTest, TwoStageContentReportsHalfForTheImageThenTheStages)
{
    auto bytes = image(740); // 20 packets
    // The first acknowledgement has base 10 of 20 packets. That is 50 percent of the image and, as
    // the image counts for half, 25 overall.
    receiver.loseOnce = { 10 };
    rig.handler().startFOTA(bytes.data(), 740, 2, 1); // content type 3
    runTransfer();
    EXPECT_EQ(rig.listener.progress, (std::vector<int> { 25, 50 }));
    EXPECT_TRUE(rig.listener.results.empty()); // the transfer's own success is not the end

    // The third byte is the stage and the fourth its percentage, or with the top bit set its end
    // and a code. Stage 1 at 100 gives 65. Stage 2 at 50 gives 82, which fits 65 + 35 / 2 = 82.5
    // cut down.
    rig.receive({ 0xF5, 0x40, 1, 100 });
    rig.receive({ 0xF5, 0x40, 1, 0x80 });
    rig.receive({ 0xF5, 0x40, 2, 50 });
    rig.receive({ 0xF5, 0x40, 2, 0x80 });
    EXPECT_EQ(rig.listener.progress, (std::vector<int> { 25, 50, 65, 82 }));
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 0 }));
    // A non-zero code is reported from stage 1 too, and even after success was reported, while the
    // clean end of stage 1 above gave no result.
    rig.receive({ 0xF5, 0x40, 1, 0x83 });
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 0, 3 }));
}

TEST_F(FirmwareTransferTest, ConfirmationCodeIsReportedAtOnceAndTheTransferStillFinishes)
{
    auto bytes = image(100);
    receiver.confirmCode = 3;
    rig.handler().startFOTA(bytes.data(), 100, 0, 1);
    runTransfer();
    // One transfer can give two results: the confirmation code as it arrives, then the transfer's
    // own 0.
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 3, 0 }));
}

TEST_F(FirmwareTransferTest, AcknowledgementClaimingUnsentPacketsFailsTheTransfer)
{
    auto bytes = image(3000);
    rig.handler().startFOTA(bytes.data(), 3000, 0, 1);
    receiver.answersHeader = true;
    // Let the first burst go out, then answer for all 82 packets although only 63 were sent.
    for (int i = 0; i < 200 && receiver.sequences.size() < 63; ++i)
    {
        rig.handler().runTransferPeriod();
        receiver.afterPeriod();
    }
    ASSERT_EQ(receiver.sequences.size(), 63u);
    // Base 0 with all 256 bits set. The loop above stops before the receiver has seen a silent
    // period, so this is the first acknowledgement the host gets.
    Bytes answer { 0xF5, 0x28, 0, 0, 0 };
    answer.resize(answer.size() + 32, 0xFF);
    LogCapture log;
    rig.handler().runTransferPeriod(); // the burst's end
    rig.receive(answer);
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 2 }));
    EXPECT_TRUE(log.contains("never sent"));
    EXPECT_FALSE(rig.clock.transferTimerRunning());
}

TEST_F(FirmwareTransferTest, ShortAnswersAreNotTaken)
{
    auto bytes = image(100);
    rig.handler().startFOTA(bytes.data(), 100, 0, 1);
    rig.handler().runTransferPeriod();
    // Each of these lacks something: the header's answer its code, the acknowledgement 31 of its
    // 32 bitmap bytes, the stage report its value.
    rig.receive({ 0xF5, 0x18 });
    rig.receive({ 0xF5, 0x28, 0, 0, 0, 0xFF });
    rig.receive({ 0xF5, 0x40, 1 });
    rig.handler().runTransferPeriod();
    EXPECT_EQ(rig.directPayloads().size(), 1u); // still waiting for the header's answer
    EXPECT_TRUE(rig.listener.progress.empty());
    EXPECT_TRUE(rig.listener.results.empty());
}

TEST_F(FirmwareTransferTest, ImagesShorterThanTheirHeaderAreRefused)
{
    Bytes bytes(7, 1);
    LogCapture log;
    // Seven bytes cannot hold the eight that the image CRC skips. Both calls report result 2
    // straight away, without a period having run.
    rig.handler().startFOTA(bytes.data(), 7, 0, 1);
    rig.handler().startFOTA(nullptr, 0, 0, 1);
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 2, 2 }));
    EXPECT_FALSE(rig.clock.transferTimerRunning());
    EXPECT_TRUE(rig.directPayloads().empty());
    EXPECT_TRUE(log.contains("refused"));
}

TEST_F(FirmwareTransferTest, NewTransferAbandonsTheRunningOneSilently)
{
    auto first = image(3000);
    auto second = image(100);
    rig.handler().startFOTA(first.data(), 3000, 0, 1);
    // Ten periods are enough to have the first transfer under way, and too few to finish its 82
    // packets.
    for (int i = 0; i < 10; ++i)
    {
        rig.handler().runTransferPeriod();
        receiver.afterPeriod();
    }
    rig.handler().startFOTA(second.data(), 100, 0, 2);
    EXPECT_TRUE(rig.listener.results.empty());
    // The old receiver still holds sequences of the first image and would acknowledge them for the
    // second. A new one is used, and it skips the payloads already sent.
    ScriptedReceiver fresh(rig);
    fresh.ignoreEarlier();
    for (int i = 0; i < 5000 && rig.clock.transferTimerRunning(); ++i)
    {
        rig.handler().runTransferPeriod();
        fresh.afterPeriod();
    }
    EXPECT_EQ(fresh.sequences, (std::vector<uint32_t> { 0, 1, 2 }));
    EXPECT_EQ(rig.listener.results, (std::vector<int> { 0 }));
}

} // namespace
} // namespace tambrix::test
