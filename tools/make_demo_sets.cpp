// Writes the demo quiz (CAPITALS.QRC and its play file CAPITALS.qiz) into a directory,
// through the program's own set-file code, exactly as the quiz editor would leave them.
//
//   make_demo_sets <directory>
#include <array>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/lookup.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "sets/quiz_set_files.h"

namespace {

constexpr std::string_view base_name = "CAPITALS";

constexpr std::array<std::pair<std::string_view, std::string_view>, 24> capitals{{
    {"France", "Paris"},
    {"Spain", "Madrid"},
    {"Portugal", "Lisbon"},
    {"Italy", "Rome"},
    {"Germany", "Berlin"},
    {"Austria", "Vienna"},
    {"Switzerland", "Bern"},
    {"Belgium", "Brussels"},
    {"The Netherlands", "Amsterdam"},
    {"Denmark", "Copenhagen"},
    {"Norway", "Oslo"},
    {"Sweden", "Stockholm"},
    {"Finland", "Helsinki"},
    {"Iceland", "Reykjavik"},
    {"Ireland", "Dublin"},
    {"Poland", "Warsaw"},
    {"Czechia", "Prague"},
    {"Hungary", "Budapest"},
    {"Greece", "Athens"},
    {"Romania", "Bucharest"},
    {"Bulgaria", "Sofia"},
    {"Croatia", "Zagreb"},
    {"Estonia", "Tallinn"},
    {"Lithuania", "Vilnius"},
}};

sets::SetHeader demo_header() {
    sets::SetHeader header;
    header.title = "Capitals of Europe";
    header.author = "Ovanter Demo";
    header.comments = {
        "Time to look at an atlas!",
        "A few capitals found. Keep exploring!",
        "Some right. Study the map a little more.",
        "Getting there. Try another round!",
        "Over half way across Europe!",
        "Good travelling. A few more to learn.",
        "Well done! You know your way around.",
        "Very good! Nearly a seasoned traveller.",
        "Excellent! Only a stop or two missed.",
        "Perfect! Every capital in its place!",
    };
    header.intro_lines = {
        "Welcome to the Capitals of Europe quiz!",
        "",
        "Each page shows countries in the grey area and",
        "their capitals, mixed up, in the black area.",
        "",
        "Pick a country with the arrow keys and <ENTER>,",
        "then pick its capital the same way.",
        "",
        "Every right pair makes the score bar grow.",
        "",
        "Good luck!",
    };
    return header;
}

void write_demo_quiz(const platform::Files& files) {
    const std::string source = sets::source_file_name(base_name, sets::SetKind::quiz);
    std::filesystem::remove(files.resolve(source));
    {
        sets::SetFile file = sets::open_source_file(files, source, sets::SetKind::quiz);
        const sets::SetHeader header = demo_header();
        sets::write_header_block(file, header);
        sets::write_intro_block(file, header);
        std::int32_t n = 0;
        for (const auto& [country, capital] : capitals) {
            sets::QuizRecord record;
            record.question = std::string(country);
            record.answer = std::string(capital);
            sets::write_question(file, ++n, record);
        }
        file.close();
    }
    sets::compact_source_file(files, source, sets::SetKind::quiz);
    sets::publish_play_file(files, source, sets::SetKind::quiz);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        platform::print_error_line(std::string("usage: ") + argv[0] + " <directory>");
        return 2;
    }
    try {
        write_demo_quiz(platform::Files(argv[1]));
    } catch (const platform::RunError& error) {
        platform::print_error_line(error.report());
        return 1;
    } catch (const std::exception& error) {
        platform::print_error_line(std::string("make_demo_sets: ") + error.what());
        return 1;
    }
    return 0;
}
