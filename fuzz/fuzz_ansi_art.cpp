// libFuzzer entry: arbitrary bytes shown as an ANSI-art file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "screen/ansi_art.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const screen::AnsiArtScreen art = screen::render_ansi_art(std::span<const std::uint8_t>(data, size));
    if (art.cursor_x < 1 || art.cursor_x > screen::columns || art.cursor_y < 1 || art.cursor_y > screen::rows)
        __builtin_trap();
    return 0;
}
