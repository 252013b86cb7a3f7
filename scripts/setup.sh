# Shared by scripts/run and scripts/test: installs the Debian packages that
# are missing and builds the project into $BUILD_DIR. Sourced, not run.

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PACKAGE_LIST="$ROOT_DIR/scripts/debian-packages.txt"

install_missing_packages() {
    local missing=()
    local package
    while read -r package; do
        case "$package" in ''|'#'*) continue ;; esac
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done < "$PACKAGE_LIST"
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

build_project() {
    local build_type=$1
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
    cmake --build "$BUILD_DIR" -j "$jobs"
}
