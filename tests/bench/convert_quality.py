#!/usr/bin/env python3
"""Measures an 8-bit mono WAV file made from one of convert-vs-sox.sh's inputs.

  convert_quality.py snr FILE HZ
      The signal-to-noise ratio of a sine of HZ, in dB: a sine of exactly HZ
      (with any phase and offset) is fitted to 10 s of the file from its
      second second on by least squares; the noise is everything the fit
      leaves (rounding, dither, distortion, filter ripple).

  convert_quality.py alias FILE SECONDS F0 F1
      For a linear sweep from F0 to F1 Hz over SECONDS: the aliasing, in dB
      against the sweep's own level, while the sweep lies above the file's
      Nyquist frequency (from 4 % above it, past the resamplers' transition
      band, to F1), where a perfect conversion holds only the rounding noise.
      Frames of 4096 samples (Hann window); in each, the power in the bins
      around the frequency the sweep folds down to, averaged over the
      frames, against the mean power around the sweep in frames where it
      lies below 80 % of the Nyquist frequency. Also prints the same measure
      taken a quarter of the band away from the folded frequency: the noise
      floor that the aliasing figure cannot go below.
"""
import math
import sys
import wave


def read(path):
    with wave.open(path, "rb") as f:
        if f.getsampwidth() != 1 or f.getnchannels() != 1:
            sys.exit(f"{path}: not 8-bit mono")
        data = f.readframes(f.getnframes())
        return [(b - 128) / 128.0 for b in data], f.getframerate()


def snr(path, hz):
    samples, rate = read(path)
    part = samples[rate:rate * 11]
    w = 2 * math.pi * hz / rate
    s = [math.sin(w * (i + rate)) for i in range(len(part))]
    c = [math.cos(w * (i + rate)) for i in range(len(part))]
    mean = sum(part) / len(part)
    y = [v - mean for v in part]
    ss = sum(v * v for v in s)
    cc = sum(v * v for v in c)
    sc = sum(a * b for a, b in zip(s, c))
    ys = sum(a * b for a, b in zip(y, s))
    yc = sum(a * b for a, b in zip(y, c))
    det = ss * cc - sc * sc
    a = (ys * cc - yc * sc) / det
    b = (yc * ss - ys * sc) / det
    residual = sum((v - a * si - b * ci) ** 2 for v, si, ci in zip(y, s, c))
    signal = (a * a + b * b) / 2 * len(part)
    return 10 * math.log10(signal / residual)


def band_power(frame, rate, centre, half_width):
    """Power of the windowed frame in the DFT bins within half_width Hz of centre."""
    n = len(frame)
    first = max(1, int((centre - half_width) * n / rate))
    last = min(n // 2 - 1, int((centre + half_width) * n / rate) + 1)
    total = 0.0
    for k in range(first, last + 1):
        w = 2 * math.pi * k / n
        coeff = 2 * math.cos(w)
        s1 = s2 = 0.0
        for v in frame:
            s1, s2 = v + coeff * s1 - s2, s1
        total += s1 * s1 + s2 * s2 - coeff * s1 * s2
    return total


def alias(path, seconds, f0, f1):
    samples, rate = read(path)
    nyquist = rate / 2
    n = 4096
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / n) for i in range(n)]
    sweep_rate = (f1 - f0) / seconds
    # The sweep moves this much within a frame; the band covers that and the
    # window's main lobe.
    half_width = sweep_rate * n / rate / 2 + 4 * rate / n
    inband, folded_power, floor = [], [], []
    for start in range(0, len(samples) - n, n * 2):
        t = (start + n / 2) / rate
        f = f0 + sweep_rate * t
        frame = [v * w for v, w in zip(samples[start:start + n], window)]
        if f < 0.8 * nyquist:
            if f > 4 * half_width:
                inband.append(band_power(frame, rate, f, half_width))
        elif 1.04 * nyquist < f < f1:
            folded = abs(f - rate * round(f / rate))
            if half_width < folded < nyquist - half_width:
                folded_power.append(band_power(frame, rate, folded, half_width))
                away = min(max((folded + nyquist / 2) % nyquist, half_width), nyquist - half_width)
                floor.append(band_power(frame, rate, away, half_width))
    level = sum(inband) / len(inband)
    mean = lambda powers: sum(powers) / len(powers)
    return 10 * math.log10(mean(folded_power) / level), 10 * math.log10(mean(floor) / level)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "snr":
        print(f"{snr(sys.argv[2], float(sys.argv[3])):.2f}")
    elif len(sys.argv) == 6 and sys.argv[1] == "alias":
        folded, floor = alias(sys.argv[2], *map(float, sys.argv[3:]))
        print(f"{folded:.1f} {floor:.1f}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
