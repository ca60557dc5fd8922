#!/usr/bin/env bash
# Runs a command with a temporary folder of its own, and fails it when it leaves anything there.
set -uo pipefail
folder=$(mktemp -d)
TMPDIR=$folder "$@"
status=$?
left=$(ls -A "$folder")
rm -rf "$folder"
if [[ -n $left ]]; then
  echo "left in the temporary folder: $left" >&2
  exit 1
fi
exit $status
