/*
 * Builds a whole BMP file in one string: the header fields go into a zero-filled buffer, so those
 * left out stay 0, and then the colour function is asked once per pixel.
 */
#include "BmpPicture.h"

std::string bmpPicture(int width, int height, const std::function<BmpColour(int x, int y)>& colourAt)
{
    // A width of 5 needs 15 bytes and takes 16; 320 needs 960 and gets no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4; // rows are padded to whole words
    std::string bmp(54 + size_t(rowBytes) * height, '\0');
    const auto put32 = [&bmp](size_t at, unsigned value) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, unsigned(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, unsigned(width));
    // A positive height tells readers that the bottom row comes first.
    put32(22, unsigned(height));
    bmp[26] = 1;
    bmp[28] = 24;
    put32(34, unsigned(rowBytes * height));
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
        {
            const BmpColour colour = colourAt(x, height - 1 - row); // BMP rows run bottom-up
            const size_t at = 54 + size_t(row) * rowBytes + size_t(x) * 3;
            // BMP keeps blue, green, red.
            for (int c = 0; c < 3; ++c)
                bmp[at + 2 - c] = char(colour[c]);
        }
    return bmp;
}
