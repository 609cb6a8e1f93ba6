/*
 * Tests the decoder that turns terminal input bytes into key, character and mouse events. Bytes go
 * in through feed; events are queued and taken out with has_event and take. timeout settles a
 * pending Esc or drops an unfinished sequence. The main table is decoded in one go, and again
 * split at every byte to show that state carries across feeds. Further tests cover Esc timing,
 * sequences supplied by the caller, Latin-1 input, the held-button mask, clearing mouse and
 * pending events, and a random-input test that checks every event stays within the documented
 * ranges.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/keys.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using platform::InputEvent;
using platform::KeyDecoder;
using platform::MouseAction;
using platform::MouseButton;
using testing_support::PrintTo;
using Events = std::vector<InputEvent>;

// Feeds the bytes in one go, lets the Esc wait run out, and returns every event.
Events decode(KeyDecoder& decoder, std::string_view bytes) {
    decoder.feed(bytes);
    // Without the timeout, a trailing lone Esc or an unfinished sequence would stay pending, and
    // the event it stands for would never be returned.
    decoder.timeout();
    Events events;
    while (decoder.has_event()) events.push_back(decoder.take());
    return events;
}

Events decode(std::string_view bytes) {
    KeyDecoder decoder;
    return decode(decoder, bytes);
}

InputEvent k(platform::Key key) { return InputEvent::of_key(key); }
InputEvent c(char32_t character) { return InputEvent::of_character(character); }
// The column and row are screen cells counted from 1.
InputEvent mouse(MouseAction action, MouseButton button, int column, int row) {
    return InputEvent::of_mouse({action, button, column, row});
}
InputEvent press(int column, int row, MouseButton button = MouseButton::left) {
    return mouse(MouseAction::press, button, column, row);
}
InputEvent release(int column, int row, MouseButton button = MouseButton::left) {
    return mouse(MouseAction::release, button, column, row);
}
InputEvent motion(int column, int row, MouseButton held = MouseButton::none) {
    return mouse(MouseAction::motion, held, column, row);
}
InputEvent wheel(bool up, int column, int row) {
    return mouse(up ? MouseAction::wheel_up : MouseAction::wheel_down, MouseButton::none, column, row);
}

constexpr auto right = MouseButton::right;
constexpr auto middle = MouseButton::middle;

// A mouse coordinate byte in the X10 form is the value plus 32. So "\x20\x2a\x25" is button 0 at
// column 0x2a-32=10 and row 0x25-32=5, which gives press(10, 5).
struct Case {
    const char* name;
    std::string bytes;
    Events events;
    // The screen stands this far in from the terminal's top left (a larger terminal).
    int origin_left = 0;
    // Mouse positions have the origin subtracted and are then clamped to the 80 by 25 screen. With
    // origin 20,7, a press at 21;8 lands on 1,1, one at 100;32 on 80,25, and one at 3;40 gives -17
    // and 33, which clamp to 1 and 25.
    int origin_top = 0;
};

class KeyForms : public ::testing::TestWithParam<Case> {};

KeyDecoder decoder_for(const Case& c) {
    KeyDecoder decoder;
    decoder.set_origin(c.origin_left, c.origin_top);
    return decoder;
}

TEST_P(KeyForms, DecodeToInputEvents) {
    const Case& c = GetParam();
    KeyDecoder decoder = decoder_for(c);
    EXPECT_EQ(decode(decoder, c.bytes), c.events);
}

// The prefix is fed with no timeout, so an Esc that ends the prefix keeps waiting for more bytes
// instead of becoming a key. Events from both feeds stay in the queue, and decode collects them
// all.
TEST_P(KeyForms, DecodeTheSameWhenSplitAtEveryByte) {
    const Case& c = GetParam();
    for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
        KeyDecoder decoder = decoder_for(c);
        decoder.feed(std::string_view(c.bytes).substr(0, cut));
        EXPECT_EQ(decode(decoder, std::string_view(c.bytes).substr(cut)), c.events) << "cut at " << cut;
    }
}

using namespace keys;

// Modifiers on keys are dropped, as in "\x1b[1;5A" and the rxvt forms "\x1b[a", "\x1bOb" and
// "\x1b[2$", which give the plain key. Keypad application codes give the characters their keys
// print, with Enter for OM. Replies, focus reports, paste markers and OSC and DCS strings produce
// nothing. In SGR reports, 32 added to the button marks motion, 64 and 65 are the wheel, and 16 is
// a modifier that still counts as a left press. Consecutive motion reports collapse into the last
// one, unless another event comes between them.
const Case key_forms[] = {
    {"ascii_characters", "aZ9 ~", {c('a'), c('Z'), c('9'), c(' '), c('~')}},
    {"enter_cr_and_lf", "\r\n", {k(enter), k(enter)}},
    {"tab", "\t", {k(tab)}},
    {"backspace_del_and_ctrl_h", "\x7f\x08", {k(backspace), k(backspace)}},
    {"ctrl_letters",
     "\x01\x03\x19\x1a",
     {k(ctrl_a), k(platform::control_key(3)), k(ctrl_y), k(platform::control_key(26))}},
    {"ctrl_space_ignored", std::string(1, '\0'), {}},
    {"lone_esc", "\x1b", {k(esc)}},
    {"esc_esc", "\x1b\x1b", {k(esc), k(esc)}},
    {"alt_letter_dropped", "\x1bx", {}},
    {"csi_arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {k(up), k(down), k(keys::right), k(left)}},
    {"ss3_arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {k(up), k(down), k(keys::right), k(left)}},
    {"modified_arrows", "\x1b[1;5A\x1b[1;2D", {k(up), k(left)}},
    {"rxvt_shift_arrows", "\x1b[a\x1b[d", {k(up), k(left)}},
    {"rxvt_ctrl_arrows", "\x1bOb\x1bOc", {k(down), k(keys::right)}},
    {"home_end_letters", "\x1b[H\x1b[F\x1bOH\x1bOF", {k(home), k(end), k(home), k(end)}},
    {"home_end_numbers", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {k(home), k(end), k(home), k(end)}},
    {"ins_del_pgup_pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {k(ins), k(del), k(pgup), k(pgdn)}},
    {"modified_del", "\x1b[3;5~", {k(del)}},
    {"rxvt_shifted_and_ctrl", "\x1b[2$\x1b[5^\x1b[6@", {k(ins), k(pgup), k(pgdn)}},
    {"ss3_f1_f4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {k(f1), k(f2), k(f3), k(f4)}},
    {"csi_f1_f4_modified", "\x1b[1;2P\x1b[1;5S", {k(f1), k(f4)}},
    {"tilde_f1_f5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {k(f1), k(f2), k(f3), k(f4), k(f5)}},
    {"tilde_f6_f10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {k(f6), k(f7), k(f8), k(f9), k(f10)}},
    {"linux_f1_f5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {k(f1), k(f2), k(f3), k(f4), k(f5)}},
    {"keypad_application_mode", "\x1bOp\x1bOy\x1bOM\x1bOk", {c('0'), c('9'), k(enter), c('+')}},
    // Characters: the code point as typed, and its code page 437 byte where it has one.
    {"utf8_e_acute", "\xc3\xa9", {c(U'\u00e9')}},
    {"utf8_box_and_shade", "\xe2\x95\x94\xe2\x96\x91", {c(U'\u2554'), c(U'\u2591')}},
    {"utf8_euro_has_no_byte",
     "\xe2\x82\xac"
     "a",
     {c(U'\u20ac'), c('a')}},
    {"utf8_beyond_the_plane", "\xf0\x9f\x98\x80", {c(U'\U0001f600')}},
    {"utf8_control_symbols_have_no_byte", "\xe2\x98\xba\xe2\x8c\x82", {c(U'\u263a'), c(U'\u2302')}},
    {"utf8_c1_controls_dropped",
     "\xc2\x85\xc2\x9b"
     "e",
     {c('e')}},
    {"utf8_alias_beta", "\xce\xb2", {c(U'\u03b2')}},
    {"invalid_utf8_dropped",
     "\xc3"
     "a\x80\xff\xc0\xaf"
     "b",
     {c('a'), c('b')}},
    {"overlong_utf8_dropped",
     "\xe0\x80\xaf"
     "c",
     {c('c')}},
    {"overlong_upper_half_dropped",
     "\xe0\x83\xa9"
     "c"
     "\xf0\x80\x83\xa9"
     "d",
     {c('c'), c('d')}},
    {"surrogate_dropped",
     "\xed\xa0\x80"
     "d",
     {c('d')}},
    {"cursor_report_dropped", "x\x1b[12;40Ry", {c('x'), c('y')}},
    {"private_reply_dropped", "\x1b[?1;2c\x1b[>0;95;0c", {}},
    {"focus_events_dropped", "\x1b[I\x1b[O", {}},
    {"paste_markers_dropped", "\x1b[200~hi\x1b[201~", {c('h'), c('i')}},
    {"osc_reply_bel_dropped", "\x1b]11;rgb:0000/0000/0000\x07z", {c('z')}},
    {"osc_reply_st_dropped", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\z", {c('z')}},
    {"dcs_dropped", "\x1bP1$r0m\x1b\\q", {c('q')}},
    {"csi_with_intermediate_dropped", "\x1b[0 q\x1b[?1$y", {}},
    {"unknown_csi_dropped_whole", "\x1b[99;1;5~\x1b[Zk", {c('k')}},
    {"overlong_csi_dropped_whole", "\x1b[" + std::string(200, '1') + "~w", {c('w')}},
    // The mouse: SGR reports (1006) and the older X10 form, in cells of the screen.
    {"sgr_left_press_and_release", "\x1b[<0;10;5M\x1b[<0;10;5m", {press(10, 5), release(10, 5)}},
    {"sgr_right_press", "\x1b[<2;10;5M", {press(10, 5, right)}},
    {"sgr_middle_press_and_release", "\x1b[<1;10;5M\x1b[<1;10;5m", {press(10, 5, middle), release(10, 5, middle)}},
    {"sgr_wheel", "\x1b[<64;3;3M\x1b[<65;3;4M", {wheel(true, 3, 3), wheel(false, 3, 4)}},
    {"sgr_wheel_sideways_and_release_dropped", "\x1b[<66;3;3M\x1b[<67;3;3M\x1b[<64;3;3m", {}},
    {"sgr_motion_is_the_cell_it_ends_on", "\x1b[<35;10;10M\x1b[<35;12;9M", {motion(12, 9)}},
    {"sgr_motion_between_keys_kept", "\x1b[<35;2;2Ma\x1b[<35;3;2M", {motion(2, 2), c('a'), motion(3, 2)}},
    {"sgr_drag_holds_the_button",
     "\x1b[<0;5;5M\x1b[<32;5;7M\x1b[<0;5;7m",
     {press(5, 5), motion(5, 7, MouseButton::left), release(5, 7)}},
    {"sgr_modified_press", "\x1b[<16;1;1M", {press(1, 1)}},
    {"sgr_corners",
     "\x1b[<0;1;1M\x1b[<0;80;1M\x1b[<0;1;25M\x1b[<0;80;25M",
     {press(1, 1), press(80, 1), press(1, 25), press(80, 25)}},
    {"sgr_beyond_the_screen_is_its_edge",
     "\x1b[<0;81;26M\x1b[<0;300;200M\x1b[<0;0;0M",
     {press(80, 25), press(80, 25), press(1, 1)}},
    {"sgr_extra_buttons_dropped", "\x1b[<128;1;1M\x1b[<129;1;1M", {}},
    {"sgr_malformed_dropped", "\x1b[<0;1M\x1b[<0;1;2;3M\x1b[<0:1;1M", {}},
    {"centred_press_takes_the_origin_off", "\x1b[<0;21;8M", {press(1, 1)}, 20, 7},
    {"centred_far_corner", "\x1b[<2;100;32M", {press(80, 25, right)}, 20, 7},
    {"centred_motion_and_wheel", "\x1b[<35;60;20M\x1b[<65;60;20M", {motion(40, 13), wheel(false, 40, 13)}, 20, 7},
    {"centred_outside_is_the_nearest_edge", "\x1b[<0;3;40M", {press(1, 25)}, 20, 7},
    {"x10_press",
     "\x1b[M"
     "\x20\x2a\x25",
     {press(10, 5)}},
    {"x10_release_names_no_button",
     "\x1b[M"
     "\x20\x2a\x25"
     "\x1b[M"
     "\x23\x2a\x25",
     {press(10, 5), release(10, 5, MouseButton::none)}},
    {"x10_motion",
     "\x1b[M"
     "\x43\x2a\x25"
     "\x1b[M"
     "\x43\x29\x25",
     {motion(9, 5)}},
    {"x10_raw_bytes_not_keys",
     "\x1b[M"
     "\x22\x7f\x1b"
     "a",
     {press(80, 1, right), c('a')}},
    {"esc_interrupts_csi", "\x1b[1\x1b[A", {k(up)}},
    {"control_byte_aborts_csi", "\x1b[1\r", {k(enter)}},
};

using testing_support::case_name;

// In "x10_raw_bytes_not_keys", 0x7f and Esc are read as coordinates: 0x7f-32=95 clamps to column
// 80, and 0x1b-32=-5 clamps to row 1. The 'a' that follows is therefore the only character.
INSTANTIATE_TEST_SUITE_P(Table, KeyForms, ::testing::ValuesIn(key_forms), case_name);

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.has_event());
    // incomplete reports the Esc still held back, which tells the caller that a timeout is due.
    EXPECT_TRUE(decoder.incomplete());
    decoder.timeout();
    ASSERT_TRUE(decoder.has_event());
    EXPECT_EQ(decoder.take(), k(keys::esc));
    EXPECT_FALSE(decoder.incomplete());
}

TEST(KeyDecoder, UnfinishedSequenceIsDroppedOnTimeout) {
    // An unfinished CSI, OSC string, UTF-8 character and SGR mouse report are each dropped whole,
    // with no stray characters left behind.
    EXPECT_EQ(decode("\x1b[1;5"), Events{});
    EXPECT_EQ(decode("\x1b]0;title"), Events{});
    EXPECT_EQ(decode("\xe2\x95"), Events{});
    EXPECT_EQ(decode("\x1b[<0;12"), Events{});
}

TEST(KeyDecoder, CharacterSplitAcrossReadsComesWhole) {
    // A slow link: the euro sign's three bytes in three reads, each read handled alone.
    KeyDecoder decoder;
    decoder.feed("\xe2");
    EXPECT_FALSE(decoder.has_event());
    decoder.feed("\x82");
    EXPECT_FALSE(decoder.has_event());
    decoder.feed("\xac");
    ASSERT_TRUE(decoder.has_event());
    const InputEvent euro = decoder.take();
    EXPECT_EQ(euro, c(U'\u20ac'));
    // A character with no code page byte still reaches the caller as a code point, and its cp437
    // field is 0.
    EXPECT_EQ(euro.cp437, 0) << "code page 437 has no euro sign";
}

struct ByteCase {
    const char* name;
    char32_t typed;
    std::uint8_t cp437;  // 0: none
};

class CharacterBytes : public ::testing::TestWithParam<ByteCase> {};

TEST_P(CharacterBytes, AreTheCodePageBytesOrNone) {
    EXPECT_EQ(InputEvent::of_character(GetParam().typed).cp437, GetParam().cp437);
}

// The smiley is byte 1 and the house is byte 127 in the code page, but both give 0 here because an
// input character's byte is never a control code.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterBytes,
                         ::testing::Values(ByteCase{"Ascii", U'a', 'a'}, ByteCase{"Space", U' ', ' '},
                                           ByteCase{"EAcute", U'\u00e9', 0x82}, ByteCase{"CCedilla", U'\u00c7', 0x80},
                                           ByteCase{"FullBlock", U'\u2588', 0xdb}, ByteCase{"Euro", U'\u20ac', 0},
                                           ByteCase{"LStroke", U'\u0142', 0},
                                           ByteCase{"SmileyIsAControlByte", U'\u263a', 0},
                                           ByteCase{"HouseIsByte127", U'\u2302', 0}),
                         testing_support::case_name);

TEST(KeyDecoder, DescribedSequencesWin) {
    KeyDecoder decoder;
    decoder.add_sequence("\x1b[25~", keys::f10);  // a terminal with an odd F10
    decoder.add_sequence("\x1bq", keys::f1);      // two-byte form
    // Only sequences that start with Esc are added, so 0x7F still decodes as Backspace.
    decoder.add_sequence("\x7f", keys::del);      // not Esc-led: ignored
    EXPECT_EQ(decode(decoder, "\x1b[25~\x1bq\x7f"), (Events{k(keys::f10), k(keys::f1), k(keys::backspace)}));
}

TEST(KeyDecoder, Latin1InputWhenNotUtf8) {
    KeyDecoder decoder(false);
    // With UTF-8 off, each byte is its own Latin-1 code point: 0xE9 is é, 0xA0 is a no-break
    // space, and 0x85 is a C1 control, which is dropped.
    EXPECT_EQ(decode(decoder, "\xe9\x85\xa0"), (Events{c(U'\u00e9'), c(U'\u00a0')}));
}

TEST(KeyDecoder, MouseButtonsHeldUntilReleased) {
    KeyDecoder decoder;
    decoder.feed("\x1b[<0;1;1M\x1b[<2;1;1M");
    // buttons() is a bit mask that is updated as each report is fed, before any event is taken.
    EXPECT_EQ(decoder.buttons(), platform::left_button_bit | platform::right_button_bit);
    decoder.feed("\x1b[<0;1;1m");
    EXPECT_EQ(decoder.buttons(), platform::right_button_bit);
    decoder.feed(
        "\x1b[M"
        "\x23\x21\x21");  // X10 release: every button
    EXPECT_EQ(decoder.buttons(), 0);
}

TEST(KeyDecoder, MouseResetDropsOnlyMouseEvents) {
    KeyDecoder decoder;
    decoder.feed("\x1b[<0;4;4M\xc3\xa9\x1b[<35;5;4M");  // click, a typed é, motion
    decoder.reset_mouse();
    EXPECT_EQ(decoder.buttons(), 0);
    // The empty feed only runs the timeout and drains the queue, showing that the click and the
    // motion were removed while the é stayed.
    EXPECT_EQ(decode(decoder, ""), Events{c(U'\u00e9')});
}

TEST(KeyDecoder, DroppingPointerMotionKeepsKeysCharactersAndPresses) {
    KeyDecoder decoder;
    // Motion, a wheel turn, a typed é, a click, its release and motion again.
    decoder.feed("\x1b[<35;4;4M\x1b[<64;5;5M\xc3\xa9\x1b[<0;5;5M\x1b[<0;5;5m\x1b[<35;6;5M");
    // This removes the motion and the wheel turn queued ahead of the é.
    decoder.drop_pointer_motion();
    ASSERT_TRUE(decoder.has_event());
    EXPECT_EQ(decoder.take(), c(U'\u00e9'));
    decoder.drop_pointer_motion();
    ASSERT_TRUE(decoder.has_event());
    EXPECT_EQ(decoder.take(), press(5, 5));
    decoder.drop_pointer_motion();
    // The release and the final motion are gone too, so only keys, characters and presses survive
    // the drop.
    EXPECT_FALSE(decoder.has_event());
}

TEST(KeyDecoder, DropEventsKeepsASequenceUnderWay) {
    KeyDecoder decoder;
    decoder.feed("ab\x1b[");
    decoder.drop_events();
    // "a" and "b" are discarded, but the pending "\x1b[" is kept, so "A" completes it into Up.
    EXPECT_EQ(decode(decoder, "A"), Events{k(keys::up)});
}

// What the decoder may give: never Ctrl-Space (0), a line feed (Enter is 13) or 127
// (Backspace is 8); a character never below 32 nor a C1 control, and its code page byte
// never a control code; the mouse always on the screen.
bool well_formed(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::key: {
            const int key = static_cast<int>(e.key);
            // The values 0, 10 and 127 are never produced as keys, because Ctrl-Space is dropped,
            // a line feed becomes Enter, and DEL becomes Backspace.
            return key != 0 && key != 10 && key != 127;
        }
        case InputEvent::Kind::character:
            return e.code_point >= 32 && !(e.code_point >= 0x7f && e.code_point < 0xa0) && e.code_point <= 0x10ffff &&
                   (e.cp437 == 0 || (e.cp437 >= 32 && e.cp437 != 127));
        case InputEvent::Kind::mouse:
            // The bounds are the 80 by 25 screen that the decoder clamps mouse positions to.
            return e.mouse.column >= 1 && e.mouse.column <= 80 && e.mouse.row >= 1 && e.mouse.row <= 25;
    }
    return false;
}

TEST(KeyDecoder, RandomBytesNeverCrashOrYieldMalformedEvents) {
    // A fixed seed makes every run feed the same bytes, so a failure can be reproduced.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 40);
    KeyDecoder decoder;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        for (int i = length(random); i > 0; --i) bytes.push_back(static_cast<char>(byte(random)));
        decoder.feed(bytes);
        // The timeout runs only on every seventh round, so an unfinished sequence is sometimes
        // settled and sometimes carried into the next random chunk.
        if (round % 7 == 0) decoder.timeout();
        while (decoder.has_event()) {
            const InputEvent event = decoder.take();
            // ASSERT stops at the first bad event; describe gives a readable form of the event for
            // the failure message.
            ASSERT_TRUE(well_formed(event)) << describe(event);
        }
    }
}

TEST(KeyDecoder, EveryEscapePrefixedByteIsHandled) {
    // Esc followed by any byte, a BEL (which also ends a string) and a letter: the
    // letter always comes through.
    for (int b = 0; b < 256; ++b) {
        const std::string bytes = std::string("\x1b") + static_cast<char>(b) +
                                  "\x07"
                                  "k";
        const Events events = decode(bytes);
        ASSERT_FALSE(events.empty()) << b;
        EXPECT_EQ(events.back(), c('k')) << b;
    }
}

}  // namespace
