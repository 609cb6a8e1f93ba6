// File lookup in the working directory by DOS pattern, without regard to case.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True when name matches the DOS pattern ("*", "?", case ignored; "*.*" matches every name).
bool matches_dos_pattern(std::string_view pattern, std::string_view name);

class Files {
public:
    // Every file of the program lies in root (the current directory when run for real).
    explicit Files(std::filesystem::path root);

    // Names of the regular files (or links to them) matching the pattern, in directory
    // order: what can be opened as a file. Names starting with "." are hidden; pipes,
    // devices, directories and dangling links are not files. any_attribute lists every
    // entry that matches.
    std::vector<std::string> find(std::string_view pattern, bool any_attribute = false) const;
    // True when anything matches the pattern, hidden files and directories included.
    bool exists(std::string_view pattern) const;
    // The path to open for name: the existing entry of exactly that name, else one whose
    // name matches without regard to case, else a new file of exactly that name. Writing X.MLT where x.mlt exists so
    // replaces x.mlt instead of adding a second file. A directory part of the name is
    // dropped, so the path always lies in root.
    std::filesystem::path resolve(std::string_view name) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace platform
