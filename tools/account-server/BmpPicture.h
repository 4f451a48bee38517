#pragma once

#include <array>
#include <functional>
#include <string>

// The double's pictures (avatars, course covers) as uncompressed 24-bit BMP files, which every image reader
// takes. The colour function gets a pixel's column and its row counted from the top and gives red, green, blue.
using BmpColour = std::array<unsigned char, 3>;
std::string bmpPicture(int width, int height, const std::function<BmpColour(int x, int y)>& colourAt);
