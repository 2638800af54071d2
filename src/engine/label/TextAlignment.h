#pragma once

namespace engine {

// Horizontal alignment of the lines of a label; the numbers are the framework's.
enum TextAlignment : int {
    kTextAlignmentLeft = 0,
    kTextAlignmentCenter = 1,
    kTextAlignmentRight = 2,
};

}  // namespace engine
