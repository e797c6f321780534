#!/usr/bin/env python3
"""Stands in for HygrionSolver in the test of scripts/validate: runs the solver given by the
environment variable HYGRION_REAL_SOLVER with the same arguments, then plants one fault in an
output file of the computed project as HYGRION_PLANT says:

    <file>:<hour>:nan       every value of the row at that hour becomes "1.#QNAN" (the solver's
                            spelling of a NaN)
    <file>:<hour>:add:<v>   v is added to every value of the row at that hour
    <file>:<hour>:add:<v>:<first>:<last>
                            v is added to the values of the elements first to last (the
                            columns after the time, counted from 0)

<file> is the name of an output file in the project's results folder (without ".h6o"); <hour> is
the time of the row in h. Without HYGRION_PLANT nothing is changed. Ends with the solver's exit
code, or 2 when the row to plant in does not exist.
"""

import os
import re
import subprocess
import sys


def plant(results, spec):
    name, hour, action = spec.split(":", 2)
    path = os.path.join(results, name + ".h6o")
    lines = open(path, encoding="utf-8").read().split("\n")
    factor = None
    planted = False
    for i, line in enumerate(lines):
        m = re.match(r"^TIME_UNIT\s*=\s*(\S+)", line)
        if m:
            factor = {"s": 1 / 3600.0, "min": 1 / 60.0, "h": 1.0, "d": 24.0}[m.group(1)]
            continue
        parts = line.split()
        if factor is None or not parts or not re.match(r"^[0-9.eE+-]+$", parts[0]):
            continue
        if abs(float(parts[0]) * factor - float(hour)) > 1e-6:
            continue
        if action == "nan":
            values = ["1.#QNAN"] * (len(parts) - 1)
        else:
            fields = action.split(":")
            amount = float(fields[1])
            first, last = (int(fields[2]), int(fields[3])) if len(fields) > 3 else (0, len(parts) - 2)
            values = ["%.9g" % (float(v) + amount) if first <= k <= last else v for k, v in enumerate(parts[1:])]
        lines[i] = "\t".join([parts[0]] + values)
        planted = True
    if not planted:
        print("planting_solver: no row at %s h in %s" % (hour, path), file=sys.stderr)
        return False
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return True


def main():
    result = subprocess.run([os.environ["HYGRION_REAL_SOLVER"]] + sys.argv[1:])
    spec = os.environ.get("HYGRION_PLANT", "")
    if result.returncode != 0 or not spec:
        return result.returncode
    project = sys.argv[-1]
    results = os.path.join(os.path.splitext(project)[0], "results")
    return 0 if plant(results, spec) else 2


if __name__ == "__main__":
    sys.exit(main())
