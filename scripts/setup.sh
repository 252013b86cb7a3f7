# Shared by scripts/run and scripts/test: installs the Debian packages that
# are missing and builds the project into $BUILD_DIR. Sourced, not run.
# ORVANE_BUILD_JOBS sets the number of build jobs (default: all processors).

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PACKAGE_LIST="$ROOT_DIR/scripts/debian-packages.txt"

install_missing_packages() {
    local wanted=()
    local package
    while read -r package; do
        case "$package" in ''|'#'*) continue ;; esac
        wanted+=("$package")
    done < "$PACKAGE_LIST"
    # One query for all of them: a query per package costs seconds.
    local installed
    installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null \
        | awk '/ install ok installed$/ { print $1 }')
    local missing=()
    for package in "${wanted[@]}"; do
        if ! grep -qx -- "$package" <<< "$installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# use_ninja: Ninja, where it is installed (debian-packages.txt has it), for
# build folders made from now on (a folder keeps the generator it was made
# with): it starts the next step the moment one ends and checks a build
# with nothing to do in a fraction of the time that make's recursive checks
# take. Called after the packages are installed.
use_ninja() {
    if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null 2>&1; then
        export CMAKE_GENERATOR=Ninja
    fi
}

build_jobs() {
    echo "${ORVANE_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# configure_project <build type> [cmake options...]: the build folder.
configure_project() {
    local build_type=$1
    shift
    use_ninja
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
}

# True when the program was built after the last change of any file it is
# built from: even a build with nothing to do spends seconds on its checks.
program_up_to_date() {
    local stamp="$BUILD_DIR/program-built.stamp"
    [ -x "$BUILD_DIR/orvane" ] && [ -f "$stamp" ] || return 1
    local sources=()
    local name
    for name in CMakeLists.txt cmake app core windows control doorstation planner options wizard forms platform \
        vocabulary resources tools; do
        [ -e "$ROOT_DIR/$name" ] && sources+=("$ROOT_DIR/$name")
    done
    [ -z "$(find "${sources[@]}" -newer "$stamp" -print -quit)" ]
}

# show_build_progress: reads a build's output and prints "  NN% built"
# each time the build passes another ten percent: make prints "[ NN%]",
# Ninja "[done/all]". Read line by line in the shell: an awk (Debian's
# mawk) would fill its input buffer first and show each step long after the
# build passed it.
show_build_progress() {
    local line percent step shown=0
    local make_progress='^\[ *([0-9]+)%\]'
    local ninja_progress='^\[([0-9]+)/([0-9]+)\]'
    while IFS= read -r line; do
        if [[ $line =~ $make_progress ]]; then
            percent=$((10#${BASH_REMATCH[1]}))
        elif [[ $line =~ $ninja_progress ]]; then
            percent=$((10#${BASH_REMATCH[1]} * 100 / 10#${BASH_REMATCH[2]}))
        else
            continue
        fi
        step=$((percent / 10 * 10))
        if ((step > shown)); then
            shown=$step
            printf '  %d%% built\n' "$step"
        fi
    done
}

# build_program <build type>: the program alone (no tests, no benchmarks),
# quietly; the build's output is shown only when the build fails. The tree
# is configured once; later builds re-run CMake only when it changed.
build_program() {
    local build_type=$1
    local output="$BUILD_DIR/build-output.log"
    if program_up_to_date; then
        return 0
    fi
    mkdir -p "$BUILD_DIR"
    local configured=true
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        configured=false
        echo "Building Orvane in $BUILD_DIR (the first build takes about ten minutes with two jobs; its progress follows)..."
    fi
    # The whole output goes to the log; the terminal sees the build's
    # progress only, one line whenever it passes another tenth.
    if ! {
        if ! $configured; then
            use_ninja
            cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$build_type" \
                -DBUILD_TESTING=OFF -DORVANE_BUILD_BENCHMARKS=OFF
        fi &&
        cmake --build "$BUILD_DIR" --target orvane -j "$(build_jobs)"
    } 2>&1 | tee "$output" | show_build_progress; then
        cat "$output" >&2
        echo "scripts: the build failed (its output is above and in $output)" >&2
        return 1
    fi
    touch "$BUILD_DIR/program-built.stamp"
}
