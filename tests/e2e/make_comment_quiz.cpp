// make_comment_quiz: writes a two-question quiz whose score comments the end-to-end tests
// choose, so that a play can end on a command.
//
//   make_comment_quiz DIR NAME BAND=COMMENT...   (BAND 0 to 9; the others keep their default)
//
// The questions are "Sun" (answer "Day") and "Moon" (answer "Night"); the quiz is written
// straight as NAME.qiz.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/files/lookup.h"
#include "platform/run_error.h"
#include "sets/quiz_set_files.h"

namespace {

void write_quiz(const platform::Files& files, const std::string& name, const sets::SetHeader& header) {
    sets::SetFile file = sets::open_source_file(files, name + ".qiz", sets::SetKind::quiz);
    sets::write_header_block(file, header);
    sets::write_intro_block(file, header);
    sets::write_question(file, 1, sets::QuizRecord{.question = "Sun", .answer = "Day"});
    sets::write_question(file, 2, sets::QuizRecord{.question = "Moon", .answer = "Night"});
    file.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIR NAME BAND=COMMENT...\n", argv[0]);
        return 2;
    }
    sets::SetHeader header = sets::default_header();
    header.title = "Comment Commands";
    header.author = "End to End";
    for (int i = 3; i < argc; ++i) {
        const std::string band_comment = argv[i];
        const std::size_t equals = band_comment.find('=');
        const int band = equals == 1 ? band_comment[0] - '0' : -1;
        if (band < 0 || band > 9) {
            std::fprintf(stderr, "make_comment_quiz: not BAND=COMMENT: %s\n", argv[i]);
            return 2;
        }
        header.comments[static_cast<std::size_t>(band)] = band_comment.substr(2);
    }
    try {
        write_quiz(platform::Files(argv[1]), argv[2], header);
    } catch (const platform::RunError& error) {
        std::fprintf(stderr, "%s\n", error.report().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_comment_quiz: %s\n", error.what());
        return 1;
    }
    return 0;
}
