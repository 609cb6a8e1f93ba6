#include "screen/selection_list.h"

namespace screen {

void SelectionList::set(int number, std::string_view text) {
    if (number < 1 || number > capacity) return;
    entry(number).text = std::string(text.substr(0, text_capacity));
}

}  // namespace screen
