#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/keys.h"
#include "support/case_name.h"

namespace {

using testing_support::PrintTo;
using platform::KeyDecoder;
using Codes = std::vector<std::uint8_t>;

// Feeds the bytes in one go, lets the Esc wait run out, and returns every code.
Codes decode(KeyDecoder& decoder, std::string_view bytes) {
    decoder.feed(bytes);
    decoder.timeout();
    Codes codes;
    while (decoder.has_key()) codes.push_back(decoder.take().code);
    return codes;
}

Codes decode(std::string_view bytes) {
    KeyDecoder decoder;
    return decode(decoder, bytes);
}

struct Case {
    const char* name;
    std::string bytes;
    Codes codes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyForms : public ::testing::TestWithParam<Case> {};

TEST_P(KeyForms, DecodeToTheProgramCodes) {
    const Case& c = GetParam();
    EXPECT_EQ(decode(c.bytes), c.codes);
}

TEST_P(KeyForms, DecodeTheSameWhenSplitAtEveryByte) {
    const Case& c = GetParam();
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
        KeyDecoder decoder;
        decoder.feed(std::string_view(c.bytes).substr(0, cut));
        EXPECT_EQ(decode(decoder, std::string_view(c.bytes).substr(cut)), c.codes) << "cut at " << cut;
    }
}

using namespace keys;

const Case key_forms[] = {
    {"letters", "aZ9 ~", {'a', 'Z', '9', ' ', '~'}},
    {"enter_cr_and_lf", "\r\n", {enter, enter}},
    {"tab", "\t", {tab}},
    {"backspace_del_and_ctrl_h", "\x7f\x08", {backspace, backspace}},
    {"ctrl_letters", "\x01\x03\x19\x1a", {1, 3, 25, 26}},
    {"ctrl_space_ignored", std::string(1, '\0'), {}},
    {"lone_esc", "\x1b", {esc}},
    {"esc_esc", "\x1b\x1b", {esc, esc}},
    {"alt_letter_dropped", "\x1bx", {}},
    {"csi_arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {up, down, right, left}},
    {"ss3_arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {up, down, right, left}},
    {"modified_arrows", "\x1b[1;5A\x1b[1;2D", {up, left}},
    {"rxvt_shift_arrows", "\x1b[a\x1b[d", {up, left}},
    {"rxvt_ctrl_arrows", "\x1bOb\x1bOc", {down, right}},
    {"home_end_letters", "\x1b[H\x1b[F\x1bOH\x1bOF", {home, end, home, end}},
    {"home_end_numbers", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {home, end, home, end}},
    {"ins_del_pgup_pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {ins, del, pgup, pgdn}},
    {"modified_del", "\x1b[3;5~", {del}},
    {"rxvt_shifted_and_ctrl", "\x1b[2$\x1b[5^\x1b[6@", {ins, pgup, pgdn}},
    {"ss3_f1_f4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {f1, f2, f3, f4}},
    {"csi_f1_f4_modified", "\x1b[1;2P\x1b[1;5S", {f1, f4}},
    {"tilde_f1_f5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {f1, f2, f3, f4, f5}},
    {"tilde_f6_f10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {f6, f7, f8, f9, f10}},
    {"linux_f1_f5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {f1, f2, f3, f4, f5}},
    {"keypad_application_mode", "\x1bOp\x1bOy\x1bOM\x1bOk", {'0', '9', enter, '+'}},
    {"utf8_e_acute", "\xc3\xa9", {130}},
    {"utf8_box_and_shade", "\xe2\x95\x94\xe2\x96\x91", {201, 176}},
    {"utf8_without_cp437_ignored", "\xe2\x82\xac" "a", {'a'}},
    {"utf8_control_symbols_not_typed", "\xe2\x98\xba\xe2\x8c\x82", {}},
    {"utf8_alias_beta", "\xce\xb2", {225}},
    {"invalid_utf8_dropped", "\xc3" "a\x80\xff\xc0\xaf" "b", {'a', 'b'}},
    {"overlong_utf8_dropped", "\xe0\x80\xaf" "c", {'c'}},
    {"overlong_upper_half_dropped", "\xe0\x83\xa9" "c" "\xf0\x80\x83\xa9" "d", {'c', 'd'}},
    {"surrogate_dropped", "\xed\xa0\x80" "d", {'d'}},
    {"cursor_report_dropped", "x\x1b[12;40Ry", {'x', 'y'}},
    {"private_reply_dropped", "\x1b[?1;2c\x1b[>0;95;0c", {}},
    {"focus_events_dropped", "\x1b[I\x1b[O", {}},
    {"paste_markers_dropped", "\x1b[200~hi\x1b[201~", {'h', 'i'}},
    {"osc_reply_bel_dropped", "\x1b]11;rgb:0000/0000/0000\x07z", {'z'}},
    {"osc_reply_st_dropped", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\z", {'z'}},
    {"dcs_dropped", "\x1bP1$r0m\x1b\\q", {'q'}},
    {"csi_with_intermediate_dropped", "\x1b[0 q\x1b[?1$y", {}},
    {"unknown_csi_dropped_whole", "\x1b[99;1;5~\x1b[Zk", {'k'}},
    {"overlong_csi_dropped_whole", "\x1b[" + std::string(200, '1') + "~w", {'w'}},
    {"sgr_mouse_left_press", "\x1b[<0;10;5M", {left_button}},
    {"sgr_mouse_right_press", "\x1b[<2;10;5M", {right_button}},
    {"sgr_mouse_middle_ignored", "\x1b[<1;10;5M\x1b[<1;10;5m", {}},
    {"sgr_mouse_wheel", "\x1b[<64;3;3M\x1b[<65;3;3M", {mouse_up, mouse_down}},
    {"sgr_mouse_motion_per_cell", "\x1b[<35;10;10M\x1b[<35;12;9M", {mouse_up, mouse_right, mouse_right}},
    {"sgr_mouse_drag_moves", "\x1b[<0;5;5M\x1b[<32;5;7M\x1b[<0;5;7m", {left_button, mouse_down, mouse_down}},
    {"sgr_mouse_modified_press", "\x1b[<16;1;1M", {left_button}},
    {"sgr_mouse_malformed_dropped", "\x1b[<0;1M\x1b[<0;1;2;3M\x1b[<0:1;1M", {}},
    {"x10_mouse_press", "\x1b[M" "\x20\x2a\x25", {left_button}},
    {"x10_mouse_motion", "\x1b[M" "\x43\x2a\x25" "\x1b[M" "\x43\x29\x25", {mouse_left}},
    {"x10_raw_bytes_not_keys", "\x1b[M" "\x22\x7f\x1b" "a", {right_button, 'a'}},
    {"esc_interrupts_csi", "\x1b[1\x1b[A", {up}},
    {"control_byte_aborts_csi", "\x1b[1\r", {enter}},
};

using testing_support::case_name;

INSTANTIATE_TEST_SUITE_P(Table, KeyForms, ::testing::ValuesIn(key_forms), case_name);

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.has_key());
    EXPECT_TRUE(decoder.incomplete());
    decoder.timeout();
    ASSERT_TRUE(decoder.has_key());
    EXPECT_EQ(decoder.take().code, keys::esc);
    EXPECT_FALSE(decoder.incomplete());
}

TEST(KeyDecoder, UnfinishedSequenceIsDroppedOnTimeout) {
    EXPECT_EQ(decode("\x1b[1;5"), Codes{});
    EXPECT_EQ(decode("\x1b]0;title"), Codes{});
    EXPECT_EQ(decode("\xe2\x95"), Codes{});
}

TEST(KeyDecoder, DescribedSequencesWin) {
    KeyDecoder decoder;
    decoder.add_sequence("\x1b[25~", keys::f10);  // a terminal with an odd F10
    decoder.add_sequence("\x1bq", keys::f1);      // two-byte form
    decoder.add_sequence("\x7f", keys::del);      // not Esc-led: ignored
    EXPECT_EQ(decode(decoder, "\x1b[25~\x1bq\x7f"), (Codes{keys::f10, keys::f1, keys::backspace}));
}

TEST(KeyDecoder, Latin1InputWhenNotUtf8) {
    KeyDecoder decoder(false);
    EXPECT_EQ(decode(decoder, "\xe9\x85\xa0"), (Codes{130, 255}));
}

TEST(KeyDecoder, MouseButtonsHeldUntilReleased) {
    KeyDecoder decoder;
    decoder.feed("\x1b[<0;1;1M\x1b[<2;1;1M");
    EXPECT_EQ(decoder.buttons(), platform::left_button_bit | platform::right_button_bit);
    decoder.feed("\x1b[<0;1;1m");
    EXPECT_EQ(decoder.buttons(), platform::right_button_bit);
    decoder.feed("\x1b[M" "\x23\x21\x21");  // X10 release: every button
    EXPECT_EQ(decoder.buttons(), 0);
}

TEST(KeyDecoder, MotionIsClampedToTheScreen) {
    // From far outside the 80 x 25 screen the move counts only screen cells.
    const Codes codes = decode("\x1b[<35;1;1M\x1b[<35;300;200M");
    EXPECT_EQ(codes.size(), 79u + 24u);
}

struct PointerCase {
    const char* name;
    int origin_left;
    int origin_top;
    std::string bytes;
    platform::KeyEvent last;  // the last code the bytes give, with where the pointer was
};

class MousePositions : public ::testing::TestWithParam<PointerCase> {};

TEST_P(MousePositions, ComeWithTheirCodeInScreenCells) {
    const PointerCase& c = GetParam();
    KeyDecoder decoder;
    decoder.set_origin(c.origin_left, c.origin_top);
    decoder.feed(c.bytes);
    decoder.timeout();
    platform::KeyEvent last{};
    while (decoder.has_key()) last = decoder.take();
    EXPECT_EQ(last, c.last);
}

using platform::PointerAction;

INSTANTIATE_TEST_SUITE_P(
    Cases, MousePositions,
    ::testing::Values(
        PointerCase{"SgrLeftClick", 0, 0, "\x1b[<0;12;7M", {keys::left_button, true, {PointerAction::button, 12, 7}}},
        PointerCase{"SgrRightClick", 0, 0, "\x1b[<2;80;25M", {keys::right_button, true, {PointerAction::button, 80, 25}}},
        PointerCase{"X10LeftClick", 0, 0, "\x1b[M +'", {keys::left_button, true, {PointerAction::button, 11, 7}}},
        PointerCase{"MotionCarriesTheCellItEndsOn", 0, 0, "\x1b[<35;4;4M\x1b[<35;6;4M",
                    {keys::mouse_right, true, {PointerAction::moved, 6, 4}}},
        PointerCase{"WheelDownIsMouseDown", 0, 0, "\x1b[<65;30;9M", {keys::mouse_down, true, {PointerAction::wheel, 30, 9}}},
        PointerCase{"WheelUpIsMouseUp", 0, 0, "\x1b[<64;30;9M", {keys::mouse_up, true, {PointerAction::wheel, 30, 9}}},
        PointerCase{"CentredScreenTakesTheOriginOff", 20, 7, "\x1b[<0;21;8M",
                    {keys::left_button, true, {PointerAction::button, 1, 1}}},
        PointerCase{"ClickLeftOfACentredScreenIsItsEdge", 20, 7, "\x1b[<0;3;40M",
                    {keys::left_button, true, {PointerAction::button, 1, 25}}},
        PointerCase{"TypedKeyHasNoPointer", 0, 0, "\x1b[<0;5;5Mq", {'q', false, {}}}),
    testing_support::case_name);

TEST(KeyDecoder, MouseResetDropsOnlyMouseCodes) {
    KeyDecoder decoder;
    decoder.feed("\x1b[<0;4;4M\xc3\xa9\x1b[<35;5;4M");  // click, typed 130, motion right (131)
    decoder.reset_mouse();
    EXPECT_EQ(decoder.buttons(), 0);
    ASSERT_TRUE(decoder.has_key());
    const platform::KeyEvent typed = decoder.take();
    EXPECT_EQ(typed.code, 130);
    EXPECT_FALSE(typed.from_mouse);
    EXPECT_FALSE(decoder.has_key());
}

TEST(KeyDecoder, DroppingPointerMotionKeepsTypedKeysAndButtons) {
    KeyDecoder decoder;
    // Motion (the pointer known from a first report, then one cell right and down), a
    // wheel turn, a typed é (130, the code of "mouse left"), a click, motion again.
    decoder.feed("\x1b[<35;4;4M\x1b[<35;5;5M\x1b[<64;5;5M\xc3\xa9\x1b[<0;5;5M\x1b[<35;6;5M");
    decoder.drop_pointer_motion();
    ASSERT_TRUE(decoder.has_key());
    const platform::KeyEvent typed = decoder.take();
    EXPECT_EQ(typed.code, 130);
    EXPECT_FALSE(typed.from_mouse);
    decoder.drop_pointer_motion();
    EXPECT_EQ(decoder.take().code, keys::left_button);
    decoder.drop_pointer_motion();
    EXPECT_FALSE(decoder.has_key());
    EXPECT_EQ(decoder.buttons(), platform::left_button_bit);
}

TEST(KeyDecoder, DropKeysKeepsASequenceUnderWay) {
    KeyDecoder decoder;
    decoder.feed("ab\x1b[");
    decoder.drop_keys();
    EXPECT_EQ(decode(decoder, "A"), Codes{keys::up});
}

// Never 0, never the line feed (Enter is 13) and never 127 (Backspace is 8).
bool allowed(std::uint8_t code) { return code != 0 && code != 10 && code != 127; }

TEST(KeyDecoder, RandomBytesNeverCrashOrYieldForbiddenCodes) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 40);
    KeyDecoder decoder;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i) bytes.push_back(static_cast<char>(byte(random)));
        decoder.feed(bytes);
        if (round % 7 == 0) decoder.timeout();
        while (decoder.has_key()) {
            const std::uint8_t code = decoder.take().code;
            ASSERT_TRUE(allowed(code)) << int(code);
        }
    }
}

TEST(KeyDecoder, EveryEscapePrefixedByteIsHandled) {
    // Esc followed by any byte, a BEL (which also ends a string) and a letter: the
    // letter always comes through.
    for (int b = 0; b < 256; ++b) {
        const std::string bytes = std::string("\x1b") + static_cast<char>(b) + "\x07" "k";
        const Codes codes = decode(bytes);
        ASSERT_FALSE(codes.empty()) << b;
        EXPECT_EQ(codes.back(), 'k') << b;
    }
}

}  // namespace
