#!/usr/bin/env bash
# clang-tidy on the files given, for ./check tidy: its findings only, in one piece, so that the runs beside it do not
# break into its lines. The count of warnings from outside our sources and the progress of each file are left out.
report=$(clang-tidy-19 -p build --quiet "$@" 2>&1)
status=$?
findings=$(sed -e '/^[0-9]* warnings\? generated\.$/d' -e '/^\[[0-9]*\/[0-9]*\] Processing file /d' <<<"$report")
[ -z "$findings" ] || printf '%s\n' "$findings"
exit "$status"
