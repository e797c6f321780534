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
    <file>:<hour>:extra     a value is appended to the row at that hour
    <file>:<hour>:extratime a value is put between the time and the first value of the row
    <file>:<hour>:drop      the last value of the row is dropped
    <file>:<hour>:remove    the row is removed
    <file>:header:<KEY>:<v> the header field KEY gets the value v
    <file>:cut:<n>          the file ends inside its last row, after the time and n values
    <file>:cutnumber        the file ends inside the last number of its last row
    <file>:bytes            the file holds bytes that are no text
    <file>:delete           the file is removed
    <file>:crlf             every line of the file ends with CR LF
    quiet:<code>[:nolog]    the solver is not run: the stand-in writes nothing but the project's
                            log (log/screenlog.txt, the lines "log line 1" to "log line 12"; none
                            with ":nolog") and ends with the exit code <code>

<file> is the name of an output file in the project's results folder (without ".h6o"); <hour> is
the time of the row in h, "*" for every row or "last" for the last row. Nothing is planted into
a project whose results do not hold the file (so that a run of every case plants into the cases
that write it), nor without HYGRION_PLANT. Ends with the solver's exit code, or 2 when the row to
plant in does not exist.
"""

import os
import re
import subprocess
import sys


def data_rows(lines):
    """The indices of the data rows in the lines of an output file, with the file's hours per
    time unit."""
    factor, rows = None, []
    for i, line in enumerate(lines):
        m = re.match(r"^TIME_UNIT\s*=\s*(\S+)", line)
        if m:
            factor = {"s": 1 / 3600.0, "min": 1 / 60.0, "h": 1.0, "d": 24.0}[m.group(1)]
            continue
        parts = line.split()
        if factor is not None and parts and re.match(r"^[0-9.eE+-]+$", parts[0]) and "=" not in line:
            rows.append(i)
    return rows, factor


def plant_in_rows(path, hour, action):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows, factor = data_rows(lines)
    if hour == "last":
        chosen = rows[-1:]
    elif hour == "*":
        chosen = rows
    else:
        chosen = [i for i in rows if abs(float(lines[i].split()[0]) * factor - float(hour)) < 1e-6]
    if not chosen:
        return False
    for i in reversed(chosen):
        parts = lines[i].split()
        if action == "nan":
            values = ["1.#QNAN"] * (len(parts) - 1)
        elif action == "extra":
            values = parts[1:] + ["0"]
        elif action == "extratime":
            values = ["0"] + parts[1:]
        elif action == "drop":
            values = parts[1:-1]
        elif action == "remove":
            del lines[i]
            continue
        else:
            fields = action.split(":")
            amount = float(fields[1])
            first, last = (int(fields[2]), int(fields[3])) if len(fields) > 3 else (0, len(parts) - 2)
            values = ["%.9g" % (float(v) + amount) if first <= k <= last else v for k, v in enumerate(parts[1:])]
        lines[i] = "\t".join([parts[0]] + values)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return True


def plant(results, spec):
    name, action = spec.split(":", 1)
    path = os.path.join(results, name + ".h6o")
    if not os.path.exists(path):
        return True
    if action == "delete":
        os.remove(path)
        return True
    if action == "crlf":
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(data.replace(b"\n", b"\r\n"))
        return True
    if action == "bytes":
        with open(path, "wb") as f:
            f.write(b"H6OARLZ! 007.000\n\xff\xfe\x00\x81binary\x00")
        return True
    if action.startswith("header:"):
        _, key, value = action.split(":", 2)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = re.sub(r"(?m)^(%s\s*= ).*$" % key, lambda m: m.group(1) + value, text, count=1)
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)
        return changed != text
    if action.startswith("cut"):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        body = text.rstrip("\n")
        last = body.rfind("\n") + 1
        if action == "cutnumber":
            # the last number of the last row loses its last two characters
            end = len(body.rstrip("\t "))
            text = body[:end - 2]
        else:
            parts = body[last:].split()
            keep = int(action.split(":")[1])
            text = body[:last] + "\t".join(parts[:1 + keep])
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return True
    hour, row_action = action.split(":", 1)
    if not plant_in_rows(path, hour, row_action):
        print("planting_solver: no row at %s h in %s" % (hour, path), file=sys.stderr)
        return False
    return True


def quiet(project, fields):
    if "nolog" not in fields[2:]:
        log = os.path.join(os.path.splitext(project)[0], "log")
        os.makedirs(log, exist_ok=True)
        with open(os.path.join(log, "screenlog.txt"), "w", encoding="utf-8") as f:
            f.write("".join("log line %d\n" % i for i in range(1, 13)))
    return int(fields[1])


def main():
    spec = os.environ.get("HYGRION_PLANT", "")
    if spec.startswith("quiet:"):
        return quiet(sys.argv[-1], spec.split(":"))
    result = subprocess.run([os.environ["HYGRION_REAL_SOLVER"]] + sys.argv[1:])
    if result.returncode != 0 or not spec:
        return result.returncode
    project = sys.argv[-1]
    results = os.path.join(os.path.splitext(project)[0], "results")
    return 0 if plant(results, spec) else 2


if __name__ == "__main__":
    sys.exit(main())
