/*
 * Looks up a layout id in a table of key strings and falls back to the U.S. string. A caller reads
 * the character of a key by its position in the returned string.
 */
#include "FingerDrummingKeyboard.h"

#include <initializer_list>

namespace {

// Layouts that type the same 16 keys alike share one entry, so a string is written once for all
// their ids.
struct KeyString
{
    std::initializer_list<int> layoutIds;
    const char* keys; // UTF-8, stored exactly as the layout types them
};

// No id stands in two entries, so their order does not matter; a repeated id would only ever reach
// its first entry.
const KeyString keyStrings[] = {
    { { -23205 }, "5678ртиуфгчйцвбн" },
    { { -18133, -14193, 3, 18, 19, 92, 253, 30763, 30776, 30777 }, "5678rtzufghjcvbn" },
    { { -18000 }, "٥٦٧٨رتطوفغحجصذبن" },
    { { -17940 }, ")-è_قفغعبلاتؤرلاى" },
    { { -17923 }, "5678قفغعبلاتذدزر" },
    { { -17921 }, "٥٦٧٨قفغعبلاتؤرلاى" },
    { { -17920 }, "٥٦٧٨قفغعبلاتذدزر" },
    { { -5482, -24 }, "5678ıodraütkvcçz" },
    { { -2354, 19456, 19458 }, "5678кенгапросмит" },
    { { 1, 6, 251, 1111 }, "(§è!rtyufghjcvbn" },
    { { 4 }, "çè)£rtyufghjcvbn" },
    { { 60 }, "(-è_rtyufghjcvbn" },
    { { 12825 }, "5678pgjltdhncvbk" },
    { { 16300, 16301 }, "5678pyfguidhjkxb" },
    { { 16302 }, "fmljyursdthegvwn" },
    { { 16303 }, "jlmf.orsaehtx,in" },
    { { 19457 }, "5678ртыуфгчйцвбн" },
    { { 19517, 19518 }, "5678кенгапросміт" },
    { { 19521 }, "5678ртзуфгхјцвбн" },
    { { 19523 }, "5678ртѕуфгхјцвбн" },
    { { 19528 }, "5678ишщкожгтъэфх" },
    { { 19529 }, "5678ртъуфгхйцжбн" },
    { { 30761 }, "įšųūrtyufghjcvbn" },
    { { 1000000 }, "ㄓˊ˙ㄚㄐㄔㄗㄧㄑㄕㄘㄨㄏㄒㄖㄙ" },
    { { 1000001, 1000002 }, "5678口廿卜山火土竹十金女月弓" },
    // Full-width digits: this layout types them on the number row.
    { { 1000003 }, "５６ㄑㄢㄜㄊㄡㄩㄈㄐㄏㄖㄒㄍㄅㄋ" },
    { { 1000004 }, "えおやゆすかんなはきくまそひこみ" },
    { { 1000005 }, "5678ㄱㅅㅛㅕㄹㅎㅗㅓㅊㅍㅠㅜ" },
    { { 1000006, 1000007 }, "ㅠㅑㅖㅢㅐㅓㄹㄷㅏㅡㄴㅇㅔㅗㅜㅅ" },
    // The C key of this layout types a Latin "v".
    { { 1000008, 1000009 }, "5678ㄹㅌㅣㅜㅍㄱㅎㅈㅊvㅂㄴ" },
};

} // namespace

// Id 3 gives "5678rtzufghjcvbn", with "z" at position 6 where the U.S. string has "y". Id 0 is in
// no entry and gets the U.S. string. Decoding from UTF-8 matters because a Cyrillic letter takes
// two bytes, so byte offsets would not match key positions.
QString FingerDrummingKeyboard::convertMacKeyboard(int layoutId)
{
    for (const KeyString& entry : keyStrings)
        for (int id : entry.layoutIds)
            if (id == layoutId)
                return QString::fromUtf8(entry.keys);
    return QString::fromUtf8(defaultKeys);
}
