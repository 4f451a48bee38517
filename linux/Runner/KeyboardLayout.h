#pragma once

#include <QString>

#include <optional>

// The keyboard layouts the finger-drumming keys know. A layout has a stable integer id, which the
// application receives with "keyboardChanged", and a key row: the 16 characters that the four-by-four block
// of keys 5 to 8, R to U, F to J and C to N types, row by row.
namespace KeyboardLayout {

inline constexpr const char* usKeyRow = "5678rtyufghjcvbn";

// The id of an XKB layout, written as "layout" or "layout(variant)"; 0 (the U.S. id) for a layout without
// a row of its own.
int idForXkbLayout(const QString& layout);

// The key row of a layout id; the U.S. row for every id without a row of its own.
QString keyRowForId(int id);

// The position (0 to 15) in the key row of a physical key, from its X11 key code; nothing for other keys.
std::optional<int> positionForKeyCode(quint32 x11KeyCode);

} // namespace KeyboardLayout

// Where the current layout comes from.
class KeyboardLayoutSource
{
public:
    virtual ~KeyboardLayoutSource() = default;
    // The layout in use as "layout" or "layout(variant)", empty when unknown.
    virtual QString currentLayout() const = 0;
};

// Reads the X server's keyboard description and the active group. Without an X display (offscreen,
// Wayland without X) it reports the layout named by TAMBRIX_KEYBOARD_LAYOUT, or nothing.
class X11KeyboardLayoutSource : public KeyboardLayoutSource
{
public:
    QString currentLayout() const override;
};
