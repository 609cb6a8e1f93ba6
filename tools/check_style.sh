#!/usr/bin/env bash
# Checks the code's style: every C++ file laid out as .clang-format says, and no clang-tidy
# warning in src/ beyond those listed in tools/tidy_baseline.txt.
#
#   tools/check_style.sh format                 layout only
#   tools/check_style.sh fix                    lays out every file as .clang-format says
#   tools/check_style.sh tidy <build dir>       tidy warnings, with compile_commands.json
#   tools/check_style.sh baseline <build dir>   writes the baseline from the tree as it is
#
# Tidy results are kept per source file in <build dir>/tidy-cache, keyed by the file and
# the headers of src/ it includes, so that a run after a small change checks only what
# it touched.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-format}"

cpp_files() { git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'tools/*.cpp' \
                  'tools/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 2>/dev/null ||
              find src tests bench tools fuzz -name '*.cpp' -o -name '*.h'; }

check_format() {
    local files
    mapfile -t files < <(cpp_files)
    if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/ovanter-format.$$; then
        grep -E '^[^ ].*(warning|error):' /tmp/ovanter-format.$$ | sed -E 's/:[0-9]+:[0-9]+: .*//' | sort -u | head -20 >&2
        rm -f /tmp/ovanter-format.$$
        echo "Files above are not formatted: run clang-format -i on them." >&2
        return 1
    fi
    rm -f /tmp/ovanter-format.$$
    echo "Formatting: every file as .clang-format says."
}

# The key a source's tidy result is kept under: the source, every header of src/ it
# includes (as the compiler's dependency file lists them) and .clang-tidy, so that a
# change reruns only the sources it can touch. Without a dependency file (a build not
# made yet) every header of src/ counts.
tidy_key() {
    local source="$1" depfile="$2"
    {
        cat "$source" .clang-tidy
        if [ -n "$depfile" ] && [ -f "$depfile" ]; then
            grep -oE '[^ ]*/src/[^ ]*\.h' "$depfile" | sed 's|.*/src/|src/|' | sort -u |
                while read -r header; do
                    # A header moved or removed since the last build counts by its absence.
                    if [ -f "$header" ]; then cat "$header"; else echo "gone: $header"; fi
                done
        else
            find src -name '*.h' -print0 | sort -z | xargs -0 cat
        fi
    } | sha1sum | cut -c1-20
}

# "source key" lines: each source of src/ and the key of its cached result.
tidy_keys() {
    local build="$1"
    declare -A depfile_of
    local depfile
    while IFS= read -r depfile; do
        local source="src/${depfile#*.dir/src/}"
        depfile_of["${source%.o.d}"]="$depfile"
    done < <(find "$build" -path '*.dir/src/*.cpp.o.d' 2>/dev/null)
    local source
    while IFS= read -r source; do
        echo "$source $(tidy_key "$source" "${depfile_of[$source]:-}")"
    done < <(find src -name '*.cpp' | sort)
}

# "file check count" lines of the warnings clang-tidy gives for src/, sorted.
tidy_counts() {
    local build="$1" cache="$1/tidy-cache"
    mkdir -p "$cache"
    local keyed
    keyed=$(tidy_keys "$build")
    local pending=()
    while read -r source key; do
        [ -f "$cache/$key" ] || pending+=("$source:$cache/$key")
    done <<<"$keyed"
    if ((${#pending[@]})); then
        echo "clang-tidy: checking ${#pending[@]} source file(s)..." >&2
        printf '%s\n' "${pending[@]}" | xargs -P "$(nproc)" -I{} bash -c '
            source="${1%%:*}"; out="${1#*:}"
            if ! said=$(clang-tidy -p "$2" --quiet "$source" 2>/dev/null); then
                grep -E "error:" <<<"$said" | head -3 >&2
                echo "clang-tidy could not check $source." >&2
                exit 255
            fi
            sed -nE "s|^$3/([^:]+):[0-9]+:[0-9]+: warning: .*\[([a-z0-9.,-]+)\]\$|\1 \2|p" <<<"$said" >"$out.tmp"
            mv "$out.tmp" "$out"' _ {} "$build" "$PWD"
    fi
    # Per source, the warnings of each file and check; a header's, which every source
    # including it reports, counted once.
    while read -r source key; do sort "$cache/$key" | uniq -c; done <<<"$keyed" |
        awk '{k = $2 " " $3; if ($1 > n[k]) n[k] = $1} END {for (k in n) print k, n[k]}' | sort
}

check_tidy() {
    local build="$1"
    local counts
    counts=$(tidy_counts "$build")
    local failed=0
    while read -r file check count; do
        local allowed
        allowed=$(awk -v f="$file" -v c="$check" '$1 == f && $2 == c {print $3}' tools/tidy_baseline.txt)
        if ((count > ${allowed:-0})); then
            echo "New clang-tidy warning: $file [$check] $count, was ${allowed:-0}" >&2
            failed=1
        fi
    done < <(grep . <<<"$counts" || true)
    if ((failed)); then
        echo "Run clang-tidy -p $build on the files above and fix what it says." >&2
        return 1
    fi
    echo "clang-tidy: no warning in src/ beyond tools/tidy_baseline.txt."
}

case "$mode" in
    format) check_format ;;
    fix) cpp_files | xargs -d '\n' clang-format -i ;;
    tidy) check_tidy "${2:?build directory}" ;;
    baseline) tidy_counts "${2:?build directory}" >tools/tidy_baseline.txt ;;
    *) echo "usage: tools/check_style.sh format | fix | tidy <build dir> | baseline <build dir>" >&2; exit 2 ;;
esac
