#!/usr/bin/env bash
# Runs every fuzz target found in $LANESHIFT_FUZZ_DIR for a few seconds, starting from its seed
# corpus when there is one. Without that folder (no clang build) it passes with a skip note.
# Usage: fuzz_smoke.sh CORPUS_ROOT [SECONDS]
set -euo pipefail
corpus_root="${1:?corpus root}"
seconds="${2:-10}"
if [ -z "${LANESHIFT_FUZZ_DIR:-}" ] || [ ! -d "$LANESHIFT_FUZZ_DIR" ]; then
  echo "fuzz smoke skipped: LANESHIFT_FUZZ_DIR does not name a folder of built fuzz targets"
  exit 0
fi
# In memory when possible: the file-fed targets flush every write.
work="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The targets' scratch folders go here too, so a crashed target leaves nothing behind.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
found=0
failed=0
# Every target runs even after one fails, so one run reports every finding.
for target in "$LANESHIFT_FUZZ_DIR"/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name="$(basename "$target")"
  mkdir -p "$work/$name/corpus" "$work/$name/artifacts"
  if [ -d "$corpus_root/$name" ]; then cp -r "$corpus_root/$name/." "$work/$name/corpus/"; fi
  if ! "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
      -artifact_prefix="$work/$name/artifacts/" "$work/$name/corpus" >"$work/$name/log" 2>&1; then
    tail -n 40 "$work/$name/log"
    for crash in "$work/$name/artifacts"/*; do
      [ -f "$crash" ] && echo "$name: failing input (base64): $(base64 -w0 "$crash")"
    done
    echo "$name: FAILED"
    failed=1
    continue
  fi
  echo "$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$name/log" | tail -n 1)"
done
if [ "$found" = 0 ]; then
  echo "fuzz smoke skipped: no fuzz targets in $LANESHIFT_FUZZ_DIR"
fi
exit "$failed"
