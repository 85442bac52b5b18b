#!/bin/sh
# Times sox on a WAV file of 64 M 8-bit mono samples (the best of three runs
# each), then runs the file-to-file benchmarks on the very same file.
#   tests/bench/compare-with-sox.sh [path of vornel_bench]
set -eu
bench=${1:-build/bench/bin/vornel_bench}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
in=$dir/in.wav
sox -r 11025 -c 1 -n -b 8 -e unsigned-integer "$in" synth 67108864s whitenoise vol 0.5
cat "$in" > /dev/null
bytes=$(stat -c %s "$in")

# best_of_three LABEL COMMAND...: prints the fastest wall time of three runs.
best_of_three() {
  label=$1
  shift
  best=
  for run in 1 2 3; do
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$label: $best ms ($(( bytes / 1000 / (best > 0 ? best : 1) )) MB/s)"
}

# No dither: the editor does not dither either.
best_of_three "sox copy" sox -V1 -D "$in" "$dir/out.wav"
best_of_three "sox reverse" sox -V1 -D "$in" "$dir/out.wav" reverse
best_of_three "sox vol 0.5" sox -V1 -D "$in" "$dir/out.wav" vol 0.5
best_of_three "sox echo 1 1 100 0.5" sox -V1 -D "$in" "$dir/out.wav" echo 1 1 100 0.5
best_of_three "cp" cp "$in" "$dir/out.wav"

VORNEL_BENCH_WAV=$in "$bench" --benchmark_filter='Pipeline' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
