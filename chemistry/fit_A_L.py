#!/usr/bin/env python3
"""Fit of the Debye-Hueckel slope of the apparent molal enthalpy, A_L(T), in J/mol.

A_L = 4 R T^2 dAphi/dT, with Aphi(T) the osmotic Debye-Hueckel slope of jac_private.cpp:
  Aphi = -0.817653 - 0.8685276/(T - 222) + 19251/T^2 + 0.005251284 T
         - 7.149397e-6 T^2 + 9.338559e-12 T^4.
The fit uses the seven term kinds of Aphi's family,
  A_L(T) = a0/(T - 222) + a1 + a2/T^2 + a3/T + a4/sqrt(T) + a5 T^2.5 + a6 T^8,
and minimises the relative error sum(((fit - A_L)/A_L)^2) over T = 253.15 ... 373.15 K
in steps of 0.5 K. The normal equations are solved in exact rational arithmetic (the
terms are nearly collinear over this range), so the result does not depend on rounding
in the solve. Plain Python, no third-party packages.

Run: python3 fit_A_L.py   -- prints the coefficients for jac_private.cpp and the largest
relative deviation of the fit over the range.
"""
from fractions import Fraction
import math

R = 8.314472  # J/(mol K), KOR::R_IDEAL_GAS


def dAphi_dT(T):
    return (0.8685276 / (T - 222) ** 2 - 2 * 19251 / T ** 3 + 0.005251284
            - 2 * 7.149397e-6 * T + 4 * 9.338559e-12 * T ** 3)


def target(T):
    return 4 * R * T * T * dAphi_dT(T)


def basis(T):
    return [1 / (T - 222), 1.0, 1 / T ** 2, 1 / T, 1 / math.sqrt(T), T ** 2.5, T ** 8]


def fit():
    temps = [253.15 + 0.5 * i for i in range(241)]
    n = 7
    ata = [[Fraction(0)] * n for _ in range(n)]
    atb = [Fraction(0)] * n
    for T in temps:
        f = target(T)
        row = [Fraction(b / f) for b in basis(T)]  # relative weighting
        for i in range(n):
            atb[i] += row[i]
            for j in range(n):
                ata[i][j] += row[i] * row[j]
    # Gauss-Jordan elimination in exact arithmetic
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(ata[r][c]))
        ata[c], ata[p] = ata[p], ata[c]
        atb[c], atb[p] = atb[p], atb[c]
        for r in range(n):
            if r != c and ata[r][c] != 0:
                q = ata[r][c] / ata[c][c]
                for k in range(c, n):
                    ata[r][k] -= q * ata[c][k]
                atb[r] -= q * atb[c]
    coeffs = [float(atb[i] / ata[i][i]) for i in range(n)]
    worst = max(abs(sum(a * b for a, b in zip(coeffs, basis(T))) / target(T) - 1) for T in temps)
    return coeffs, worst


if __name__ == "__main__":
    coeffs, worst = fit()
    for i, a in enumerate(coeffs):
        print("a%d = %r" % (i, a))
    print("largest relative deviation: %.3g" % worst)
    for T in (273.15, 298.15):
        print("A_L(%.2f) = %.4f (fit), %.4f (4RT^2 dAphi/dT)"
              % (T, sum(a * b for a, b in zip(coeffs, basis(T))), target(T)))
