#!/usr/bin/env python3
"""The validation script fails its case, and ends with exit code 1, on what a broken solver could
write: a NaN in an output (in the solver's spelling "1.#QNAN"), a value outside a band, a value
outside the band of the doubtful EN 15026 point, and a file that is not whole: cut inside its last
row or number, a value too many or too few in one row or every row, a header field other than the
project writes, a missing row, bytes that are no text, CR LF line ends, a missing file; and a
solver that ends without a word, which is reported by its exit code and the last lines of its log. Each fault names the file,
line and reason, and a run of every case still computes and judges every case. The script passes
on the solver's own results and says what the HAMSTAD cases do not compare. The faults are planted
by tests/scripts/planting_solver.py into the outputs of real runs.

    test_validate.py --solver HygrionSolver --examples DIR --work DIR
"""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))


def elements_around(project, x):
    """The two elements whose centres enclose x in the project's x steps."""
    text = open(project, encoding="utf-8").read()
    steps = [float(v) for v in re.search(r'<XSteps unit="m">([^<]*)</XSteps>', text).group(1).split()]
    left, centres = 0.0, []
    for dx in steps:
        centres.append(left + dx / 2)
        left += dx
    i = max(k for k, c in enumerate(centres) if c <= x)
    return i, i + 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--solver", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()

    first, last = elements_around(os.path.join(args.examples, "Validation_EN15026_AnnexA", "EN15026_AnnexA.h6p"), 0.04)
    # (case, planted fault, expected exit code, texts the output must hold)
    cases = [
        ("EN15026_AnnexA", "MoistureProfile:720:nan", 1,
         ["MoistureProfile.h6o, line", ": 1.#QNAN is no finite number (column 1)", "EN15026_AnnexA: FAILED"]),
        ("EN15026_AnnexA", "TemperatureProfile:168:add:0.4", 1,
         ["  T (C)          7    0.50     27.04      26.4      26.9", "OUTSIDE", "EN15026_AnnexA: FAILED"]),
        # the two elements around 0.04 m 1.5 kg/m3 drier after 365 days: 73.42 kg/m3, below the
        # judged band of the doubtful point (73.6 to 77.9), whose neighbours stay inside theirs
        ("EN15026_AnnexA", "MoistureProfile:8760:add:-1.5:%d:%d" % (first, last), 1,
         ["    0.04     73.42      73.6      77.9      -2.33      -0.18  OUTSIDE (the quoted band 75.6 to 77.9",
          "  1 result(s) outside their bands", "EN15026_AnnexA: FAILED"]),
        ("EN15026_AnnexA", "", 0, ["    0.04     74.92      73.6      77.9", "EN15026_AnnexA: passed"]),
        ("HAMSTAD_BM5", "MoistureGainInterior:3600:nan", 1,
         ["MoistureGainInterior.h6o, line", "is no finite number", "HAMSTAD_BM5: FAILED"]),
        ("HAMSTAD_BM5", "", 0,
         ["  moisture contents and temperature: not compared with reference values",
          "HAMSTAD_BM5: passed for the moisture balance; the moisture contents and the temperature not compared "
          "with reference values"]),
    ]
    # whole files: the one-year profiles hold 366 daily rows on lines 16 to 381 (line 15 is the
    # empty line after the header) of 209 values each; the row at day 30 is line 46
    profile = "MoistureProfile.h6o, line "
    cases += [
        ("EN15026_AnnexA", "MoistureProfile:cut:86", 1, [profile + "381: the row is cut: it has no line end"]),
        ("EN15026_AnnexA", "MoistureProfile:cutnumber", 1, [profile + "381: the row is cut: it has no line end"]),
        ("EN15026_AnnexA", "MoistureProfile:720:extra", 1, [profile + "46: 210 values, but INDICES give 209"]),
        ("EN15026_AnnexA", "MoistureProfile:*:extra", 1, [profile + "16: 210 values, but INDICES give 209"]),
        ("EN15026_AnnexA", "TemperatureProfile:*:extratime", 1,
         ["TemperatureProfile.h6o, line 16: 210 values, but INDICES give 209"]),
        ("EN15026_AnnexA", "MoistureProfile:*:drop", 1, [profile + "16: 208 values, but INDICES give 209"]),
        ("EN15026_AnnexA", "MoistureProfile:header:VALUE_UNIT:g/m3", 1,
         [profile + "11: VALUE_UNIT is 'g/m3', the project writes 'kg/m3'"]),
        ("EN15026_AnnexA", "MoistureProfile:header:QUANTITY_KW:Temperature", 1,
         [profile + "8: QUANTITY_KW is 'Temperature', the project writes 'MoistureMassDensity'"]),
        ("EN15026_AnnexA", "TemperatureProfile:header:TIME_UNIT:d", 1,
         ["TemperatureProfile.h6o, line 12: TIME_UNIT is 'd', the project writes 'h'"]),
        # day 2 is compared with nothing
        ("EN15026_AnnexA", "MoistureProfile:48:remove", 1,
         [profile + "18: no row at 48 h of the output grid daily before this row at 72 h"]),
        ("EN15026_AnnexA", "MoistureProfile:bytes", 1, ["MoistureProfile.h6o: no text output file (byte 17 is no UTF-8)"]),
        ("EN15026_AnnexA", "TemperatureProfile:delete", 1, ["TemperatureProfile.h6o", "EN15026_AnnexA: FAILED"]),
        ("EN15026_AnnexA", "MoistureProfile:crlf", 1,
         [profile + "1: the line ends with CR LF (a Windows line end); the solver ends its lines with LF alone",
          "EN15026_AnnexA: FAILED"]),
        # a solver that ends without a word: its exit code and the last ten lines of its log
        ("EN15026_AnnexA", "quiet:3", 1,
         ["HygrionSolver failed on ", "EN15026_AnnexA.h6p (exit code 3); it wrote nothing, the last lines of its log ",
          "EN15026_AnnexA/log/screenlog.txt:\nlog line 3\n", "log line 12\n", "EN15026_AnnexA: FAILED"]),
        ("EN15026_AnnexA", "quiet:0", 1,
         ["(exit code 0) without output files in ", "EN15026_AnnexA/results; the last lines of its log", "log line 12",
          "EN15026_AnnexA: FAILED"]),
        ("EN15026_AnnexA", "quiet:1:nolog", 1,
         ["(exit code 1); it wrote nothing, and there is no log ", "EN15026_AnnexA: FAILED"]),
        ("HAMSTAD_BM5", "MoistureGainInterior:last:remove", 1,
         ["MoistureGainInterior.h6o, line 166: the rows end at 3576 h; the output grid daily goes on to 3600 h",
          "HAMSTAD_BM5: FAILED"]),
        # every case, one of them broken in both HAMSTAD cases: each is computed and judged
        (None, "MoistureGainInterior:last:remove", 1,
         ["EN15026_AnnexA: passed", "HAMSTAD_BM3: FAILED", "HAMSTAD_BM5: FAILED",
          "1 of 3 cases passed; failed: HAMSTAD_BM3, HAMSTAD_BM5"]),
    ]
    failures = 0
    for case, spec, code, texts in cases:
        env = dict(os.environ, HYGRION_REAL_SOLVER=os.path.abspath(args.solver), HYGRION_PLANT=spec)
        result = subprocess.run([sys.executable, os.path.join(TOP, "scripts", "validate"),
                                 "--solver", os.path.join(HERE, "planting_solver.py"), "--examples", args.examples,
                                 "--work", args.work] + ([case] if case else []),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True, env=env)
        problems = []
        if result.returncode != code:
            problems.append("exit code %d, expected %d" % (result.returncode, code))
        if "Traceback" in result.stdout:
            problems.append("a traceback")
        problems += ["missing: %r" % t for t in texts if t not in result.stdout]
        if spec == "quiet:3" and "log line 2\n" in result.stdout:
            problems.append("more than the last ten lines of the log")
        if problems:
            failures += 1
            print("%s with %r:\n  %s\n%s" % (case or "every case", spec or "nothing planted", "\n  ".join(problems),
                                               result.stdout))
        else:
            print("%s with %r: as expected" % (case or "every case", spec or "nothing planted"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
