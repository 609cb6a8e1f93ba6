/*
 * Runs the export, show and list commands. export and show each require exactly one operand
 * through one_set and read that set whole through read_named_set, which reports its own failures,
 * so the callers only return a failure status. export then picks a format from --to, else the -o
 * extension, else GIFT. It checks that the format can hold the set's kind, writes the bank to the
 * file or to standard output, and afterwards tells each question that was left out. list gathers a
 * folder's sets from both play and source files, keeps one entry per name and kind, reads each for
 * its count and title, and prints them in aligned columns.
 */
#include "main/ovanset/set_commands.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "banks/bank_format.h"
#include "banks/encoding.h"
#include "banks/set_export.h"
#include "main/ovanset/arguments.h"
#include "main/ovanset/command_support.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "sets/whole_set.h"
#include "text/text.h"

namespace ovanset {

namespace {

constexpr std::array<Option, 2> export_options{{{"--to"}, {"-o"}}};

// The one set file a command names, read whole.
struct OpenedSet {
    std::string name;
    sets::SetContents contents;
};

std::optional<OpenedSet> read_named_set(const std::string& argument) {
    // The kind comes from the file name alone, so a name without a set extension is refused before
    // any reading.
    const auto kind = sets::kind_of_set_file(argument);
    if (!kind) {
        fail("not a set file: " + argument + " (a set file ends in .qiz, .tst, .mlt, .QRC, .trc or .mrc)");
        return std::nullopt;
    }
    const NamedFile file = named_file(argument);
    try {
        // Read failures are told here, so a caller that gets nullopt only has to return the
        // failure status.
        return OpenedSet{argument, sets::read_set(file.folder, file.name, *kind)};
    } catch (const platform::RunError& error) {
        fail(problem_text(error));
        return std::nullopt;
    }
}

// The format to write: --to, else the output file's extension, else GIFT.
std::optional<banks::BankFormat> export_format(const Arguments& args) {
    // --to takes precedence even when its name is unknown: the empty result is returned, and
    // run_export fails with the list of formats.
    if (const auto to = args.value("--to")) return banks::format_named(*to);
    // "-" means standard output, so its extension is not looked at.
    if (const auto output = args.value("-o"); output && *output != "-") {
        const std::string extension = std::filesystem::path(*output).extension().string();
        // The extension includes its dot, so substr(1) turns ".csv" into "csv". An extension that
        // names no format is ignored, so "-o out.txt" writes GIFT.
        if (!extension.empty())
            if (const auto named = banks::format_named(extension.substr(1))) return named;
    }
    return banks::BankFormat::gift;
}

std::optional<std::string> one_set(const Arguments& args, std::string_view command) {
    if (args.operands.size() == 1) return args.operands.front();
    // The message says whether no set or too many sets were named.
    fail(std::string(command) + (args.operands.empty() ? ": name a set file" : ": one set file at a time"));
    return std::nullopt;
}

}  // namespace

int run_export(std::span<const std::string_view> args) {
    const ParsedArguments parsed = parse_arguments(args, export_options);
    if (!parsed.error.empty()) return fail("export: " + parsed.error);
    const auto argument = one_set(parsed.arguments, "export");
    if (!argument) return exit_status::failure;
    const auto format = export_format(parsed.arguments);
    if (!format) return fail("--to: gift, aiken or csv");
    const auto set = read_named_set(*argument);
    if (!set) return exit_status::failure;
    // A format that cannot hold the set's kind ends the command before anything is written.
    if (!banks::format_holds(*format, set->contents.kind))
        return fail("Aiken holds only multiple-choice questions: " + *argument + " is a " +
                    std::string(banks::kind_noun(set->contents.kind)));
    const banks::ExportedText exported = banks::write_bank(set->contents, *format);
    const auto output = parsed.arguments.value("-o");
    if (output && *output != "-") {
        try {
            write_output_file(*output, exported.text);
        } catch (const platform::RunError& error) {
            return fail(problem_text(error));
        }
    } else if (!print(exported.text)) {
        return exit_status::failure;
    }
    // Questions the format could not keep are told after the bank is out, each prefixed with the
    // set's name, and they turn the exit status into not_all_kept.
    for (const std::string& line : exported.not_kept) tell(*argument + ": " + line);
    return exported.not_kept.empty() ? exit_status::ok : exit_status::not_all_kept;
}

int run_show(std::span<const std::string_view> args) {
    const ParsedArguments parsed = parse_arguments(args, {});
    if (!parsed.error.empty()) return fail("show: " + parsed.error);
    const auto argument = one_set(parsed.arguments, "show");
    if (!argument) return exit_status::failure;
    const auto set = read_named_set(*argument);
    if (!set) return exit_status::failure;
    // The name is made visible before it becomes the heading of the printed set.
    return print(banks::readable_set(platform::visible_text(*argument), set->contents)) ? exit_status::ok
                                                                                        : exit_status::failure;
}

namespace {

// One set of a folder as list shows it.
struct ListedSet {
    std::string name;  // the play file's name without its extension (or the source's)
    sets::SetKind kind;
    std::string file;  // the file its line is read from: the play file, else the source
    // True when only a source file was found; list then marks the title "not yet published".
    bool source_only = false;
};

std::vector<ListedSet> sets_in(const platform::Files& folder) {
    // The key is the upper-cased name plus the kind, so names that differ only in case make one
    // set per kind. The map's order sorts the listing by that name, then by kind.
    std::map<std::pair<std::string, int>, ListedSet> found;
    for (const sets::SetKind kind : {sets::SetKind::quiz, sets::SetKind::test, sets::SetKind::multiple_choice}) {
        // Play files are searched before sources, and try_emplace keeps the first entry, so a set
        // with both is listed from its play file.
        for (const bool play : {true, false}) {
            for (const std::string& file : folder.find(play ? sets::play_pattern(kind) : sets::source_pattern(kind))) {
                // The name is cut at the last dot; a file with no dot keeps its whole name,
                // because substr up to npos takes everything.
                const std::string name = file.substr(0, file.rfind('.'));
                found.try_emplace({text::upper_case(name), static_cast<int>(kind)}, ListedSet{name, kind, file, !play});
            }
        }
    }
    std::vector<ListedSet> listed;
    for (auto& [key, set] : found) listed.push_back(std::move(set));
    return listed;
}

// The line of a set: its kind, its number of playable questions and its title.
std::array<std::string, 4> listed_line(const platform::Files& folder, const ListedSet& set) {
    std::array<std::string, 4> line{platform::visible_text(set.name), std::string(banks::kind_noun(set.kind)), "", ""};
    // A set that cannot be read still gets a line: its count stays empty and the problem takes the
    // place of the title.
    try {
        const sets::SetContents contents = sets::read_set(folder, set.file, set.kind);
        line[2] = std::to_string(banks::played_questions(contents).size());
        line[3] = banks::to_utf8(contents.header.title) + (set.source_only ? " (not yet published)" : "");
    } catch (const platform::RunError& error) {
        line[3] = problem_text(error);
    }
    return line;
}

}  // namespace

int run_list(std::span<const std::string_view> args) {
    const ParsedArguments parsed = parse_arguments(args, {});
    if (!parsed.error.empty()) return fail("list: " + parsed.error);
    if (parsed.arguments.operands.size() > 1) return fail("list: one folder at a time");
    const std::string folder_name = parsed.arguments.operands.empty() ? "." : parsed.arguments.operands.front();
    std::error_code error;
    if (!std::filesystem::is_directory(folder_name, error)) {
        return fail("cannot list " + folder_name + ": " + (error ? error.message() : std::string("not a folder")));
    }
    const platform::Files folder(folder_name);
    std::vector<std::array<std::string, 4>> lines{{"SET", "KIND", "QUESTIONS", "TITLE"}};
    for (const ListedSet& set : sets_in(folder)) lines.push_back(listed_line(folder, set));
    // Only the heading line means the folder holds no sets; this is told and still gives ok.
    if (lines.size() == 1) {
        tell("no sets in " + folder_name);
        return exit_status::ok;
    }
    // Widths are kept for the first three columns only, counted in bytes; the title comes last and
    // is not padded.
    std::array<std::size_t, 3> widths{};
    for (const auto& line : lines)
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], line[column].size());
    std::string out;
    for (const auto& line : lines) {
        // Adding 2 to the width leaves two spaces between columns.
        out += line[0] + std::string(widths[0] - line[0].size() + 2, ' ');
        out += line[1] + std::string(widths[1] - line[1].size() + 2, ' ');
        // The count is padded on the left so that numbers align on the right: width 3 and "7" give
        // "  7".
        out += std::string(widths[2] - line[2].size(), ' ') + line[2] + "  " + line[3];
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += '\n';
    }
    return print(out) ? exit_status::ok : exit_status::failure;
}

}  // namespace ovanset
