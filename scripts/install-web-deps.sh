#!/bin/sh
# Installs what the page needs when it is missing: Debian's emscripten (to
# build it; `build` installs only that), and for its tests Debian's chromium
# and the test driver from npm (tests/web/package-lock.json, into
# tests/web/node_modules). Run as root, or with sudo available.
set -e
cd "$(dirname "$0")/.."
need=""
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
packages="emscripten"
command -v node >/dev/null || packages="$packages nodejs"
if [ "$1" != build ]; then
    packages="$packages chromium"
    command -v npm >/dev/null || packages="$packages npm"
fi
for pkg in $packages; do
    have "$pkg" || need="$need $pkg"
done
if [ -n "$need" ]; then
    echo "installing:$need"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
    else
        sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
    fi
fi
[ "$1" = build ] && exit 0
if [ ! -d tests/web/node_modules/playwright-core ]; then
    (cd tests/web && npm ci --no-audit --no-fund)
fi
