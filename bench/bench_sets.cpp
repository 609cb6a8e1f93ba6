// Compaction and publishing of a full 100-question test source (goal: under 5 ms for
// both), and a player's reading of every question.
#include <benchmark/benchmark.h>

#include "sets/quiz_set_files.h"
#include "support/test_machine.h"

namespace {

constexpr int questions = 100;

// Fills every field of a record; the question lines repeat one letter chosen by i % 26, so
// question 27 gets 'b', and questions 10, 20, … 100 come out deleted, ten in all.
sets::TestRecord full_question(int i) {
    sets::TestRecord r;
    for (auto& line : r.question_lines) line = std::string(60, static_cast<char>('a' + i % 26));
    r.answer = "The answer to question " + std::to_string(i);
    for (auto& match : r.matches) match = " some match ";
    r.review_key = "Review " + std::to_string(i);
    for (auto& line : r.review_text) line = std::string(65, 'r');
    r.deleted = static_cast<std::uint8_t>(i % 10 == 0 ? 1 : 0);
    return r;
}

// A temporary directory holding SET.trc with 100 questions, every tenth deleted.
struct TestSource {
    // Declared before files, which is built from its path, so this order must stay.
    testing_support::TempDir dir;
    platform::Files files{dir.path()};
    std::vector<std::uint8_t> bytes;

    TestSource() {
        sets::SetFile file = sets::open_source_file(files, "SET.trc", sets::SetKind::test);
        for (int i = 1; i <= questions; ++i) sets::write_question(file, i, full_question(i));
        // The file is closed before its bytes are read, so the snapshot holds all 100 questions.
        file.close();
        bytes = dir.read("SET.trc");
    }
    // Puts back the uncompacted source, so each compaction starts from the same file.
    void restore() const { dir.write("SET.trc", bytes); }
};

void BM_CompactAndPublishTest(benchmark::State& state) {
    const TestSource source;
    for (auto _ : state) {
        // The restore is left out of the measured time.
        state.PauseTiming();
        source.restore();
        state.ResumeTiming();
        sets::compact_source_file(source.files, "SET.trc", sets::SetKind::test);
        sets::publish_play_file(source.files, "SET.trc", sets::SetKind::test);
    }
}
BENCHMARK(BM_CompactAndPublishTest)->Unit(benchmark::kMillisecond);

void BM_PublishTest(benchmark::State& state) {
    const TestSource source;
    // Publishing alone, with no restore between iterations.
    for (auto _ : state) sets::publish_play_file(source.files, "SET.trc", sets::SetKind::test);
}
BENCHMARK(BM_PublishTest)->Unit(benchmark::kMillisecond);

void BM_ReadEveryQuestion(benchmark::State& state) {
    const TestSource source;
    for (auto _ : state) {
        const sets::SetFile file = sets::open_play_file(source.files, "SET.trc", sets::SetKind::test);
        benchmark::DoNotOptimize(sets::read_header(file));
        // Questions are numbered from 1, as they were written.
        for (std::int32_t n = 1; n <= sets::question_count(file); ++n) {
            benchmark::DoNotOptimize(sets::read_question(file, n));
        }
    }
}
BENCHMARK(BM_ReadEveryQuestion)->Unit(benchmark::kMillisecond);

}  // namespace
