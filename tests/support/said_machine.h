// A test machine whose display says the screen as the linear display does: what it
// would write at each wait for the user, and the focus line of every such wait, also
// of one that says nothing new.
#pragma once
#include <string>
#include <vector>

#include "platform/terminal/transcript_writer.h"
#include "support/test_machine.h"

namespace testing_support {

class SaidDisplay final : public platform::Display {
public:
    void present(const platform::CellGrid&, const platform::CursorState&) override {}
    void present_to_user(const platform::CellGrid& cells, const platform::CursorState&,
                         const platform::Cues& cues) override {
        said += writer_.render(cells, cues);
        focus_lines.push_back(platform::focus_line({cells, cues}, platform::GlyphSet::utf8));
    }
    std::string said;
    std::vector<std::string> focus_lines;

private:
    platform::TranscriptWriter writer_{platform::GlyphSet::utf8};
};

// What the linear display would say of the screens a test machine's display is shown
// for the user, kept beside the cells a scenario reads.
class SaidTranscript {
public:
    explicit SaidTranscript(platform::NullDisplay& display) {
        display.on_present_to_user = [this](const platform::CellGrid& cells, const platform::Cues& cues) {
            said += writer_.render(cells, cues);
        };
    }
    std::string said;

private:
    platform::TranscriptWriter writer_{platform::GlyphSet::utf8};
};

// The clock, input, speaker, shell and files of a TestMachine, with a SaidDisplay.
struct SaidMachine {
    TestMachine base;
    SaidDisplay display;
    platform::Machine machine{display, base.keys, base.clock, base.speaker, base.shell, base.files};
    screen::Session session{machine};
    screen::Console& con = session.console;
    platform::ScriptedInput& keys = base.keys;
};

}  // namespace testing_support
