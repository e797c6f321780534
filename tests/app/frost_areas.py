#!/usr/bin/env python3
"""Finds the frost areas of a one-dimensional simulation from its ice-check output, independently
of the program: the runs of cells whose value at the last time point is above 0 (a cell without
value neither starts nor ends a run).

    frost_areas.py <Internal_IceCheckIntegral.h6o> <project file>

The output (text form) names its geometry file (text form, relative to the output's folder),
which gives the grid along the construction and the element of every value column; the project
file gives the material of every cell (its material assignments, a later one deciding).
Prints one line per area:

    <first cell> <last cell> <position in mm> <thickness in mm> <materials, sorted, joined by ", ">
"""

import os
import sys
import xml.parsers.expat


def read_output(path):
    """The header fields and the values of the last time point."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header = {}
    i = 1
    while i < len(lines) and lines[i].strip():
        key, _, value = lines[i].partition("=")
        header[key.strip()] = value.strip()
        i += 1
    rows = [line.split() for line in lines[i:] if line.strip()]
    if not rows:
        raise SystemExit("no time points in " + path)
    last = [float(v) for v in rows[-1][1:]]
    return header, last


def read_geometry(path):
    """The widths of the grid (x, y) and per element its cell indices (i, j)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    section = None
    grid = []
    elements = {}
    for line in lines[1:]:
        if line.startswith("TABLE"):
            section = line.split()[1]
            continue
        if not line.strip():
            continue
        if section == "GRID":
            grid.append([float(v) for v in line.split()])
        elif section == "ELEMENT_GEOMETRY":
            fields = line.split()
            # number, x, y, i, j, material (plane construction)
            elements[int(fields[0])] = (int(fields[3]), int(fields[4]))
    return grid[0], grid[1], elements


def material_assignments(project):
    """(reference, range numbers) of the material assignments at element ranges, in file order.
    The project file uses the prefix "KOR:" without declaring it: it is read without namespaces.
    """
    assignments = []
    current = {}
    path = []

    def start(name, attributes):
        path.append(name)
        if name == "Assignment":
            current.clear()
            current.update(attributes)
            current["text"] = {}

    def end(name):
        path.pop()
        if name == "Assignment" and current.get("type") == "Material" \
                and current.get("location", "Element") == "Element":
            text = current["text"]
            assignments.append((text["Reference"].strip(), [int(v) for v in text["Range"].split()]))

    def data(text):
        if path and path[-1] in ("Reference", "Range") and "text" in current:
            current["text"][path[-1]] = current["text"].get(path[-1], "") + text

    parser = xml.parsers.expat.ParserCreate()
    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = data
    with open(project, "rb") as f:
        parser.ParseFile(f)
    return assignments


def cell_materials(project, along_x, count):
    """The material name of every cell from the project's material assignments."""
    names = [""] * count
    for reference, numbers in material_assignments(project):
        if len(numbers) == 6:
            x1, y1, _, x2, y2, _ = numbers
        else:
            x1, y1, x2, y2 = numbers
        first, last = (x1, x2) if along_x else (y1, y2)
        for c in range(first, min(last, count - 1) + 1):
            names[c] = reference
    return names


def main():
    output, project = sys.argv[1], sys.argv[2]
    header, last = read_output(output)
    x, y, elements = read_geometry(os.path.join(os.path.dirname(output), header["GEO_FILE"]))
    along_x = len(x) >= 2 and len(y) == 1
    widths = x if along_x else y
    values = [None] * len(widths)
    for column, element in enumerate(int(v) for v in header["INDICES"].split()):
        i, j = elements[element]
        values[i if along_x else j] = last[column]

    areas = []
    start = None
    for c, v in enumerate(values):
        if v is None:
            continue
        if v > 0 and start is None:
            start = c
        elif v <= 0 and start is not None:
            areas.append((start, c - 1))
            start = None
    if start is not None:
        areas.append((start, len(values) - 1))

    names = cell_materials(project, along_x, len(widths))
    for first, last_cell in areas:
        position = sum(widths[:first])
        thickness = sum(widths[first:last_cell + 1])
        materials = ", ".join(sorted(set(names[first:last_cell + 1])))
        print("%d %d %.1f %.1f %s" % (first, last_cell, position * 1000, thickness * 1000, materials))


if __name__ == "__main__":
    main()
