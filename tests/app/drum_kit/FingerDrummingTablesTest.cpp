// The finger pads' drums per kit and the characters the 16 keys type per keyboard layout.
#include "KeyboardLayout.h"
#include "models/classes/FingerDrummingKeyboard.h"
#include "models/classes/FingerDrummingLayout.h"

#include <QList>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Type = ColoredDrumKitItemType;
using Pad = FingerDrummingLayout::Pad;
// An empty pad is an absent value, not a drum of its own. The later test of a groove pad asks
// whether a value is present, so a drum whose enum value is 0 would still count as one.
constexpr Pad none = std::nullopt;

// Every layout id the host can report with its key string, written out here independently of the tables.
const std::vector<std::pair<int, const char*>> layoutStrings {
    { -23205, "5678ртиуфгчйцвбн" },
    { -18133, "5678rtzufghjcvbn" }, { -14193, "5678rtzufghjcvbn" }, { 3, "5678rtzufghjcvbn" },
    { 18, "5678rtzufghjcvbn" }, { 19, "5678rtzufghjcvbn" }, { 92, "5678rtzufghjcvbn" },
    { 253, "5678rtzufghjcvbn" }, { 30763, "5678rtzufghjcvbn" }, { 30776, "5678rtzufghjcvbn" },
    { 30777, "5678rtzufghjcvbn" },
    { -18000, "٥٦٧٨رتطوفغحجصذبن" },
    { -17940, ")-è_قفغعبلاتؤرلاى" },
    { -17923, "5678قفغعبلاتذدزر" },
    { -17921, "٥٦٧٨قفغعبلاتؤرلاى" },
    { -17920, "٥٦٧٨قفغعبلاتذدزر" },
    { -5482, "5678ıodraütkvcçz" }, { -24, "5678ıodraütkvcçz" },
    { -2354, "5678кенгапросмит" }, { 19456, "5678кенгапросмит" }, { 19458, "5678кенгапросмит" },
    { 1, "(§è!rtyufghjcvbn" }, { 6, "(§è!rtyufghjcvbn" }, { 251, "(§è!rtyufghjcvbn" }, { 1111, "(§è!rtyufghjcvbn" },
    { 4, "çè)£rtyufghjcvbn" },
    { 60, "(-è_rtyufghjcvbn" },
    { 12825, "5678pgjltdhncvbk" },
    { 16300, "5678pyfguidhjkxb" }, { 16301, "5678pyfguidhjkxb" },
    { 16302, "fmljyursdthegvwn" },
    { 16303, "jlmf.orsaehtx,in" },
    { 19457, "5678ртыуфгчйцвбн" },
    { 19517, "5678кенгапросміт" }, { 19518, "5678кенгапросміт" },
    { 19521, "5678ртзуфгхјцвбн" },
    { 19523, "5678ртѕуфгхјцвбн" },
    { 19528, "5678ишщкожгтъэфх" },
    { 19529, "5678ртъуфгхйцжбн" },
    { 30761, "įšųūrtyufghjcvbn" },
    { 1000000, "ㄓˊ˙ㄚㄐㄔㄗㄧㄑㄕㄘㄨㄏㄒㄖㄙ" },
    { 1000001, "5678口廿卜山火土竹十金女月弓" }, { 1000002, "5678口廿卜山火土竹十金女月弓" },
    { 1000003, "５６ㄑㄢㄜㄊㄡㄩㄈㄐㄏㄖㄒㄍㄅㄋ" },
    { 1000004, "えおやゆすかんなはきくまそひこみ" },
    { 1000005, "5678ㄱㅅㅛㅕㄹㅎㅗㅓㅊㅍㅠㅜ" },
    { 1000006, "ㅠㅑㅖㅢㅐㅓㄹㄷㅏㅡㄴㅇㅔㅗㅜㅅ" }, { 1000007, "ㅠㅑㅖㅢㅐㅓㄹㄷㅏㅡㄴㅇㅔㅗㅜㅅ" },
    { 1000008, "5678ㄹㅌㅣㅜㅍㄱㅎㅈㅊvㅂㄴ" }, { 1000009, "5678ㄹㅌㅣㅜㅍㄱㅎㅈㅊvㅂㄴ" },
};

// Counts Unicode code points. QString::size() counts UTF-16 units instead, so a character outside
// the basic plane would count twice there and once here.
qsizetype codePoints(const QString& text) { return static_cast<qsizetype>(text.toUcs4().size()); }

} // namespace

// Checks two implementations against one hand-written table: the app's conversion and the host's
// key row. Both must change together with the table, because the pads are played by the characters
// that the host passes on.
TEST(FingerDrummingKeyboard, EveryLayoutIdGivesItsStringByteForByteAndTheHostAgrees)
{
    // Fixes the number of rows, since the loop below would still pass if a row were deleted.
    // Adding a layout means raising this number, and the 30 below too if its key string is new.
    ASSERT_EQ(layoutStrings.size(), 50u);
    std::set<std::string> distinct;
    for (const auto& [id, keys] : layoutStrings)
    {
        const QString converted = FingerDrummingKeyboard::convertMacKeyboard(id);
        // Compares UTF-8 bytes, so a letter written as base plus combining mark does not match its
        // precomposed form, even though both look the same on screen.
        EXPECT_EQ(converted.toUtf8(), QByteArray(keys)) << id;
        EXPECT_EQ(KeyboardLayout::keyRowForId(id), converted) << id << ": the host forwards other keys";
        // In these two Arabic rows one key types two letters, lam followed by alef. Sixteen keys
        // therefore give 17 code points, and code that takes the character at index n as key n is
        // off by one after that key.
        const bool ligatureLayout = id == -17940 || id == -17921;
        EXPECT_EQ(codePoints(converted), ligatureLayout ? 17 : 16) << id;
        distinct.insert(keys);
    }
    // Several ids share a string: ten rows use "5678rtzufghjcvbn", for instance. Altogether 20 of
    // the 50 rows repeat an earlier one, which leaves 30.
    EXPECT_EQ(distinct.size(), 30u);
}

TEST(FingerDrummingKeyboard, AnUnknownLayoutTypesTheUsKeys)
{
    // The ids sit next to listed ones as well as far from them: 0, 2 and 5 fall around 1, 3, 4 and
    // 6, and 1000010 is one past the last listed id. A lookup by range or nearest id would fail
    // here.
    for (int id : { 0, 2, 5, -1, 12345, 1000010, std::numeric_limits<int>::min() })
    {
        EXPECT_EQ(FingerDrummingKeyboard::convertMacKeyboard(id), "5678rtyufghjcvbn") << id;
        EXPECT_EQ(KeyboardLayout::keyRowForId(id), "5678rtyufghjcvbn") << id;
    }
}

TEST(FingerDrummingLayout, EachBuiltInKitHasItsSixteenPads)
{
    // Pads are listed row by row, four to a row, so the pad at row r and column c has index r * 4
    // + c. Index 9, for example, is row 2, column 1: a snare.
    const std::vector<Pad> standard {
        Type::hiTom, Type::hiTom, Type::lowTom, Type::lowTom,
        Type::openHiHat, Type::closedHiHat, Type::closedHiHat, Type::lowFloorTom,
        Type::hiHatPedal, Type::snare, Type::snare, Type::lowFloorTom,
        Type::crash1, Type::kick, Type::kick, Type::ride,
    };
    EXPECT_EQ(FingerDrummingLayout::getPads(0), standard);
    EXPECT_EQ(FingerDrummingLayout::getPads(4), standard);
    // This kit leaves pads 2 and 12 empty, yet the list still has 16 entries, so the index of a
    // pad stays tied to its key.
    EXPECT_EQ(FingerDrummingLayout::getPads(2), (std::vector<Pad> {
        Type::crash1, Type::lowTom, none, Type::ride,
        Type::openHiHat, Type::closedHiHat, Type::closedHiHat, Type::hiFloorTom,
        Type::hiHatPedal, Type::snare, Type::snare, Type::lowFloorTom,
        none, Type::kick, Type::kick, Type::crash2,
    }));
    // Differs from kit 2 at three pads: 1 is the high tom, 2 the low tom and 12 the china, so no
    // pad is empty.
    EXPECT_EQ(FingerDrummingLayout::getPads(3), (std::vector<Pad> {
        Type::crash1, Type::hiTom, Type::lowTom, Type::ride,
        Type::openHiHat, Type::closedHiHat, Type::closedHiHat, Type::hiFloorTom,
        Type::hiHatPedal, Type::snare, Type::snare, Type::lowFloorTom,
        Type::china, Type::kick, Type::kick, Type::crash2,
    }));

    // "Groove" carries drums on eight pads only.
    const std::vector<Pad> groove = FingerDrummingLayout::getPads(1);
    // Stops the test on a wrong size, because the loop below indexes 16 entries without a bounds
    // check.
    ASSERT_EQ(groove.size(), 16u);
    std::vector<int> withDrum;
    for (int pad = 0; pad < 16; ++pad)
        if (groove[static_cast<size_t>(pad)])
            withDrum.push_back(pad);
    // The empty pads are the whole top row (0 to 3), the right-hand column (7, 11, 15) and pad 12.
    // Only the positions are checked here, not which drums they hold.
    EXPECT_EQ(withDrum, (std::vector<int> { 4, 5, 6, 8, 9, 10, 13, 14 }));
}

TEST(FingerDrummingLayout, ALayoutOutsideTheBuiltInKitsHasNoPads)
{
    // Valid layouts are 0 to 4, so -1 and 5 are the nearest values outside. The answer is an empty
    // list, not 16 empty pads, and the left-handed variant must cope with having no rows to
    // reverse.
    for (int layout : { -1, 5, 99 })
    {
        EXPECT_TRUE(FingerDrummingLayout::getPads(layout).empty()) << layout;
        EXPECT_TRUE(FingerDrummingLayout::getFingerDrummingPads(layout, true).empty()) << layout;
    }
}

TEST(FingerDrummingLayout, ALeftHandedKitReversesEveryRowButNotTheRowOrder)
{
    for (int layout = 0; layout <= 4; ++layout)
    {
        const std::vector<Pad> right = FingerDrummingLayout::getFingerDrummingPads(layout, false);
        const std::vector<Pad> left = FingerDrummingLayout::getFingerDrummingPads(layout, true);
        EXPECT_EQ(right, FingerDrummingLayout::getPads(layout));
        ASSERT_EQ(left.size(), 16u);
        // Column c of the left-handed row takes column 3 - c of the same right-handed row. For row
        // 1, column 0 that is left[4] against right[7].
        for (size_t row = 0; row < 4; ++row)
            for (size_t column = 0; column < 4; ++column)
                EXPECT_EQ(left[row * 4 + column], right[row * 4 + 3 - column]) << layout << " " << row << " " << column;
    }
    // A literal check beside the index arithmetic above. The top row of kit 0 reads differently
    // backwards, so a row left unreversed would show.
    const std::vector<Pad> left = FingerDrummingLayout::getFingerDrummingPads(0, true);
    EXPECT_EQ(std::vector<Pad>(left.begin(), left.begin() + 4),
        (std::vector<Pad> { Type::lowTom, Type::lowTom, Type::hiTom, Type::hiTom }));
}
