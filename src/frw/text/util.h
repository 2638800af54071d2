#pragma once

namespace frw {
namespace text {

// Small text helpers for numbers shown to the player.
class util {
public:
    // The room str_addSeparator needs: the longest int with its sign, three
    // separators and the terminator.
    static constexpr int kSeparatorBufferSize = 15;

    // Writes value in decimal into buffer with separator between groups of
    // three digits counted from the right (1234567 with '.' gives
    // "1.234.567") and returns buffer, which must hold kSeparatorBufferSize
    // characters. A negative value keeps its sign in front of the digits.
    static char* str_addSeparator(int value, char* buffer, char separator);
};

}  // namespace text
}  // namespace frw
