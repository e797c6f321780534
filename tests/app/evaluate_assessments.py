#!/usr/bin/env python3
"""Evaluates the moisture-accumulation and mould assessments of a simulated 1D construction
from the solver's output files, independently of the report frames, and prints the results as
JSON on standard output.

    evaluate_assessments.py <output folder> <simulation duration in s>
                            [--percentages 1,0.1,...] [--layers 0,1,...]

<output folder> is the folder the solver wrote ("var/restart.bin", "results/*.h6o").
--percentages: the stability limits in percent to evaluate (default 1).
--layers: the layer outputs taken in layer mode (default: every layer file found).

What is computed, from the criteria of DIN 4108-3 D and WTA 6.3:
- moisture accumulation: the yearly moisture mass (total construction, and the sum of the
  layers at the year ends of their hourly series), the change rates from year to year, the
  steady year, the drying flag and the two verdict lines;
- mould: the last simulated year of the inner-surface climate, the 80 % test, the six
  germination sums of the isopleths of a heavily polluted surface and the VTT mould index for
  every combination of material, surface and decline class.

Only the standard library is used.
"""

import json
import math
import os
import struct
import sys

YEAR = 31536000.0

# --- output files -------------------------------------------------------------------------

TIME_FACTORS = {"s": 1.0, "min": 60.0, "h": 3600.0, "d": 86400.0, "a": YEAR}


def read_output(path):
    """(times in s, first value per time point, value unit) of a text output file; None when
    the file does not exist."""
    if not os.path.isfile(path):
        return None
    header = {}
    times = []
    values = []
    with open(path, encoding="utf-8") as f:
        first = f.readline()
        if not first.startswith("H6OA"):
            raise ValueError("%s is no text output file" % path)
        for line in f:
            if not line.strip():
                break
            key, _, value = line.partition("=")
            header[key.strip()] = value.strip()
        factor = TIME_FACTORS[header.get("TIME_UNIT", "s")]
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            times.append(float(parts[0]) * factor)
            values.append(float(parts[1]))
    return times, values, header.get("VALUE_UNIT", "")


def restart_time(folder):
    path = os.path.join(folder, "var", "restart.bin")
    try:
        with open(path, "rb") as f:
            data = f.read(8)
    except OSError:
        return 0.0
    return struct.unpack("<d", data)[0] if len(data) == 8 else 0.0


# --- moisture accumulation ----------------------------------------------------------------

def is_year_end(t):
    if not (-2147483648.0 <= t < 2147483648.0):
        return False
    return int(t) % 31536000 == 0   # int() truncates toward zero like the C conversion


def rate(previous, current):
    if previous == 0 and current == 0:
        return 0.0
    if previous == 0:
        return math.copysign(math.inf, current)
    return (current - previous) / previous


def steady_state(yearly, percentage):
    steady = -1
    rates = []
    for i in range(1, len(yearly)):
        r = rate(yearly[i - 1], yearly[i])
        rates.append(r)
        if r < percentage / 100.0:
            steady = i
            break
    drying = all(not (r >= 0) for r in rates)
    return steady, drying, rates


def verdict_lines(yearly, percentage, finished, duration):
    steady, drying, rates = steady_state(yearly, percentage)
    if steady == -1:
        line1 = "Steady state not reached."
    elif drying:
        line1 = "The construction is constantly drying"
    else:
        line1 = "Steady state reached after %d %s." % (steady, "year" if steady == 1 else "years")
    if steady != -1:
        line2 = "No risk for moisture accumulation."
    elif not finished:
        line2 = "Please finish calculation."
    elif duration / 3600 / 24 / 365 < 10:
        line2 = "Extend simulation time up to 10 years."
    else:
        line2 = "Moisture increase over 10 years. There is a risk of moisture accumulation."
    return {"steadyYear": steady, "drying": drying, "rates": rates, "line1": line1, "line2": line2}


def moisture(results, percentages, layers, finished, duration):
    out = {}
    total = read_output(os.path.join(results, "Internal_MoistMassIntegral.h6o"))
    if total is not None and total[0]:
        yearly = total[1]
        out["total"] = {"yearly": yearly,
                        "byPercentage": {str(p): verdict_lines(yearly, p, finished, duration) for p in percentages}}
    series = []
    n = 0
    while True:
        s = read_output(os.path.join(results, "Internal_MoistMassIntegral_1h_%d.h6o" % n))
        if s is None:
            break
        if layers is None or n in layers:
            series.append(s)
        n += 1
    if series:
        lengths = {len(s[0]) for s in series}
        per_layer = [[v for t, v in zip(s[0], s[1]) if is_year_end(t)] for s in series]
        if len(lengths) == 1 and len({len(y) for y in per_layer}) == 1:
            yearly = [sum(values) for values in zip(*per_layer)]
            out["layers"] = {"yearly": yearly, "points": len(series[0][0]),
                             "byPercentage": {str(p): verdict_lines(yearly, p, finished, duration)
                                              for p in percentages}}
        else:
            out["layers"] = {"valid": False}
    return out


# --- isopleths ----------------------------------------------------------------------------

# RH = a + b exp(c T) from the first temperature to 30 C in quarter degrees, rounded to three
# decimals; where the curve starts above 100 % the first value is given
ISOPLETHS = [  # first T, a, b, c, first value, germination days
    (6.0, 89.649, 24.117, -0.141, None, 1),
    (3.25, 84.669, 24.239, -0.143, None, 2),
    (1.75, 81.637, 23.589, -0.139, 99.979, 4),
    (0.5, 79.060, 22.409, -0.131, 99.911, 8),
    (0.0, 76.613, 22.587, -0.136, None, 16),
    (0.0, 74.165, 22.685, -0.136, None, 0),
]


def isopleth_points(first, a, b, c, first_value):
    xs = []
    ys = []
    k = 0
    while first + 0.25 * k <= 30.0:
        t = first + 0.25 * k
        xs.append(t)
        # round half away from zero, as the report does
        ys.append(math.floor((a + b * math.exp(c * t)) * 1000.0 + 0.5) / 1000.0)
        k += 1
    if first_value is not None:
        ys[0] = first_value
    return xs, ys


def interpolate(xs, ys, x):
    if x <= xs[0]:
        return ys[0]
    if x >= xs[-1]:
        return ys[-1]
    lo, hi = 0, len(xs) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if xs[mid] <= x:
            lo = mid
        else:
            hi = mid
    return ys[lo] + (ys[hi] - ys[lo]) * (x - xs[lo]) / (xs[hi] - xs[lo])


def germination_sums(hours, temperatures, humidities):
    sums = []
    for first, a, b, c, first_value, days in ISOPLETHS:
        xs, ys = isopleth_points(first, a, b, c, first_value)
        total = 0.0
        for i in range(1, len(hours)):
            d0 = humidities[i - 1] - interpolate(xs, ys, temperatures[i - 1])
            d1 = humidities[i] - interpolate(xs, ys, temperatures[i])
            t0, t1 = hours[i - 1], hours[i]
            if d0 >= 0 and d1 >= 0:
                above = t1 - t0
            elif d0 < 0 and d1 < 0:
                above = 0.0
            else:
                crossing = t0 + (t1 - t0) * d0 / (d0 - d1)
                above = t1 - crossing if d1 >= 0 else crossing - t0
            if days == 0:
                total += 1.0 if above > 0 else 0.0
            else:
                total += above / (24.0 * days)
        sums.append(total)
    return sums


# --- VTT ----------------------------------------------------------------------------------

VTT_MATERIAL = {1: (1.0, 7.0, 2.0, 80.0), 2: (0.3, 6.0, 1.0, 80.0), 3: (0.0, 5.0, 1.5, 85.0), 4: (0.0, 3.0, 1.0, 85.0)}
VTT_K1 = {1: (1.0, 2.0), 2: (0.578, 0.386), 3: (0.072, 0.097), 4: (0.033, 0.014)}
VTT_DECLINE = {1: 1.0, 2: 0.5, 3: 0.25, 4: 0.1}


def rh_critical(material, t):
    if t <= 0 or t >= 50:
        return 99.999
    rh_min = VTT_MATERIAL[material][3]
    if t >= 20:
        return rh_min
    return max(rh_min, -0.00267 * t ** 3 + 0.16 * t ** 2 - 3.13 * t + 100)


def vtt_index(temperatures, humidities, material, surface, decline):
    a, b, c, _ = VTT_MATERIAL[material]
    k1_low, k1_high = VTT_K1[surface]
    c_mat = VTT_DECLINE[decline]
    index = [0.0] * len(temperatures)
    dry_hours = 0
    for i in range(1, len(temperatures)):
        t, rh, m = temperatures[i], humidities[i], index[i - 1]
        crit = rh_critical(material, t)
        f = (crit - rh) / (crit - 100)
        m_max = max(0.0, a + b * f - c * f * f)
        k1 = k1_low if m < 1 else k1_high
        k2 = max(0.0, 1 - math.exp(2.3 * (m - m_max)))
        growing = t >= 0 and rh >= crit
        if growing:
            dry_hours = 0
            fall = 0.0
        else:
            dry_hours += 1
            fall = (-0.032 / 24 if dry_hours < 6 else 0.0 if dry_hours < 24 else -0.016 / 24) * c_mat
        if t >= 50:
            change = 0.0
        elif t > 0 and growing:
            change = k1 * k2 / (24 * 7 * math.exp(-0.68 * math.log(t) - 13.9 * math.log(rh) + 66.02))
        else:
            change = fall
        index[i] = max(0.0, m + change)
    return index


def risk_level(index):
    level = 0
    for m in index:
        if m >= 2:
            return 2
        if m >= 1:
            level = 1
    return level


def mould(results):
    temperature = read_output(os.path.join(results, "Internal_MouldCheckTemperature.h6o"))
    humidity = read_output(os.path.join(results, "Internal_MouldCheckRH.h6o"))
    if temperature is None or humidity is None or not temperature[0] or len(temperature[0]) != len(humidity[0]):
        return {"valid": False}
    times, temps, _ = temperature
    hums = humidity[1]
    t_end = times[-1]
    if t_end >= 0:
        t_start = max(0.0, t_end - YEAR)
    else:  # a series that ends before time 0: its last year, not an empty window
        t_start = max(times[0], t_end - YEAR)
    first = next(i for i, t in enumerate(times) if t >= t_start)
    hours = [t / 3600.0 for t in times[first:]]
    temps = temps[first:]
    hums = hums[first:]
    sums = germination_sums(hours, temps, hums)
    vtt = {}
    for material in range(1, 5):
        for surface in range(1, 5):
            for decline in range(1, 5):
                index = vtt_index(temps, hums, material, surface, decline)
                vtt["%d%d%d" % (material, surface, decline)] = {"max": max(index), "level": risk_level(index)}
    return {"valid": True, "windowStart": t_start, "windowEnd": t_end, "points": len(hours),
            "maxRH": max(hums), "above80": any(rh > 80 for rh in hums),
            "germinationSums": sums, "growthPossible": any(s >= 1 for s in sums[:5]), "vtt": vtt}


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 1
    folder = argv[1]
    duration = float(argv[2])
    percentages = [1.0]
    layers = None
    args = argv[3:]
    while args:
        option = args.pop(0)
        if option == "--percentages":
            percentages = [float(p) for p in args.pop(0).split(",")]
        elif option == "--layers":
            layers = {int(n) for n in args.pop(0).split(",")}
        else:
            sys.stderr.write("Unknown option %s\n" % option)
            return 1
    results = os.path.join(folder, "results")
    t = restart_time(folder)
    finished = abs(t - duration) <= 1e-10
    out = {"calculatedTime": t, "finished": finished,
           "moisture": moisture(results, percentages, layers, finished, duration), "mould": mould(results)}
    json.dump(out, sys.stdout, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
