/*
 * Helpers for player tests that return script values and expected screen regions instead of acting
 * on a scenario, plus writing a set file into a given file store.
 */
#include "support/player_steps.h"

#include "platform/keys.h"
#include "text/text.h"

namespace testing_support {

// Produces the same key sequence as PlayerScenario::start_play, but as a Script value.
platform::Script start_play(std::string_view count_line, bool with_intro) {
    platform::Script steps{keys::enter};
    // The cast through unsigned char keeps bytes above 127 from becoming negative codes.
    for (const char c : count_line) steps.emplace_back(static_cast<unsigned char>(c));
    steps.emplace_back(keys::enter);
    if (with_intro) steps.emplace_back('x');
    return steps;
}

void write_set(const platform::Files& files, const std::string& name, sets::SetKind kind, const sets::SetHeader& header,
               const std::vector<sets::QuestionRecord>& questions) {
    sets::SetFile file = sets::open_source_file(files, name, kind);
    sets::write_header_block(file, header);
    sets::write_intro_block(file, header);
    for (std::size_t k = 0; k < questions.size(); ++k)
        sets::write_question(file, static_cast<std::int32_t>(k + 1), questions[k]);
    file.close();
}

// filled is taken as between 0 and 49; for example, 10 gives ten full blocks then 39 blanks
// starting at column 18.
ScreenRegion score_bar(int filled) {
    constexpr std::size_t track_cells = 49;
    const auto blocks = static_cast<std::size_t>(filled);
    return {
        .left = 18, .top = 20, .text = {glyphs(std::string(blocks, '\xDB')) + std::string(track_cells - blocks, ' ')}};
}

ScreenRegion final_comment(std::string_view comment) {
    // Centres the comment in 73 columns, 4 to 76, the same span final_comment reads.
    return {.left = 4, .top = 19, .text = {text::centre_text(comment, 73, ' ')}};
}

}  // namespace testing_support
