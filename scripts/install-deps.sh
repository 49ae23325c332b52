#!/bin/sh
# Installs what building and testing MORVA needs, from Debian's packages,
# when it is missing. Run as root, or with sudo available. With the argument
# "fuzz" it also installs clang and its fuzzing run time, which only the
# fuzz target (make fuzz, and CI) needs.
set -e
need=""
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
packages="g++ cmake make python3 libgtest-dev libpng-dev tmux"
if [ "$1" = fuzz ]; then packages="$packages clang libclang-rt-14-dev"; fi
for pkg in $packages; do
    have "$pkg" || need="$need $pkg"
done
[ -z "$need" ] && exit 0
echo "installing:$need"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
else
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need
fi
