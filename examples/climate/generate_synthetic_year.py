#!/usr/bin/env python3
"""Writes the synthetic climate year of the example wall as single-quantity CCD files.

Hourly values of one year, at the hours 1 ... 8760 (a cyclic climate runs through the times
(0, 1 a], so the value of the year's start stands at its end, hour 8760). Every quantity is a mean value with an annual and
a daily sine wave:

    value(t) = mean + annual * cos(2 pi (t - t_annual) / 1 a) + daily * cos(2 pi (t - t_daily) / 1 d)

with the annual maximum at t_annual and the daily maximum at t_daily (hours from the start).
Relative humidities are kept within 0 ... 100 %.

Usage: generate_synthetic_year.py [directory]   (default: the directory of this script)
"""

import math
import os
import sys

HOURS = 8760

# file, quantity keyword, unit, mean, annual amplitude, hour of annual maximum,
# daily amplitude, hour of daily maximum
QUANTITIES = [
    ("OutdoorTemperature.ccd", "Temperature", "C", 9.0, 9.0, 4800, 4.0, 14),
    ("OutdoorRelativeHumidity.ccd", "RelativeHumidity", "%", 80.0, 8.0, 360, 12.0, 4),
    ("IndoorTemperature.ccd", "Temperature", "C", 21.0, 1.5, 4800, 0.5, 18),
    ("IndoorRelativeHumidity.ccd", "RelativeHumidity", "%", 50.0, 10.0, 4800, 5.0, 20),
]


def value(hour, mean, annual, annual_peak, daily, daily_peak, unit):
    v = (mean + annual * math.cos(2 * math.pi * (hour - annual_peak) / HOURS)
         + daily * math.cos(2 * math.pi * (hour - daily_peak) / 24))
    if unit == "%":
        v = min(100.0, max(0.0, v))
    return v


def write(directory, name, keyword, unit, mean, annual, annual_peak, daily, daily_peak):
    lines = [
        "# Synthetic climate year of the example wall (generate_synthetic_year.py)",
        "# mean %g %s, annual amplitude %g %s (maximum at hour %d), daily amplitude %g %s (maximum at %d h)"
        % (mean, unit, annual, unit, annual_peak, daily, unit, daily_peak),
        "",
        "%s %s" % (keyword, unit),
    ]
    for hour in range(1, HOURS + 1):
        v = value(hour % HOURS, mean, annual, annual_peak, daily, daily_peak, unit)
        lines.append("%d %02d:00:00 %.4f" % (hour // 24, hour % 24, v))
    path = os.path.join(directory, name)
    tmp = path + ".tmp"
    with open(tmp, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for q in QUANTITIES:
        write(directory, *q)


if __name__ == "__main__":
    main()
