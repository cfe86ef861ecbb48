# Shared by the commands in this folder. Sourcing it moves to the root of the checkout.
set -euo pipefail
callerDirectory=$PWD
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# build_assets: turns the sources in assets/ into build/assets/.
build_assets() {
    node assets/tool/build.mjs --out build/assets
}

# build_code PRESET [TARGET...]: configures the preset on first use and builds it.
build_code() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        echo "Configuring the $preset build"
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    ninja -C "build/$preset" "$@"
}
