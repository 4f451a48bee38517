#pragma once

#include <QString>

// Which characters the 16 finger-drumming keys type under the keyboard layout the host reports. The keys
// are the block 5 to 8, R to U, F to J and C to N, row by row; a layout's string names what each one types.
class FingerDrummingKeyboard
{
public:
    // The characters of the U.S. layout, also the answer for every layout without a string of its own.
    static constexpr const char* defaultKeys = "5678rtyufghjcvbn";

    // The key string of a layout id. Two Arabic layouts give 17 characters (lam and alef come twice), so
    // their last key's character sits at position 16.
    static QString convertMacKeyboard(int layoutId);
};
