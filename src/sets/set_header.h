// A set's header (title, author, comments, introduction, review option) and where each
// kind keeps it: the header block and the intro block, the first records of the file.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sets/records.h"
#include "sets/set_file.h"

namespace sets {

// The header of a set, the same for every kind.
struct SetHeader {
    static constexpr std::size_t title_capacity = 40;
    static constexpr std::size_t author_capacity = 20;
    static constexpr std::size_t comment_capacity = 40;
    static constexpr std::size_t intro_capacity = 50;

    std::string title;
    std::string author;
    std::array<std::string, 10> comments;     // one per score band, "less than 20%" .. "100%"
    std::array<std::string, 11> intro_lines;  // all blank: no introduction
    std::uint8_t review_allowed = 0;          // tests and multiple-choice tests only
};

// The comments of a new set, index 0 (less than 20%) to 9 (100%).
extern const std::array<std::string_view, 10> default_comments;
// Empty title, author and introduction, review not allowed, the default comments.
SetHeader default_header();

// Title, author and comments into header (the other fields are left alone).
void read_header_block(const SetFile& file, SetHeader& header);
// Rewrites the header-block records whole from header.
void write_header_block(SetFile& file, const SetHeader& header);
// Introduction and (test, multiple choice) review_allowed into header.
void read_intro_block(const SetFile& file, SetHeader& header);
// Rewrites the intro-block records whole from header.
void write_intro_block(SetFile& file, const SetHeader& header);
// Both blocks.
SetHeader read_header(const SetFile& file);
// The records of each block as they are written for header (zero wherever no field is).
std::vector<std::uint8_t> header_block_bytes(SetKind kind, const SetHeader& header);
std::vector<std::uint8_t> intro_block_bytes(SetKind kind, const SetHeader& header);

}  // namespace sets
