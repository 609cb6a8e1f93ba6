/*
 * Builds the help windows the test editors share and the "Creating test" note, each through
 * help_window, so all are yellow on red with a double frame. The three help windows sit outside
 * the unnamed namespace so test_editor.cpp can name them in its entry ranges. Their text lines
 * stay inside the unnamed namespace.
 */
#include "author/test_editor_parts.h"

namespace author {

namespace {

// Lines sit one row inside each frame: question_lines_help spans rows 9 to 14 and its lines fall
// on rows 10, 11 and 13.
constexpr TextLine question_lines_help_lines[] = {
    {11, 10, "The question will be presented in a Quiz or Test exactly"},
    {11, 11, "as it is on this screen. No futher formatting is done."},
    {11, 13, "  Press any key or Mouse Right Button to Continue"},
};
constexpr TextLine review_key_help_lines[] = {
    {6, 7, "Ovanter offers an option of Reviewing the material contained"},
    {6, 8, "in a Test or Quiz.  A Menu is presented showing which items have"},
    {6, 9, "information available.  This Key will be that Menu's entry."},
    {6, 10, "If no Text is entered below, the Key will not appear on the Menu."},
    {6, 12, "Only items which have both a Key and Text are offered in the Menu."},
    {6, 13, "If no Quiz or Test items have a Key and Text, the player will not"},
    {6, 14, "be given the option to Review."},
    {6, 16, "      Press any key or Mouse Right Button to Continue"},
};
// The longest list here: its window runs from row 4 to 19 to hold lines from row 5 to row 18.
constexpr TextLine review_text_help_lines[] = {
    {6, 5, "Additional information is entered here. When a Question has been"},
    {6, 6, "answered the player will be offered an opportunity to look at the"},
    {6, 7, "additional information."},
    {6, 9, "Ovanter also has an option of Reviewing the material contained"},
    {6, 10, "in a Test or Quiz.  A Menu is presented showing which items have"},
    {6, 11, "information available and the Key above will be in that Menu."},
    {6, 12, "If no Text is entered here, the Key will not appear on the Menu."},
    {6, 13, "Only items which have both a Key and Text are offered in the Menu."},
    {6, 15, "If no Quiz or Test items have a Key and Text, the player will not"},
    {6, 16, "be given the option to Review."},
    {6, 18, "      Press any key or Mouse Right Button to Continue"},
};
constexpr TextLine creating_test_lines[] = {{23, 11, "Creating test. Please wait ...... "}};

}  // namespace

constexpr TextWindow question_lines_help =
    help_window({.left = 9, .top = 9, .right = 69, .bottom = 14}, question_lines_help_lines);
constexpr TextWindow review_key_help =
    help_window({.left = 4, .top = 6, .right = 76, .bottom = 17}, review_key_help_lines);
constexpr TextWindow review_text_help =
    help_window({.left = 4, .top = 4, .right = 76, .bottom = 19}, review_text_help_lines);
// A three-row window, rows 10 to 12, which leaves only row 11 inside the frame for its single
// line.
constexpr TextWindow creating_test_note =
    help_window({.left = 20, .top = 10, .right = 60, .bottom = 12}, creating_test_lines);

}  // namespace author
