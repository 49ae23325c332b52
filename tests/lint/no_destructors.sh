#!/bin/sh
# The interpreter leaves functions by longjmp, which runs no destructors: no
# function that can be jumped over may own an automatic object with a
# non-trivial destructor. This flags local declarations of the usual
# suspects in the interpreter's sources. A line that is safe (leaf code that
# can never lead to a jump) says so with a "leaf:" comment.
src=${1:?usage: no_destructors.sh SRC_DIR}
hits=$(grep -rnE '^[[:space:]]+(const[[:space:]]+)?std::(string|vector|unique_ptr|shared_ptr|map|unordered_map|set|function|ostringstream|stringstream|deque|list|lock_guard|unique_lock)\b' \
        "$src" --include='*.cpp' --include='*.h' \
    | grep -v 'leaf:' | grep -v '[[:space:]]static[[:space:]]' | grep -v ':[[:space:]]*static[[:space:]]' \
    | grep -v "^$src/platform/")
if [ -n "$hits" ]; then
    echo "automatic objects with destructors in code that can be jumped over:"
    echo "$hits"
    exit 1
fi
echo "no automatic objects with destructors outside leaf code"
