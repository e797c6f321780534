#!/usr/bin/env python3
"""Independent read-back of an X3D file written by the 3D export.

Checks what an X3D reader relies on for this document layout: well-formed XML, the X3D root,
unique DEF names that are valid identifiers, every USE after its DEF and on a node of the same
kind, numeric fields of the right arity and range, and the counts of the layout (three axis
cylinders, one Transform per box, two per rectangle). Optional expected counts:
--transforms N, --boxes N, --rectangles N. Exit status 0 when every check passes.
Uses the python standard library only.
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_.\-]*$")


def numbers(element, attribute, count, errors, low=None, high=None):
    text = element.get(attribute)
    if text is None:
        errors.append(f"<{element.tag}> without {attribute}")
        return []
    try:
        values = [float(v) for v in text.split()]
    except ValueError:
        errors.append(f"<{element.tag} {attribute}='{text}'>: not numbers")
        return []
    if len(values) != count:
        errors.append(f"<{element.tag} {attribute}='{text}'>: {len(values)} values instead of {count}")
    for v in values:
        if (low is not None and v < low) or (high is not None and v > high):
            errors.append(f"<{element.tag} {attribute}='{text}'>: {v} outside [{low}, {high}]")
    return values


def check(path, expected):
    errors = []
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, UnicodeDecodeError) as e:
        return [f"not well-formed: {e}"]
    if root.tag != "X3D":
        errors.append(f"root element is <{root.tag}>, not <X3D>")
    scenes = root.findall("Scene")
    if len(scenes) != 1:
        errors.append(f"{len(scenes)} <Scene> elements instead of 1")

    defined = {}
    for element in root.iter():
        def_name = element.get("DEF")
        use_name = element.get("USE")
        if def_name is not None and use_name is not None:
            errors.append(f"<{element.tag}> with both DEF and USE")
        if def_name is not None:
            if not IDENTIFIER.match(def_name):
                errors.append(f"DEF '{def_name}' is no X3D identifier")
            if def_name in defined:
                errors.append(f"DEF '{def_name}' defined twice")
            defined[def_name] = element.tag
        if use_name is not None:
            if use_name not in defined:
                errors.append(f"USE '{use_name}' before (or without) its DEF")
            elif defined[use_name] != element.tag:
                errors.append(f"USE '{use_name}' on <{element.tag}> refers to a <{defined[use_name]}>")
            if len(element.attrib) != 1:
                errors.append(f"USE '{use_name}' carries further fields")

    for t in root.iter("Transform"):
        if t.get("translation") is not None:
            numbers(t, "translation", 3, errors)
        if t.get("rotation") is not None:
            numbers(t, "rotation", 4, errors)
    for m in root.iter("Material"):
        if m.get("USE") is None:
            numbers(m, "diffuseColor", 3, errors, 0.0, 1.0)
            if m.get("transparency") is not None:
                numbers(m, "transparency", 1, errors, 0.0, 1.0)
    for b in root.iter("Box"):
        numbers(b, "size", 3, errors, 0.0)
    for r in root.iter("Rectangle2D"):
        numbers(r, "size", 2, errors, 0.0)
    for shape in root.iter("Shape"):
        appearance = shape.findall("Appearance")
        if len(appearance) != 1 or len(appearance[0].findall("Material")) != 1:
            errors.append("<Shape> without exactly one <Appearance> with one <Material>")
        if len([c for c in shape if c.tag in ("Box", "Rectangle2D", "Cylinder")]) != 1:
            errors.append("<Shape> without exactly one geometry node")

    counts = {tag: len(list(root.iter(tag))) for tag in ("Transform", "Box", "Rectangle2D", "Cylinder")}
    if counts["Cylinder"] != 3:
        errors.append(f"{counts['Cylinder']} axis cylinders instead of 3")
    if counts["Transform"] != 3 + counts["Box"] + 2 * counts["Rectangle2D"]:
        errors.append("Transform count {Transform} is not 3 + {Box} boxes + 2 x {Rectangle2D} rectangles".format(**counts))
    for tag, key in (("Transform", "transforms"), ("Box", "boxes"), ("Rectangle2D", "rectangles")):
        if expected[key] is not None and counts[tag] != expected[key]:
            errors.append(f"{counts[tag]} <{tag}> instead of {expected[key]}")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--transforms", type=int)
    parser.add_argument("--boxes", type=int)
    parser.add_argument("--rectangles", type=int)
    args = parser.parse_args()
    errors = check(args.file, vars(args))
    for e in errors:
        print(f"{args.file}: {e}", file=sys.stderr)
    if not errors:
        print(f"{args.file}: ok")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
