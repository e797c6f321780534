#!/usr/bin/env python3
"""Writes the hourly boundary conditions of HAMSTAD benchmark 4 as single-quantity CCD files.

Source: Hagentoft C-E et al. (2004), "Assessment method of numerical prediction models for
combined heat, air and moisture transfer in building components: benchmarks for one-dimensional
cases", J. Thermal Envelope and Building Science 27(4), 327-352, as the validation data's
README (data/validation/README.md, section "HAMSTAD WP2 benchmarks 3, 4 and 5") states them:

- exterior equivalent temperature (it holds all radiation): 10 C, -2 C from 7 h to 22 h (night
  sky), 50 C from 73 h to 79 h, 89 h to 95 h and 99 h to 106 h (sun);
- driving rain normal to the wall: 0.5, 0.7, 0.5, 0.8 and 0.5 g/(m2 s) in five showers, from
  50 h to 55 h, 63 h to 66 h, 85 h to 88 h, 96 h to 98 h and 107 h to 110 h, none otherwise;
- interior vapour pressure: 1085 Pa, rising to 2285 Pa from 2 h to 9 h, falling from 42 h to
  935 Pa at 50 h.

All series are hourly and linear between the hours. A value "from a h to b h" is the value of the
hours a, a + 1, ..., b; the rise of the interior vapour pressure is linear between its value at
2 h and that at 9 h, its fall between 42 h and 50 h. The files cover 0 h to 120 h, the
benchmark's duration.

Usage: make_hamstad_bm4_climate.py [directory]   (default: the directory of this script)
"""

import os
import sys

HOURS = 120


def temperature(h):
    if 7 <= h <= 22:
        return -2.0
    if 73 <= h <= 79 or 89 <= h <= 95 or 99 <= h <= 106:
        return 50.0
    return 10.0


SHOWERS = [(50, 55, 0.5), (63, 66, 0.7), (85, 88, 0.5), (96, 98, 0.8), (107, 110, 0.5)]


def rain(h):
    """Rain normal to the wall in l/(m2 h): 1 g/(m2 s) is 3.6 l/(m2 h)."""
    for first, last, g in SHOWERS:
        if first <= h <= last:
            return g * 3.6
    return 0.0


def interior_vapour_pressure(h):
    if h <= 2:
        return 1085.0
    if h <= 9:
        return 1085.0 + (2285.0 - 1085.0) * (h - 2) / 7
    if h <= 42:
        return 2285.0
    if h <= 50:
        return 2285.0 + (935.0 - 2285.0) * (h - 42) / 8
    return 935.0


def write(directory, name, keyword, unit, what, value):
    with open(os.path.join(directory, name), "w", newline="\n") as f:
        f.write("# HAMSTAD benchmark 4: %s (make_hamstad_bm4_climate.py)\n\n" % what)
        f.write("%s %s\n" % (keyword, unit))
        for h in range(HOURS + 1):
            f.write("%d %02d:00:00 %g\n" % (h // 24, h % 24, value(h)))


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write(directory, "ExteriorTemperature.ccd", "Temperature", "C",
          "exterior equivalent temperature, hourly, linear between the hours", temperature)
    write(directory, "ExteriorRain.ccd", "RainFluxNormal", "l/m2h",
          "driving rain normal to the wall, hourly, linear between the hours", rain)
    write(directory, "InteriorVaporPressure.ccd", "VaporPressure", "Pa",
          "interior vapour pressure, hourly, linear between the hours", interior_vapour_pressure)


if __name__ == "__main__":
    main()
