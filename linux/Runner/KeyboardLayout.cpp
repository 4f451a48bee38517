/*
 * Turns a layout's name into an id, an id into a row of characters and a key code into a place in
 * that row, all by searching fixed tables. The names come from the X server: a property on the
 * root window lists the configured layouts and variants, and the active group picks one of each.
 * Anything unknown ends at id 0 and the U.S. row, so the lookups never fail outright; only a key
 * outside the block gives no position.
 */
#include "KeyboardLayout.h"

#include <QGuiApplication>
#include <QStringList>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <map>

namespace KeyboardLayout {
namespace {

// The keys are UTF-8 text, in which one character may take several bytes, so a position counts
// only after the row has been turned into a QString.
struct Row
{
    std::initializer_list<int> ids;
    const char* keys;
};

// Ids whose layouts type other characters on the block of sixteen keys.
const Row rows[] = {
    { { 1, 6, 251, 1111 }, "(§è!rtyufghjcvbn" },
    { { 3, 18, 19, 92, 253, 30763, 30776, 30777, -18133, -14193 }, "5678rtzufghjcvbn" },
    { { 4 }, "çè)£rtyufghjcvbn" },
    { { 60 }, "(-è_rtyufghjcvbn" },
    { { 12825 }, "5678pgjltdhncvbk" },
    { { 16300, 16301 }, "5678pyfguidhjkxb" },
    { { 16302 }, "fmljyursdthegvwn" },
    { { 16303 }, "jlmf.orsaehtx,in" },
    { { 19456, 19458, -2354 }, "5678кенгапросмит" },
    { { 19457 }, "5678ртыуфгчйцвбн" },
    { { 19517, 19518 }, "5678кенгапросміт" },
    { { 19521 }, "5678ртзуфгхјцвбн" },
    { { 19523 }, "5678ртѕуфгхјцвбн" },
    { { 19528 }, "5678ишщкожгтъэфх" },
    { { 19529 }, "5678ртъуфгхйцжбн" },
    { { 30761 }, "įšųūrtyufghjcvbn" },
    { { -23205 }, "5678ртиуфгчйцвбн" },
    { { -18000 }, "٥٦٧٨رتطوفغحجصذبن" },
    { { -17940 }, ")-è_قفغعبلاتؤرلاى" },
    { { -17923 }, "5678قفغعبلاتذدزر" },
    { { -17921 }, "٥٦٧٨قفغعبلاتؤرلاى" },
    { { -17920 }, "٥٦٧٨قفغعبلاتذدزر" },
    { { -5482, -24 }, "5678ıodraütkvcçz" },
    { { 1000000 }, "ㄓˊ˙ㄚㄐㄔㄗㄧㄑㄕㄘㄨㄏㄒㄖㄙ" },
    { { 1000001, 1000002 }, "5678口廿卜山火土竹十金女月弓" },
    { { 1000003 }, "５６ㄑㄢㄜㄊㄡㄩㄈㄐㄏㄖㄒㄍㄅㄋ" },
    { { 1000004 }, "えおやゆすかんなはきくまそひこみ" },
    { { 1000005 }, "5678ㄱㅅㅛㅕㄹㅎㅗㅓㅊㅍㅠㅜ" },
    { { 1000006, 1000007 }, "ㅠㅑㅖㅢㅐㅓㄹㄷㅏㅡㄴㅇㅔㅗㅜㅅ" },
    { { 1000008, 1000009 }, "5678ㄹㅌㅣㅜㅍㄱㅎㅈㅊvㅂㄴ" },
};

// XKB layouts (and variants) with their ids; the rest type the U.S. row and report 0.
const std::map<QString, int> xkbIds = {
    { "fr", 1 },
    { "be", 6 },
    { "de", 3 },
    { "ch", 19 },
    { "at", 92 },
    { "it", 4 },
    { "us(colemak)", 12825 },
    { "us(dvorak)", 16300 },
    { "us(dvorak-l)", 16302 },
    { "us(dvorak-r)", 16303 },
    { "ru", 19456 },
    { "ru(phonetic)", 19457 },
    { "ua", 19517 },
    { "rs", 19521 },
    { "mk", 19523 },
    { "bg", 19528 },
    { "bg(phonetic)", 19529 },
    { "lt", 30761 },
    { "ara", -17920 },
    { "tr(f)", -5482 },
};

// X11 key codes (evdev + 8) of the block, row by row.
const quint32 blockKeyCodes[16] = { 14, 15, 16, 17, 27, 28, 29, 30, 41, 42, 43, 44, 54, 55, 56, 57 };

} // namespace

int idForXkbLayout(const QString& layout)
{
    // The table's names are in lower case without outer blanks, so the argument is brought to that
    // form before the search.
    const QString name = layout.trimmed().toLower();
    // The full name has to be tried first: "us(colemak)" has its own id, which cutting off the
    // variant would lose.
    if (const auto it = xkbIds.find(name); it != xkbIds.end())
        return it->second;
    // A variant without an id of its own falls back to its layout's.
    const int bracket = name.indexOf('(');
    // "de(nodeadkeys)" is not in the table, is cut to "de" and gives 3; "us(intl)" is cut to "us",
    // which is not there either, and gives 0.
    if (bracket > 0)
        if (const auto it = xkbIds.find(name.left(bracket)); it != xkbIds.end())
            return it->second;
    return 0;
}

QString keyRowForId(int id)
{
    for (const auto& row : rows)
        for (int rowId : row.ids)
            if (rowId == id)
                return QString::fromUtf8(row.keys);
    return QString::fromUtf8(usKeyRow);
}

std::optional<int> positionForKeyCode(quint32 x11KeyCode)
{
    // Key code 27 stands at index 4, which is "r" in the U.S. row and "p" in the row of id 12825.
    for (int i = 0; i < 16; ++i)
        if (blockKeyCodes[i] == x11KeyCode)
            return i;
    return std::nullopt;
}

} // namespace KeyboardLayout

namespace {

// "evdev\0pc105\0us,de\0,nodeadkeys\0\0": rules, model, layouts, variants, options.
QStringList rulesNames(Display* display)
{
    // True asks only for an existing atom; None means that no client has ever named this property,
    // so there is nothing to read.
    const Atom property = XInternAtom(display, "_XKB_RULES_NAMES", True);
    if (property == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Xlib counts the length in units of 32 bits, so 1024 reads up to 4096 bytes.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False,
                                          XA_STRING, &type, &format, &items, &remaining, &data);
    QStringList parts;
    if (status == Success && data != nullptr && format == 8)
    {
        // The length must be given, because the zero bytes separate the parts: read as a C string,
        // the data would end after the rules name.
        const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(items));
        for (const QByteArray& part : raw.split('\0'))
            parts << QString::fromLatin1(part);
    }
    // Xlib allocated the buffer, so it has to go back through XFree, also when its format was not
    // accepted above.
    if (data != nullptr)
        XFree(data);
    return parts;
}

} // namespace

QString X11KeyboardLayoutSource::currentLayout() const
{
    // The native interface is null when Qt runs on another platform plugin, which leads to the
    // environment variable.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return qEnvironmentVariable("TAMBRIX_KEYBOARD_LAYOUT");

    XkbStateRec state {};
    // When the state can't be read, the first configured layout is taken as the active one.
    const int group = XkbGetState(display, XkbUseCoreKbd, &state) == Success ? state.group : 0;
    const QStringList names = rulesNames(display);
    // The layouts are the third part, so a shorter list names none.
    if (names.size() < 3)
        return {};
    const QStringList layouts = names[2].split(',');
    const QStringList variants = names.size() > 3 ? names[3].split(',') : QStringList();
    if (group < 0 || group >= layouts.size())
        return {};
    // Layouts and variants are matched by index, and the variant list may be the shorter one. With
    // "us,de" and ",nodeadkeys", group 0 gives "us" and group 1 gives "de(nodeadkeys)", the form
    // that idForXkbLayout takes.
    const QString variant = group < variants.size() ? variants[group].trimmed() : QString();
    return variant.isEmpty() ? layouts[group].trimmed() : layouts[group].trimmed() + '(' + variant + ')';
}
