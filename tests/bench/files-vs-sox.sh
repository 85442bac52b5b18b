#!/bin/sh
# Times whole programs on WAV files of 64 M and 256 M 8-bit mono samples, in
# one run and on the very same files: cp, cp with fsync, sox (copy, reverse,
# vol 0.5, single-tap echo) and vnwave (load, the same four jobs), the best
# of five runs each. Prints the machine's load and a table in the form of
# docs/performance.md.
#   tests/bench/files-vs-sox.sh [vnwave] [VNWAVE.EXE]
# With VNWAVE.EXE (the Windows build) it also times that under Wine.
set -eu
vnwave=${1:-build/bench/bin/vnwave}
winvnwave=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/vornel-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT

# best LABEL COMMAND...: the fastest wall time of five runs, in ms. Saves
# that end with fsync vary with the disk from one run to the next.
best() {
  shift
  b=
  for run in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$b" ] || [ "$ms" -lt "$b" ]; then b=$ms; fi
  done
  echo "$b"
}

cp_fsync() { cp "$1" "$2" && sync "$2"; }

# ratio A B: A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
# rate BYTES MS: MB/s.
rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%d", (t > 0 ? n / 1000 / t : 0) }'; }

if [ -n "$winvnwave" ]; then
  # The project's Wine prefix with a persistent server, as the tests use it.
  eval "$(bash -c ". '$here/../../tools/wine-session.sh'; echo export WINEPREFIX=\$WINEPREFIX WINEARCH=\$WINEARCH WINEDEBUG=\$WINEDEBUG")"
  wineserver -p
  trap 'wineserver -k; rm -rf "$dir"' EXIT
fi

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) CPUs"
echo
echo "| file | job | cp | cp + fsync | sox | vnwave | vs cp + fsync | sox / vnwave |"
echo "|---|---|---:|---:|---:|---:|---:|---:|"
for samples in 67108864 268435456; do
  in=$dir/in.wav
  out=$dir/out.wav
  sox -r 11025 -c 1 -n -b 8 -e unsigned-integer "$in" synth "${samples}s" whitenoise vol 0.5
  cat "$in" >/dev/null
  bytes=$(stat -c %s "$in")
  name="$((bytes / 1048576)) MB"
  cp_ms=$(best cp cp "$in" "$out")
  sync_ms=$(best sync cp_fsync "$in" "$out")
  load_ms=$(best load "$vnwave" info "$in")
  echo "| $name | load | | | | $load_ms ms ($(rate "$bytes" "$load_ms") MB/s) | | |"
  for job in copy reverse vol echo; do
    case $job in
      copy) soxargs=""; ours="" ;;
      reverse) soxargs="reverse"; ours="reverse" ;;
      vol) soxargs="vol 0.5"; ours="volume 0.5" ;;
      echo) soxargs="echo 1 1 100 0.5"; ours="echo 50 100" ;;
    esac
    # No dither: the editor does not dither either.
    # shellcheck disable=SC2086
    sox_ms=$(best sox sox -V1 -D "$in" "$out" $soxargs)
    # shellcheck disable=SC2086
    our_ms=$(best vnwave "$vnwave" edit "$in" "$out" $ours)
    echo "| $name | $job | $cp_ms ms | $sync_ms ms | $sox_ms ms | $our_ms ms |" \
         "$(ratio "$our_ms" "$sync_ms") | $(ratio "$sox_ms" "$our_ms") |"
  done
  if [ -n "$winvnwave" ]; then
    # Wine's own start (the program run without arguments) is timed apart.
    win_start=$(best wine wine "$winvnwave")
    win_load=$(best wine wine "$winvnwave" info "$in")
    win_copy=$(best wine wine "$winvnwave" edit "$in" "$out")
    echo "| $name | Windows build under Wine: start, load, copy | | | |" \
         "$win_start ms, $win_load ms, $win_copy ms | | |"
  fi
  rm -f "$in" "$out"
done
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
