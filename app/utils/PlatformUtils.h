#pragma once

namespace PlatformUtils {

// The desktop is never a tablet.
constexpr bool isTablet() { return false; }

} // namespace PlatformUtils
