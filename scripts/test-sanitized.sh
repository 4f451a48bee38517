#!/usr/bin/env bash
# Builds a second tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test in it:
#   scripts/test-sanitized.sh [build folder, default build-sanitized]
# Any report fails its test. The suppression files in tests/sanitizers/ say why each entry is there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitized}
jobs=${JOBS:-$(nproc)}

# Two of the undefined-behaviour checks are left out. The alignment check (every access through a pointer) and
# the null check (every dereference) give each executable two thirds of its size: each check keeps a record of
# its place, and every test executable links the whole application, so the tree took 16 GB of disk. A
# misaligned access is no fault on x86-64, and a null dereference still stops the test with AddressSanitizer's
# report and stack.
sanitize="-fsanitize=address,undefined -fno-sanitize=alignment,null -fno-omit-frame-pointer"
# -O1 keeps the instrumented build quick and its stacks readable; -g1 gives stacks their lines at a tenth
# of the disk; debug information stays out of the executables. The checks' source locations need millions of
# relocations per test executable, which packed relocations keep to a few megabytes.
# The instrumented program runs 2-3 times slower: the end-to-end flows' real-time limits stretch to match.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMBRIX_BENCHMARKS=OFF -DTAMBRIX_E2E_TIME_FACTOR=3 \
    "-DCMAKE_C_FLAGS=$sanitize" "-DCMAKE_CXX_FLAGS=$sanitize" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--strip-debug -Wl,-z,pack-relative-relocs $sanitize" "-DCMAKE_SHARED_LINKER_FLAGS=$sanitize"
# The build runs instrumented tools of its own (the picture, sample and clip generators); a leak check at
# their exit is no test, and its stop-the-world tracer has crashed there once.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j "$jobs"

suppressions="$PWD/tests/sanitizers"
# The leak check's own stop-the-world tracer crashed ("Tracer caught signal 11") in tests that merely decode
# a JPEG on the main thread: the picture library, loaded with Qt's image plugin, keeps a few bytes of
# thread-local storage that glibc allocates with malloc, and when that block happens to start 16 bytes into a
# page, this runtime takes the 16 bytes before it for an old glibc's block header and records a nonsense
# range, which the tracer then scans. Whether a block lands there depends only on the heap's layout, so any
# change anywhere could bring it about. Without following the dynamic blocks the leak check still runs in full:
# it only no longer counts what those few bytes point to as reachable, which makes it stricter, never laxer.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$suppressions/ubsan.supp"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs"
