#!/usr/bin/env python3
"""Writes the synthetic climate year of the example wall as single-quantity CCD files.

Hourly values of one year, at the hours 1 ... 8760 (a cyclic climate runs through the times
(0, 1 a], so the value of the year's start stands at its end, hour 8760). Every quantity is a mean value with an annual and
a daily sine wave:

    value(t) = mean + annual * cos(2 pi (t - t_annual) / 1 a) + daily * cos(2 pi (t - t_daily) / 1 d)

with the annual maximum at t_annual and the daily maximum at t_daily (hours from the start).
Relative humidities are kept within 0 ... 100 %; quantities with a floor (rain, radiation) do not
fall below it, so that the rain falls in showers and the sun shines by day.

Beside them it writes Location.epw, the location climate (an EPW file) that the solar radiation
model reads for short-wave radiation on oriented surfaces.

Usage: generate_synthetic_year.py [directory]   (default: the directory of this script)
"""

import math
import os
import sys

HOURS = 8760

# file, quantity keyword, unit, mean, annual amplitude, hour of annual maximum,
# daily amplitude, hour of daily maximum[, floor]
QUANTITIES = [
    ("OutdoorTemperature.ccd", "Temperature", "C", 9.0, 9.0, 4800, 4.0, 14),
    ("OutdoorRelativeHumidity.ccd", "RelativeHumidity", "%", 80.0, 8.0, 360, 12.0, 4),
    ("IndoorTemperature.ccd", "Temperature", "C", 21.0, 1.5, 4800, 0.5, 18),
    ("IndoorRelativeHumidity.ccd", "RelativeHumidity", "%", 50.0, 10.0, 4800, 5.0, 20),
    # driving rain, wind and radiation of the outside surface (a south-west facing wall)
    ("OutdoorRainFluxHorizontal.ccd", "RainFluxHorizontal", "l/m2h", -0.5, 0.3, 7200, 1.0, 3, 0.0),
    ("OutdoorWindVelocity.ccd", "WindVelocity", "m/s", 3.5, 1.0, 360, 1.5, 15),
    ("OutdoorWindDirection.ccd", "WindDirection", "Deg", 225.0, 20.0, 2000, 30.0, 12),
    ("OutdoorSkyRadiation.ccd", "LWRadiationSkyEmission", "W/m2", 290.0, 40.0, 4800, 15.0, 14),
    ("OutdoorGroundRadiation.ccd", "LWRadiationGroundEmission", "W/m2", 340.0, 40.0, 4800, 20.0, 14),
    ("OutdoorShortWaveRadiation.ccd", "SWRadiationImposed", "W/m2", 20.0, 80.0, 4200, 300.0, 14, 0.0),
]


def value(hour, mean, annual, annual_peak, daily, daily_peak, unit, floor=None):
    v = (mean + annual * math.cos(2 * math.pi * (hour - annual_peak) / HOURS)
         + daily * math.cos(2 * math.pi * (hour - daily_peak) / 24))
    if unit == "%":
        v = min(100.0, max(0.0, v))
    if floor is not None:
        v = max(floor, v)
    return v


def write(directory, name, keyword, unit, mean, annual, annual_peak, daily, daily_peak, floor=None):
    lines = [
        "# Synthetic climate year of the example wall (generate_synthetic_year.py)",
        "# mean %g %s, annual amplitude %g %s (maximum at hour %d), daily amplitude %g %s (maximum at %d h)"
        % (mean, unit, annual, unit, annual_peak, daily, unit, daily_peak)
        + ("" if floor is None else ", not below %g %s" % (floor, unit)),
        "",
        "%s %s" % (keyword, unit),
    ]
    for hour in range(1, HOURS + 1):
        v = value(hour % HOURS, mean, annual, annual_peak, daily, daily_peak, unit, floor)
        lines.append("%d %02d:00:00 %.4f" % (hour // 24, hour % 24, v))
    path = os.path.join(directory, name)
    tmp = path + ".tmp"
    with open(tmp, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


# the location climate of the solar radiation model (EPW): direct normal and diffuse horizontal
# radiation around noon only, so that it comes and goes while the sun is up (no jump at sunrise
# or sunset); temperature, humidity, sky radiation and wind as in the files above
DIRECT_NORMAL = ("", "", "W/m2", -400.0, 150.0, 4200, 700.0, 12, 0.0)
DIFFUSE_HORIZONTAL = ("", "", "W/m2", -60.0, 40.0, 4200, 150.0, 12, 0.0)
MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def dew_point(temperature, rh):
    """Dew point (C) of air of the temperature (C) and relative humidity (%)."""
    t = temperature + 273.15
    if t < 273.15:
        return (t - 124.55) * (rh / 100) ** (1 / 12.3) + 124.55 - 273.15
    return (t - 163.35) * (rh / 100) ** (1 / 8.02) + 163.35 - 273.15


def quantity(file_name):
    for q in QUANTITIES:
        if q[0] == file_name:
            return q
    raise KeyError(file_name)


def write_epw(directory, name):
    """Writes 'name' as an EPW file of the synthetic year at Dresden (51.1 N, 13.7 E, UTC+1)."""
    def at(q, hour):
        return value(hour % HOURS, *q[3:8], q[2], *q[8:])
    lines = [
        'LOCATION,Synthetic,SN,DEU,generate_synthetic_year.py,000000,51.1,13.7,1.0,120.0',
        "DESIGN CONDITIONS,0",
        "TYPICAL/EXTREME PERIODS,0",
        "GROUND TEMPERATURES,0",
        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
        'COMMENTS 1,"Synthetic climate year of the example wall"',
        "COMMENTS 2,",
        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
    ]
    hour = 0
    for month, days in enumerate(MONTH_DAYS, 1):
        for day in range(1, days + 1):
            for h in range(1, 25):
                hour += 1
                t = at(quantity("OutdoorTemperature.ccd"), hour)
                rh = at(quantity("OutdoorRelativeHumidity.ccd"), hour)
                fields = [2019, month, day, h, 60, "?", "%.1f" % t, "%.1f" % dew_point(t, rh), "%.0f" % rh, "101325",
                          "0", "0", "%.0f" % at(quantity("OutdoorSkyRadiation.ccd"), hour), "0",
                          "%.0f" % at(DIRECT_NORMAL, hour), "%.0f" % at(DIFFUSE_HORIZONTAL, hour),
                          "0", "0", "0", "0",
                          "%.0f" % at(quantity("OutdoorWindDirection.ccd"), hour),
                          "%.1f" % at(quantity("OutdoorWindVelocity.ccd"), hour), "5"]
                fields += ["0"] * (35 - len(fields))
                lines.append(",".join(str(f) for f in fields))
    path = os.path.join(directory, name)
    tmp = path + ".tmp"
    with open(tmp, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for q in QUANTITIES:
        write(directory, *q)
    write_epw(directory, "Location.epw")


if __name__ == "__main__":
    main()
