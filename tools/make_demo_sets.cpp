// Writes the demo sets into a directory through the program's own set-file code, exactly
// as the editors would leave them: each source file (CAPITALS.QRC, WORLD.trc,
// SCIENCE.mrc) compacted, and its play file (CAPITALS.qiz, WORLD.tst, SCIENCE.MLT)
// published from it.
//
//   make_demo_sets <directory>
#include <exception>
#include <filesystem>
#include <string>

#include "demo_sets/demo_sets.h"
#include "platform/files/lookup.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "sets/quiz_set_files.h"

namespace {

void write_demo_set(const platform::Files& files, const demo::DemoSet& set) {
    const std::string source = sets::source_file_name(set.base_name, set.kind);
    std::filesystem::remove(files.resolve(source));
    {
        sets::SetFile file = sets::open_source_file(files, source, set.kind);
        sets::write_header_block(file, set.header);
        sets::write_intro_block(file, set.header);
        std::int32_t n = 0;
        for (const sets::QuestionRecord& question : set.questions) sets::write_question(file, ++n, question);
        file.close();
    }
    sets::compact_source_file(files, source, set.kind);
    sets::publish_play_file(files, source, set.kind);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        platform::print_error_line(std::string("usage: ") + argv[0] + " <directory>");
        return 2;
    }
    try {
        const platform::Files files(argv[1]);
        for (const demo::DemoSet& set : {demo::capitals_quiz(), demo::geography_test(), demo::science_choice_test()})
            write_demo_set(files, set);
    } catch (const platform::RunError& error) {
        platform::print_error_line(error.report());
        return 1;
    } catch (const std::exception& error) {
        platform::print_error_line(std::string("make_demo_sets: ") + error.what());
        return 1;
    }
    return 0;
}
