/*
 * Runs ovanset import: reads each bank named, fits its questions into three lists of records,
 * groups the banks by base name, plans the sets and writes them. run checks every option first,
 * then reads every bank before writing any, so an option or bank that fails stops the command
 * before anything is written. write checks names, locks every planned set, then writes them in
 * order; report prints each bank's notes and the totals on standard error, and its result picks
 * status 0 or 1.
 */
#include "main/ovanset/import_command.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "banks/bank_format.h"
#include "banks/encoding.h"
#include "banks/fit.h"
#include "banks/import_plan.h"
#include "banks/set_export.h"
#include "main/ovanset/arguments.h"
#include "main/ovanset/command_support.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "platform/visible_text.h"
#include "text/text.h"

namespace ovanset {

namespace {

// Only --replace is a flag; the other options take a value.
constexpr std::array<Option, 6> import_options{
    {{"--into"}, {"--name"}, {"--title"}, {"--author"}, {"--from"}, {"--replace", false}}};

// Banks larger than this are refused before they are read whole.
constexpr std::size_t largest_bank = 256 * 1024 * 1024;

struct ReadBank {
    std::string name;  // as given on the command line
    // --name, when given, is the base of every bank, so groups merges them all into one set of
    // each kind.
    std::string base;
    banks::FittedBank fitted;
};

// The records of every bank that shares a base name.
struct BankGroup {
    std::string base;
    // One list for each list of fitted.records, the banks' records added in command-line order.
    std::array<std::vector<sets::QuestionRecord>, 3> records;
};

bool is_name_character(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes below 0x20 and 0x7f are refused, with the path and wildcard characters; bytes
    // from 0x80 pass.
    return byte >= 0x20 && byte != 0x7f && c != '/' && c != '\\' && c != '.' && c != '*' && c != '?';
}

// A set's base name from a bank's file name: the name without its extension, any
// character a base name cannot hold made "_".
std::string base_of_bank(std::string_view bank) {
    // stem drops the folder and the last extension: "dir/world.quiz.gift" gives "world.quiz", then
    // "world_quiz".
    std::string base = std::filesystem::path(bank).stem().string();
    for (char& c : base)
        if (!is_name_character(c)) c = '_';
    // A name with no stem left becomes "bank".
    return base.empty() ? std::string("bank") : base;
}

std::optional<std::string> base_name_error(std::string_view base) {
    if (base.empty()) return "--name: a set needs a name";
    if (base.size() > 100) return "--name: at most 100 characters";
    if (!std::all_of(base.begin(), base.end(), is_name_character))
        return "--name: a set's name holds no \"/\", \"\\\", \".\", \"*\", \"?\" or control character";
    return std::nullopt;
}

// A header text from the command line in code page 437, or why it cannot be.
std::optional<std::string> header_text(std::string_view option, std::string_view utf8, std::size_t capacity,
                                       std::string& text) {
    // Converted before the length test, so the capacity counts converted characters, not UTF-8
    // bytes.
    const banks::Cp437Text converted = banks::to_cp437(utf8);
    if (!converted.missing.empty())
        return std::string(option) + ": characters that code page 437 lacks: " + converted.missing;
    if (converted.text.size() > capacity)
        return std::string(option) + ": at most " + std::to_string(capacity) + " characters";
    // The header text changes only when the value is accepted.
    text = converted.text;
    return std::nullopt;
}

class Import {
public:
    // args_ is kept by reference, so the Arguments must outlive the Import.
    explicit Import(const Arguments& args) : args_(args), files_(args.value("--into").value_or(".")) {}

    int run() {
        if (args_.operands.empty()) return fail("import: name a bank to import");
        if (const auto name = args_.value("--name"))
            if (const auto error = base_name_error(*name)) return fail(*error);
        if (const auto from = args_.value("--from"); from && !banks::format_named(*from))
            return fail("--from: gift, aiken or csv");
        // The default header takes the given title and author; without --title each group gets its
        // base as title in plan.
        header_ = sets::default_header();
        if (const auto title = args_.value("--title"))
            if (const auto error = header_text("--title", *title, sets::SetHeader::title_capacity, header_.title))
                return fail(*error);
        if (const auto author = args_.value("--author"))
            if (const auto error = header_text("--author", *author, sets::SetHeader::author_capacity, header_.author))
                return fail(*error);
        // The first bank that cannot be read ends the command; nothing has been written by then.
        for (const std::string& bank : args_.operands)
            if (!read(bank)) return exit_status::failure;
        return write();
    }

private:
    bool read(const std::string& bank) {
        std::vector<std::uint8_t> bytes;
        try {
            // Reading at most one byte past the limit is enough to tell a bank too large without
            // reading it all.
            bytes = platform::read_whole_file(bank, bank, largest_bank + 1);
        } catch (const platform::RunError& error) {
            fail(problem_text(error));
            return false;
        }
        if (bytes.size() > largest_bank) {
            fail("cannot read " + bank + ": larger than 256 MB");
            return false;
        }
        const banks::DecodedBank decoded = banks::decode_bank(bytes);
        const auto from = args_.value("--from");
        // --from wins over telling the format from the name and the text.
        const auto format = from ? banks::format_named(*from) : banks::format_of_bank(bank, decoded.text);
        if (!format) {
            fail("cannot tell the format of " + bank + ": name it with --from gift, aiken or csv");
            return false;
        }
        const banks::ParsedBank parsed = banks::read_bank(decoded.text, *format);
        if (parsed.error) {
            fail("cannot read " + bank + (parsed.error->line > 0 ? ":" + std::to_string(parsed.error->line) : "") +
                 ": " + parsed.error->why);
            return false;
        }
        ReadBank read{bank, args_.value("--name").value_or(base_of_bank(bank)), banks::fit_bank(parsed)};
        if (!decoded.note.empty())
            read.fitted.report.insert(read.fitted.report.begin(), {0, banks::ReportLine::Kind::note, decoded.note});
        banks_.push_back(std::move(read));
        return true;
    }

    std::vector<BankGroup> groups() const {
        std::vector<BankGroup> groups;
        for (const ReadBank& bank : banks_) {
            auto group = std::find_if(groups.begin(), groups.end(), [&](const BankGroup& g) {
                // Bases are compared upper-cased, so "World" and "WORLD" share a group, which
                // keeps the first bank's spelling.
                return text::upper_case(g.base) == text::upper_case(bank.base);
            });
            // Groups keep the order in which their bases first appear.
            if (group == groups.end()) group = groups.insert(groups.end(), BankGroup{bank.base, {}});
            for (std::size_t k = 0; k < group->records.size(); ++k)
                group->records[k].insert(group->records[k].end(), bank.fitted.records[k].begin(),
                                         bank.fitted.records[k].end());
        }
        return groups;
    }

    std::vector<banks::PlannedSet> plan() const {
        std::vector<banks::PlannedSet> planned;
        for (const BankGroup& group : groups()) {
            sets::SetHeader header = header_;
            if (!args_.has("--title")) {
                header.title = banks::to_cp437(group.base).text;
                // The base may be longer than a title holds, so it is cut to the capacity.
                header.title.resize(std::min(header.title.size(), sets::SetHeader::title_capacity));
            }
            // plan_sets may give several sets for a group; they all go into one list.
            for (banks::PlannedSet& set : banks::plan_sets(group.base, group.records, header))
                planned.push_back(std::move(set));
        }
        return planned;
    }

    // Why the sets cannot be written as planned: a name written twice, or a set there
    // already (unless --replace).
    std::optional<std::string> name_clash(const std::vector<banks::PlannedSet>& planned) const {
        std::vector<std::string> names;
        for (const banks::PlannedSet& set : planned) {
            // Both the source and the play file name of each set are checked.
            for (const std::string& name : {sets::source_file_name(set.base, set.contents.kind),
                                            sets::play_file_name(set.base, set.contents.kind)}) {
                // Names are compared upper-cased, so two sets differing only in case clash.
                if (std::find(names.begin(), names.end(), text::upper_case(name)) != names.end())
                    return "two banks would both be written as " + name + ": give them names of their own with --name";
                names.push_back(text::upper_case(name));
                // --replace allows writing over files there already, but never two planned sets
                // with one name.
                if (!args_.has("--replace") && files_.exists(name))
                    return (files_.root() / name).string() + " is there already: --replace writes over it";
            }
        }
        return std::nullopt;
    }

    int write() {
        const std::vector<banks::PlannedSet> planned = plan();
        // With nothing to write the report is still printed, and the status is 1.
        if (planned.empty()) {
            report();
            tell("no question to import");
            return exit_status::not_all_kept;
        }
        // Names are checked before the folder is made, so a clash leaves no new folder.
        if (const auto clash = name_clash(planned)) return fail(*clash);
        std::error_code error;
        // Makes the --into folder and its parents; a folder there already is no error.
        std::filesystem::create_directories(files_.root(), error);
        if (error) return fail("cannot write in " + files_.root().string() + ": " + error.message());
        // Every set is locked against its editors before any is written, so that a set
        // open in an editor leaves all of them as they were.
        std::vector<platform::FileLock> locks;
        try {
            // locks[i] belongs to planned[i], and write_set gets that lock.
            for (const banks::PlannedSet& set : planned)
                locks.push_back(sets::lock_set(files_, set.base, set.contents.kind));
        } catch (const platform::RunError& e) {
            return fail(problem_text(e));
        }
        std::string written;
        for (std::size_t i = 0; i < planned.size(); ++i) {
            const banks::PlannedSet& set = planned[i];
            try {
                sets::write_set(files_, set.base, set.contents, locks[i]);
            } catch (const platform::RunError& e) {
                // A failure here leaves the sets before it written and ends with status 2.
                return fail(problem_text(e));
            }
            const std::size_t count = set.contents.questions.size();
            written += sets::source_file_name(set.base, set.contents.kind) + ", " +
                       sets::play_file_name(set.base, set.contents.kind) + ": a " +
                       std::string(banks::kind_noun(set.contents.kind)) + " of " + std::to_string(count) +
                       (count == 1 ? " question\n" : " questions\n");
        }
        // The list of sets goes to standard output only once all are written.
        if (!print(written)) return exit_status::failure;
        // The report goes to standard error; its result picks status 0 or 1.
        return report() ? exit_status::ok : exit_status::not_all_kept;
    }

    // Prints the report and the counts; true when every question was imported whole.
    bool report() const {
        banks::ImportCounts counts;
        for (const ReadBank& bank : banks_) {
            for (const banks::ReportLine& line : bank.fitted.report)
                platform::print_error_line(banks::report_text(bank.name, line));
            // The counts cover every bank, so the summary is for the whole import.
            counts.add(bank.fitted);
        }
        platform::print_error_line(banks::summary_text(counts));
        return counts.all_imported();
    }

    const Arguments& args_;
    platform::Files files_;
    sets::SetHeader header_;
    // Banks in command-line order, read before any is written.
    std::vector<ReadBank> banks_;
};

}  // namespace

int run_import(std::span<const std::string_view> args) {
    const ParsedArguments parsed = parse_arguments(args, import_options);
    if (!parsed.error.empty()) return fail("import: " + parsed.error);
    // The Import holds a reference to parsed.arguments, which lives until run returns.
    return Import(parsed.arguments).run();
}

}  // namespace ovanset
