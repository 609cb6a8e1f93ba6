#include "platform/files/lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace platform {

namespace {

char fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool match_from(std::string_view p, std::string_view n) {
    // Iterative wildcard match with single-star backtracking.
    std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || fold(p[pi]) == fold(n[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

// Whether a directory entry is a regular file, following a symbolic link to what it
// points at (a dangling link is not one).
bool is_regular(const std::filesystem::path& dir, const dirent& entry) {
    if (entry.d_type == DT_REG) return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
    struct stat st {};
    return stat((dir / entry.d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Calls visit(name, regular) for each entry of dir in directory order; regular() tells
// whether the entry is a regular file (asked only when needed, as it may cost a stat).
template <typename Visit>
void for_each_entry(const std::filesystem::path& dir, Visit visit) {
    std::unique_ptr<DIR, DirCloser> handle(opendir(dir.c_str()));
    if (!handle) return;
    while (const dirent* entry = readdir(handle.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!visit(name, [&] { return is_regular(dir, *entry); })) return;
    }
}

}  // namespace

bool matches_dos_pattern(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") return true;
    return match_from(pattern, name);
}

Files::Files(std::filesystem::path root) : root_(std::move(root)) {}

std::vector<std::string> Files::find(std::string_view pattern, bool any_attribute) const {
    std::vector<std::string> names;
    for_each_entry(root_, [&](std::string_view name, const auto& regular) {
        if (!matches_dos_pattern(pattern, name)) return true;
        if (any_attribute || (name.front() != '.' && regular())) names.emplace_back(name);
        return true;
    });
    return names;
}

bool Files::exists(std::string_view pattern) const {
    bool found = false;
    for_each_entry(root_, [&](std::string_view name, const auto&) {
        found = matches_dos_pattern(pattern, name);
        return !found;
    });
    return found;
}

std::filesystem::path Files::resolve(std::string_view name) const {
    // Every file lies in the working directory: a name that arrives with a directory
    // part (from a set file's comment, say) is taken by its last part only.
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // A name of exactly this case wins over its case variants (dup.qiz and DUP.qiz may
    // both be there); otherwise the first variant in directory order.
    std::string existing;
    if (name.find_first_of("*?") == std::string_view::npos) {
        for_each_entry(root_, [&](std::string_view entry, const auto&) {
            if (entry == name) {
                existing = entry;
                return false;
            }
            if (existing.empty() && entry.size() == name.size() && match_from(name, entry)) existing = entry;
            return true;
        });
    }
    return root_ / (existing.empty() ? std::string(name) : existing);
}

}  // namespace platform
