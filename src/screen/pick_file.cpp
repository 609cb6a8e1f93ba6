/*
 * Lists the files that match a mask, sorts them without regard to case, and hands them to the pick
 * list, mapping the picked item number back to its file name. The outcome tells apart a pick,
 * leaving the list, and no match at all.
 */
#include "screen/pick_file.h"

#include <algorithm>

#include "text/text.h"

namespace screen {

namespace {

bool before_ignoring_case(const std::string& a, const std::string& b) {
    const std::string ua = text::upper_case(a);
    const std::string ub = text::upper_case(b);
    // Names that differ only in case fall back to plain byte order, so equal-looking names still
    // get a fixed order.
    return ua != ub ? ua < ub : a < b;
}

}  // namespace

PickedFile pick_file(Console& con, std::string_view mask, const PickListSettings& settings) {
    std::vector<std::string> names = con.machine().files.find(mask);
    if (names.empty()) return {PickedFile::Outcome::none_found, {}};
    std::sort(names.begin(), names.end(), before_ignoring_case);
    PickListSettings list = settings;
    // Without a title from the caller, the upper-cased mask with a blank on each side becomes the
    // title.
    if (list.title.empty()) list.title = " " + text::upper_case(mask) + " ";
    const PickResult picked = show_pick_list(con, list, names, static_cast<int>(names.size()));
    // Item 0 means the list was left without a pick.
    if (picked.item == 0) return {PickedFile::Outcome::left, {}};
    return {PickedFile::Outcome::picked, names[static_cast<std::size_t>(picked.item - 1)]};
}

}  // namespace screen
