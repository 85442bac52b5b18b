#!/bin/sh
# Quality and speed of `vnwave convert` against sox on the very same inputs,
# in one run: three 60-second files made with sox (44.1 kHz, 16-bit,
# stereo): a 1 kHz sine at -1 dBFS, a linear sweep from 20 Hz to 20 kHz at
# -1 dBFS and a music-like mix (a sawtooth chord with tremolo, pink noise
# and reverb at -3 dBFS), each converted to 8-bit mono at 11025 and 22050
# samples per second by
#   sox IN -c 1 -r HZ -b 8 OUT dither        (sox's own rate and TPDF dither)
#   vnwave convert IN OUT --rate HZ           (libsoxr very high quality, TPDF)
# Measures the sine's signal-to-noise ratio and the sweep's aliasing above
# the new Nyquist frequency (tests/bench/convert_quality.py) and, for each
# conversion, the best of five runs of its wall time and of its processor
# time (user + system: on a machine shared with other work the wall time
# mostly measures the others). Prints the machine's load and a table in the
# form of docs/performance.md.
#   tests/bench/convert-vs-sox.sh [vnwave]
set -eu
vnwave=${1:-build/bench/bin/vnwave}
here=$(cd "$(dirname "$0")" && pwd)
quality="python3 $here/convert_quality.py"
dir=$(mktemp -d "${TMPDIR:-/tmp}/vornel-convert-bench.XXXXXX")
trap 'rm -rf "$dir"' EXIT
seconds=60

# run COMMAND...: its wall time and processor time (user + system of the
# command alone, as the kernel counts it), in ms, as "WALL CPU".
run() {
  python3 -c '
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
wall = time.perf_counter() - start
print(round(wall * 1000), round((usage.ru_utime + usage.ru_stime) * 1000))
' "$@"
}

# best COMMAND...: the fastest wall time and the least processor time of
# five runs, in ms, as "WALL CPU".
best() {
  bw= bc=
  for n in 1 2 3 4 5; do
    times=$(run "$@")
    w=${times% *} c=${times#* }
    if [ -z "$bw" ] || [ "$w" -lt "$bw" ]; then bw=$w; fi
    if [ -z "$bc" ] || [ "$c" -lt "$bc" ]; then bc=$c; fi
  done
  echo "$bw $bc"
}

# met OURS THEIRS MARGIN: "yes" when OURS >= THEIRS - MARGIN.
met() { awk -v a="$1" -v b="$2" -v m="$3" 'BEGIN { print (a >= b - m ? "yes" : "no") }'; }

sox -n -r 44100 -b 16 -c 2 "$dir/sine.wav" synth $seconds sine 1000 gain -1
sox -n -r 44100 -b 16 -c 2 "$dir/sweep.wav" synth $seconds sine 20:20000 gain -1
sox -n -r 44100 -b 16 -c 2 "$dir/chord.wav" synth $seconds sawtooth 110 sawtooth 165 tremolo 3 40
sox -n -r 44100 -b 16 -c 2 "$dir/noise.wav" synth $seconds pinknoise
sox -m -v 0.6 "$dir/chord.wav" -v 0.2 "$dir/noise.wav" "$dir/music.wav" reverb 40 gain -n -3
rm "$dir/chord.wav" "$dir/noise.wav"

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) CPUs"
echo "sox: $(sox --version 2>&1 | sed 's/^.*SoX/SoX/'); vnwave: $vnwave"
echo
echo "| input | rate | measure | sox | vnwave | target | met |"
echo "|---|---:|---|---:|---:|---|---|"
for rate in 11025 22050; do
  for input in sine sweep music; do
    in=$dir/$input.wav
    theirs=$dir/$input-sox-$rate.wav
    ours=$dir/$input-vnwave-$rate.wav
    set -- $(best sox "$in" -c 1 -r $rate -b 8 "$theirs" dither)
    sox_ms=$1 sox_cpu=$2
    set -- $(best "$vnwave" convert "$in" "$ours" --rate $rate)
    our_ms=$1 our_cpu=$2
    case $input in
      sine)
        a=$($quality snr "$theirs" 1000)
        b=$($quality snr "$ours" 1000)
        echo "| sine 1 kHz -1 dBFS | $rate | SNR | $a dB | $b dB | within 0.5 dB or better |" \
             "$(met "$b" "$a" 0.5) |"
        ;;
      sweep)
        set -- $($quality alias "$theirs" $seconds 20 20000)
        a=$1 afloor=$2
        set -- $($quality alias "$ours" $seconds 20 20000)
        b=$1 bfloor=$2
        echo "| sweep 20 Hz-20 kHz | $rate | aliasing (noise floor) | $a dB ($afloor) |" \
             "$b dB ($bfloor) | no worse | $(met "$a" "$b" 0.5) |"
        ;;
    esac
    echo "| $input | $rate | wall time | $sox_ms ms | $our_ms ms | no slower |" \
         "$(met "$sox_ms" "$our_ms" 0) |"
    echo "| $input | $rate | processor time | $sox_cpu ms | $our_cpu ms | no more |" \
         "$(met "$sox_cpu" "$our_cpu" 0) |"
  done
done
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
