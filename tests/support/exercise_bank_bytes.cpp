/*
 * Pushes arbitrary bytes through every bank path: decoding, format detection, reading in each of
 * the three formats, fitting, planning sets, readable text, and writing each set back and reading
 * it again. Any broken property aborts the process.
 */
#include "support/exercise_bank_bytes.h"

#include <cstdlib>

#include "banks/bank_format.h"
#include "banks/encoding.h"
#include "banks/fit.h"
#include "banks/import_plan.h"
#include "banks/set_export.h"

namespace testing_support {

namespace {

// The code aborts rather than asserting so that the fuzzer and the corpus test both stop on the
// same input.
void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

void exercise_bank_bytes(std::span<const std::uint8_t> bytes) {
    const banks::DecodedBank decoded = banks::decode_bank(bytes);
    // The detected format is discarded: the call runs only for what it might do on odd text, and
    // the loop below tries every format anyway.
    static_cast<void>(banks::format_of_bank("bank", decoded.text));
    for (const banks::BankFormat format : {banks::BankFormat::gift, banks::BankFormat::aiken, banks::BankFormat::csv}) {
        const banks::FittedBank fitted = banks::fit_bank(banks::read_bank(decoded.text, format));
        for (const auto& records : fitted.records)
            for (const sets::QuestionRecord& record : records) require(sets::is_complete(record));
        for (const banks::PlannedSet& set : banks::plan_sets("fuzz", fitted.records, sets::default_header())) {
            static_cast<void>(banks::readable_set("fuzz", set.contents));
            for (const banks::BankFormat written :
                 {banks::BankFormat::gift, banks::BankFormat::aiken, banks::BankFormat::csv}) {
                // Formats that cannot hold the set's kind are skipped, not treated as failures.
                if (!banks::format_holds(written, set.contents.kind)) continue;
                const banks::FittedBank again =
                    banks::fit_bank(banks::read_bank(banks::write_bank(set.contents, written).text, written));
                // CSV holds every text as it is.
                if (written == banks::BankFormat::csv) require(again.of(set.contents.kind) == set.contents.questions);
            }
        }
    }
}

}  // namespace testing_support
