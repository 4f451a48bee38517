#pragma once

#include <QImage>

#include <vector>

// The decoded frames of one animated image, frame 0 first, each at its natural size and ready to draw.
using FrameSequence = std::vector<QImage>;
