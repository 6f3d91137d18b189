#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and runs the installed controller, with a clean
# environment, against an installed virtual PX01 until its main window reads and meters the unit.
# Fails if an installed program still points into the build tree or misses one of its files.
# usage: installed-controller.sh BUILD_DIR   (needs an X server on $DISPLAY)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
cleanup() {
    for pid in ${app:-} ${unit:-}; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    return 0
}
trap 'status=$?; cleanup; exit $status' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && tail -40 "$work/app.log" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" > "$work/install.log"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root="$work/root$prefix"
[ -x "$root/bin/px-controller" ] || fail "no installed px-controller under $root/bin"

# Nothing installed may find its libraries in the build tree.
while IFS= read -r -d '' file; do
    if head -c 4 "$file" | grep -q $'\x7fELF'; then
        if readelf -d "$file" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
            fail "$file searches the build tree"
        fi
    fi
done < <(find "$root" -type f -print0)

mkdir -p "$work/home" "$work/run" "$work/bus"
chmod 700 "$work/run"
clean_env=(env -i "DISPLAY=$DISPLAY" "HOME=$work/home" "XDG_RUNTIME_DIR=$work/run" "PATH=/usr/bin:/bin"
           "PX_VIRTUAL_BUS=$work/bus" "LIBGL_ALWAYS_SOFTWARE=1" "QT_QPA_PLATFORM=xcb")
[ -n "${XAUTHORITY:-}" ] && clean_env+=("XAUTHORITY=$XAUTHORITY")

"${clean_env[@]}" "$root/bin/pxsim" --model PX01 --socket-dir "$work/bus" > "$work/unit.log" 2>&1 &
unit=$!
for _ in $(seq 300); do grep -q ' on ' "$work/unit.log" && break; kill -0 "$unit" || fail "pxsim ended"; sleep 0.1; done

"${clean_env[@]}" "$root/bin/px-controller" > "$work/app.log" 2>&1 &
app=$!

# The window shows a unit once the home view meters it: the unit then streams its meters.
shown=""
for _ in $(seq 600); do
    kill -0 "$app" 2>/dev/null || fail "the installed controller ended"
    state=$("${clean_env[@]}" "$root/bin/pxsim" ctl --socket-dir "$work/bus" PX01-0001 '{"cmd":"dump"}' 2>/dev/null || true)
    if echo "$state" | grep -q '"meterStreams":[1-9]'; then shown=yes; break; fi
    sleep 0.2
done
[ -n "$shown" ] || fail "the installed controller never showed the unit"
xdotool search --name "Korvan PX Controller" > /dev/null || fail "no main window"

# First start took the starter presets from the installed data folder, and the maker presets
# were found there too (the mic setting view lists them from it).
ls "$work/home/Documents/Korvan/PX/Presets/"*/* > /dev/null 2>&1 || fail "no starter presets were copied"
if grep -qiE 'module .* is not installed|cannot load library|failed to load' "$work/app.log"; then
    fail "the installed controller misses a module or library"
fi
# The model plug-in's folder holds the plug-in alone: nothing else is tried as one.
if grep -q 'not a model plug-in' "$work/app.log"; then
    fail "libraries beside the model plug-in were tried as plug-ins"
fi
echo "PASS: the installed controller shows a virtual PX01"
