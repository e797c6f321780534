#!/usr/bin/env python3
"""Writes the material files of the HAMSTAD benchmark 4 wall used by the surface grid test.

Source: the tabulated functions of the raw material data of the project (functions/HAMSTAD_BM4_LOAD.csv
and functions/HAMSTAD_BM4_FINISHING.csv: water content, liquid conductivity, vapour permeability and
thermal conductivity over pC = log10(suction/Pa) = 0 ... 11 at 20 C) and the base parameters of
materials.csv (RHO, CE, lambda0, w_sat). Numbers of Hagentoft C-E et al. (2004), "Assessment method
of numerical prediction models for combined heat, air and moisture transfer in building components:
benchmarks for one-dimensional cases", J. Thermal Envelope and Building Science 27(4), 327-352.

Nothing is added to the data but two things a material file needs:
- rows whose water content is not at least 0.01 kg/m3 below the last row taken are left out (near
  saturation the content changes in the sixth digit only), so that every table runs over strictly
  monotonic water contents;
- the functions over the water content are continued to 0 m3/m3 with their value at pC 11, where the
  tables end; THETA_POR is set to the saturation content w_sat / 1000 (the source gives no porosity,
  and its vapour permeability vanishes at w_sat); the materials are flagged AIR_TIGHT (the benchmark
  has no air flow and gives no air permeability).

Usage: make_hamstad_bm4_materials.py <folder with the CSV files> <output folder>
"""
import csv
import math
import os
import sys

MATERIALS = [
    # file, name, rho, ce, lambda0, w_sat (the vapour permeability is the table's; its dry-state
    # resistance factor is not needed)
    ("HAMSTAD_BM4_LOAD", "HAMSTAD BM4 load-bearing masonry", 2005, 840, 0.5, 157),
    ("HAMSTAD_BM4_FINISHING", "HAMSTAD BM4 finishing material", 790, 870, 0.2, 209),
]


def rows(path):
    with open(path, newline="") as f:
        reader = csv.DictReader(f)
        taken = []
        for r in reader:
            pc = float(r["pC_log10_suction_Pa"])
            w = float(r["water_content_kg_m3"])
            if taken and taken[-1][1] - w < 0.01:
                continue
            taken.append((pc, w, float(r["liquid_conductivity_Kl_s"]),
                          float(r["vapour_permeability_kg_msPa_20C"]), float(r["thermal_conductivity_W_mK"])))
        return taken


def fmt(v):
    return "%.8g" % v


def function(keyword, xs, ys):
    return ("  FUNCTION =              %s\n" % keyword + "      " + " ".join(fmt(x) for x in xs) + "\n"
            + "      " + " ".join(fmt(y) for y in ys) + "\n")


def write(folder, source, name, rho, ce, lambda0, wsat, data):
    pc = [r[0] for r in data]
    theta = [r[1] / 1000 for r in data]
    # over the water content: from dry to wet, continued to 0 with the value at the dry end
    rev = list(reversed(data))
    th = [0.0] + [r[1] / 1000 for r in rev]
    lgkl = [math.log10(rev[0][2])] + [math.log10(r[2]) for r in rev]
    lgkv = [math.log10(rev[0][3])] + [math.log10(r[3]) for r in rev]
    lam = [rev[0][4]] + [r[4] for r in rev]
    text = ("H6MARLZ! 006.002\n\n[IDENTIFICATION]\n"
            "  NAME                     = en: %s\n" % name
            + "  FLAGS                    = AIR_TIGHT\n"
            + "  COMMENTS                 = en: Hagentoft et al. (2004), J. Thermal Envelope and Building Science "
              "27(4) 327-352; tables of %s.csv.\n" % source
            + "\n[STORAGE_BASE_PARAMETERS]\n"
            + "  RHO                      = %s kg/m3\n" % fmt(rho)
            + "  CE                       = %s J/kgK\n" % fmt(ce)
            + "  THETA_POR                = %s m3/m3\n" % fmt(wsat / 1000)
            + "  THETA_EFF                = %s m3/m3\n" % fmt(wsat / 1000)
            + "\n[TRANSPORT_BASE_PARAMETERS]\n"
            + "  LAMBDA                   = %s W/mK\n" % fmt(lambda0)
            + "  KLEFF                    = %s s\n" % fmt(data[0][2])
            + "\n[MOISTURE_STORAGE]\n"
            + function("Theta_l(pC)_de", pc, theta)
            + function("pC(Theta_l)_de", list(reversed(theta)), list(reversed(pc)))
            + "\n[MOISTURE_TRANSPORT]\n"
            + function("lgKl(Theta_l)", th, lgkl)
            + function("lgKv(Theta_l)", th, lgkv)
            + "\n[HEAT_TRANSPORT]\n"
            + function("lambda(Theta_l)", th, lam))
    with open(os.path.join(folder, source + ".m6"), "w") as f:
        f.write(text)


def main():
    src, dst = sys.argv[1], sys.argv[2]
    for source, name, rho, ce, lambda0, wsat in MATERIALS:
        write(dst, source, name, rho, ce, lambda0, wsat, rows(os.path.join(src, source + ".csv")))


if __name__ == "__main__":
    main()
