# Shared by the commands in this folder. Sourcing it moves to the root of the checkout.
set -euo pipefail
callerDirectory=$PWD
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

# The host is tiny, so the VM gets a small heap and its quick compiler only. -Xrs leaves Ctrl-C to the window, which
# then closes as it does by its button. Under -Xrs the VM would open its attach socket in /tmp at once, and a killed
# game would leave it there, so the attach mechanism is off.
vm=(java -XX:+UseSerialGC -Xms2m -Xmx64m -XX:TieredStopAtLevel=1 -XX:-UsePerfData -Xrs -XX:+DisableAttachMechanism)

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
