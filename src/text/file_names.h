// File names that arrive as text (from a set's comment, a typed line): every file the
// program reads or writes lies in the working directory, so only a name's last part counts.
#pragma once
#include <string>
#include <string_view>

namespace text {

// The name after its last "/", "\" or drive colon: "c:\sub\hello.txt" and "sub/hello.txt"
// both give "hello.txt".
std::string_view without_directory(std::string_view name);

// The file a typed or stored name stands for: its base (directory and extension dropped)
// with extension appended. "" when that is no single file: nothing before the extension,
// or a wildcard ("*", "?") that would match other files.
std::string plain_file_name(std::string_view name, std::string_view extension);

// Why a name the user typed cannot name a file, as a one-line message short enough for
// any prompt's window; "" when it can. A wildcard ("*", "?") would stand for other files,
// a control character (0 to 31, 127) for no character the name can show, and a name of
// nothing but blanks for no name at all (the empty name is no fault: it asks for the list).
std::string_view typed_name_fault(std::string_view typed);

}  // namespace text
