#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build until it has made RUNS executions or run SECONDS,
# JOBS harnesses at a time, and prints one line of figures per harness.
#
#   tools/fuzz-campaign.sh [--build DIR] [--corpus DIR] [--runs N] [--seconds S] [--jobs J]
#                          [harness ...]
#
# The build folder is configured (clang, PX_FUZZ=ON) and built when it has no harnesses yet. Each
# harness keeps its corpus under the corpus folder, so a later campaign starts where this one
# ended; the preset readers start from the maker and starter presets of the build. A harness
# that stops on a finding leaves its output in <corpus>/<harness>.log and the input in its
# corpus folder's crash-* file; the exit code is then 1.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
corpus=${TMPDIR:-/tmp}/px-fuzz-corpus
runs=1000000
seconds=1800
jobs=1
harnesses=()
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$(realpath -m "$2"); shift 2 ;;
        --corpus) corpus=$(realpath -m "$2"); shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) harnesses+=("$1"); shift ;;
    esac
done

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DPX_FUZZ=ON -DPX_TESTS=OFF \
        > /dev/null || exit 1
fi
if [ ${#harnesses[@]} -eq 0 ]; then
    mapfile -t harnesses < <(ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[a-z0-9_]*\): .*/\1/p' | grep -v '_autogen' | sort -u)
fi
cmake --build "$build" --target shipped-presets "${harnesses[@]}" > "$corpus.build.log" 2>&1 \
    || { echo "build failed, see $corpus.build.log" >&2; exit 1; }

# The preset readers start from real presets rather than from nothing.
seeded=" fuzz_mbdf fuzz_presetlibrary fuzz_presetsection fuzz_presetimport fuzz_gamefxpreset "

run_one() {
    local name=$1 dir=$corpus/$1 start rc execs
    mkdir -p "$dir"
    if [[ $seeded == *" $name "* ]]; then
        find "$build/share" "$build/bin/Presets" -name '*.pxpreset' -exec cp {} "$dir/" \; 2>/dev/null
    fi
    start=$(date +%s)
    # The harnesses write into temporary folders of their own; the working folder stays clean.
    (cd "$dir/.." && ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES='*.debug=false;px.*.warning=false;px.*.info=false' \
        "$build/fuzz/$name" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/" "$dir" > "$corpus/$name.log" 2>&1)
    rc=$?
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$corpus/$name.log" | grep -o '[0-9]*$')
    printf '%-22s %s  executions %9s  seconds %5d  corpus %5d  %s\n' "$name" \
        "$([ $rc -eq 0 ] && echo clean || echo FOUND)" "${execs:-?}" $(( $(date +%s) - start )) \
        "$(find "$dir" -maxdepth 1 -type f ! -name 'crash-*' | wc -l)" \
        "$(grep -o 'ERROR: [A-Za-z]*Sanitizer: [a-z-]*\|runtime error\|deadly signal' "$corpus/$name.log" | head -1)"
    return $rc
}
export -f run_one
export build corpus runs seconds seeded

mkdir -p "$corpus"
printf '%s\n' "${harnesses[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || exit 1
