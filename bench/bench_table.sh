#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench_table.sh OUTPUT_FOLDER BENCHMARK...
# Runs each benchmark in turn, keeps its whole output in OUTPUT_FOLDER/NAME.txt and gathers its
# RESULT lines (see bench_result.h) into one Markdown table, printed at the end and written to
# OUTPUT_FOLDER/table.md with the machine it ran on. A benchmark that fails gets a row saying so,
# and the script then ends with status 1; a goal that does not hold is a figure, not a failure.
set -uo pipefail

if [ $# -lt 2 ]; then
    echo "usage: bench_table.sh OUTPUT_FOLDER BENCHMARK..." >&2
    exit 2
fi
output=$1
shift
mkdir -p "$output"

machine() {
    local cpu cores memory system
    cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
    cores=$(nproc)
    memory=$(awk '/^MemTotal:/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
    system=$(. /etc/os-release 2>/dev/null && echo "$PRETTY_NAME")
    echo "Machine: ${cpu:-unknown CPU}, $cores cores, $memory RAM; ${system:-unknown system};" \
        "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'); $(date -u '+%Y-%m-%d %H:%M UTC')"
}

results=$output/results.txt
: >"$results"
failed=0
for benchmark in "$@"; do
    name=$(basename "$benchmark")
    echo "== $name" >&2
    started=$SECONDS
    "$benchmark" >"$output/$name.txt" 2>&1
    status=$?
    found=$(grep -c '^RESULT|' "$output/$name.txt")
    echo "   $((SECONDS - started)) s, $found figures (output in $output/$name.txt)" >&2
    if [ "$status" -ne 0 ] || [ "$found" -eq 0 ]; then
        echo "RESULT|$name|did not run to the end (status $status)|—|—|—|—|NO" >>"$results"
        failed=1
        continue
    fi
    grep '^RESULT|' "$output/$name.txt" >>"$results"
done

# Columns padded to their widest cell; UTF-8 continuation bytes take no room on the screen.
table() {
    awk -F'|' '
        function width(text,   copy) {
            copy = text
            gsub(/[\200-\277]/, "", copy)
            return length(copy)
        }
        function keep(row, column, value) {
            cells[row, column] = value
            if (width(value) > widest[column])
                widest[column] = width(value)
        }
        function line(row,   column, result) {
            result = "|"
            for (column = 1; column <= 7; ++column) {
                value = cells[row, column]
                result = result " " value sprintf("%" (widest[column] - width(value)) "s", "") " |"
            }
            return result
        }
        BEGIN {
            split("Benchmark|Figure|Parlavox|Floor|Ratio|Goal|Holds", heading, "|")
            for (column = 1; column <= 7; ++column)
                keep(0, column, heading[column])
        }
        $1 == "RESULT" {
            ++rows
            for (column = 1; column <= 7; ++column)
                keep(rows, column, $(column + 1))
        }
        END {
            print line(0)
            rule = "|"
            for (column = 1; column <= 7; ++column) {
                dashes = sprintf("%" (widest[column] + 2) "s", "")
                gsub(/ /, "-", dashes)
                rule = rule dashes "|"
            }
            print rule
            for (row = 1; row <= rows; ++row)
                print line(row)
        }
    ' "$results"
}

{
    machine
    echo
    table
} | tee "$output/table.md"
exit "$failed"
