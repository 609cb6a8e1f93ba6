// Writes the demo sets into a directory through the program's own set-file code, exactly
// as the editors would leave them: each source file (CAPITALS.QRC, WORLD.trc,
// SCIENCE.mrc) compacted, and its play file (CAPITALS.qiz, WORLD.tst, SCIENCE.MLT)
// published from it.
//
//   make_demo_sets <directory>
#include <exception>
#include <string>

#include "demo_sets/demo_sets.h"
#include "platform/files/lookup.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "sets/whole_set.h"

namespace {

void write_demo_set(const platform::Files& files, const demo::DemoSet& set) {
    sets::write_set(files, set.base_name, {set.kind, set.header, set.questions});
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
