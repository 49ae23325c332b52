#!/bin/sh
# The man page renders with man(1) without a single warning, and shows
# every option of the program's usage.
page="$1"
command -v man >/dev/null 2>&1 || { echo "man is not installed"; exit 77; }
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "FAIL: man reports:"; echo "$warnings"; exit 1
fi
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for option in --help --version --quiet --edit --stack --screenshot init.lsp .morva_history "EXIT STATUS"; do
    case "$text" in
        *"$option"*) ;;
        *) echo "FAIL: the man page does not mention $option"; exit 1 ;;
    esac
done
echo "ok: $page renders without warnings"
