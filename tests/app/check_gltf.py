#!/usr/bin/env python3
"""Independent read-back of a glTF file written by the 3D export.

Checks what a glTF 2.0 validator checks for this document layout (one embedded base64 buffer,
three buffer views, three accessors, one mesh per material, nodes placing the shared cube):
version, buffer length, accessor and view sizes and bounds, position min/max against the decoded
data, index range, every material, mesh, accessor and node index in range, unit rotations and a
scene that lists every node once. Optional expected counts: --materials N, --meshes N, --nodes N.
Exit status 0 when every check passes. Uses the python standard library only.
"""
import argparse
import base64
import binascii
import json
import math
import struct
import sys

COMPONENT = {5120: ("b", 1), 5121: ("B", 1), 5122: ("h", 2), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
TYPE = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT2": 4, "MAT3": 9, "MAT4": 16}
PREFIX = "data:application/octet-stream;base64,"


def in_range(index, items):
    return isinstance(index, int) and not isinstance(index, bool) and 0 <= index < len(items)


def check(path, expected):
    errors = []
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        return [f"cannot read JSON: {e}"]
    if doc.get("asset", {}).get("version") != "2.0":
        errors.append("asset.version is not \"2.0\"")

    buffers = []
    for i, b in enumerate(doc.get("buffers", [])):
        uri = b.get("uri", "")
        data = b""
        if not uri.startswith(PREFIX):
            errors.append(f"buffer {i}: no embedded base64 data URI")
        else:
            try:
                data = base64.b64decode(uri[len(PREFIX):], validate=True)
            except (binascii.Error, ValueError) as e:
                errors.append(f"buffer {i}: bad base64: {e}")
        if len(data) != b.get("byteLength"):
            errors.append(f"buffer {i}: {len(data)} bytes decoded, byteLength {b.get('byteLength')}")
        buffers.append(data)

    views = doc.get("bufferViews", [])
    for i, v in enumerate(views):
        if not in_range(v.get("buffer"), buffers):
            errors.append(f"bufferView {i}: buffer index out of range")
            continue
        end = v.get("byteOffset", 0) + v.get("byteLength", 0)
        if end > len(buffers[v["buffer"]]):
            errors.append(f"bufferView {i}: ends at {end}, beyond its buffer")

    accessors = doc.get("accessors", [])
    decoded = []
    for i, a in enumerate(accessors):
        values = []
        if not in_range(a.get("bufferView"), views) or a.get("componentType") not in COMPONENT \
                or a.get("type") not in TYPE:
            errors.append(f"accessor {i}: bad bufferView, componentType or type")
            decoded.append(values)
            continue
        view = views[a["bufferView"]]
        fmt, size = COMPONENT[a["componentType"]]
        ncomp = TYPE[a["type"]]
        length = a.get("count", 0) * size * ncomp
        if length != view.get("byteLength"):
            errors.append(f"accessor {i}: count x element size {length} != bufferView length {view.get('byteLength')}")
        start = view.get("byteOffset", 0) + a.get("byteOffset", 0)
        data = buffers[view["buffer"]] if in_range(view.get("buffer"), buffers) else b""
        if start + length > len(data):
            errors.append(f"accessor {i}: reaches beyond its buffer")
        else:
            flat = struct.unpack_from("<" + fmt * (a["count"] * ncomp), data, start)
            values = [flat[k:k + ncomp] for k in range(0, len(flat), ncomp)]
            for key, pick in (("min", min), ("max", max)):
                if key in a and values:
                    actual = [pick(v[c] for v in values) for c in range(ncomp)]
                    if list(a[key]) != actual:
                        errors.append(f"accessor {i}: {key} {a[key]} but the data give {actual}")
        decoded.append(values)

    materials = doc.get("materials", [])
    meshes = doc.get("meshes", [])
    nodes = doc.get("nodes", [])
    for i, m in enumerate(materials):
        factor = m.get("pbrMetallicRoughness", {}).get("baseColorFactor", [1, 1, 1, 1])
        if len(factor) != 4 or any(not 0 <= c <= 1 for c in factor):
            errors.append(f"material {i}: baseColorFactor {factor} not four values in [0, 1]")
    for i, mesh in enumerate(meshes):
        for p in mesh.get("primitives", []):
            if "material" in p and not in_range(p["material"], materials):
                errors.append(f"mesh {i}: material index {p['material']} out of range")
            refs = list(p.get("attributes", {}).values()) + ([p["indices"]] if "indices" in p else [])
            if any(not in_range(r, accessors) for r in refs):
                errors.append(f"mesh {i}: accessor index out of range")
                continue
            position = decoded[p["attributes"]["POSITION"]] if "POSITION" in p.get("attributes", {}) else []
            if "NORMAL" in p.get("attributes", {}):
                for n in decoded[p["attributes"]["NORMAL"]]:
                    if abs(math.sqrt(sum(c * c for c in n)) - 1) > 1e-6:
                        errors.append(f"mesh {i}: normal {n} not of unit length")
                        break
            if "indices" in p:
                bad = [v[0] for v in decoded[p["indices"]] if v[0] >= len(position)]
                if bad:
                    errors.append(f"mesh {i}: indices {bad[:5]} not below the {len(position)} vertices")
    for i, n in enumerate(nodes):
        if "mesh" in n and not in_range(n["mesh"], meshes):
            errors.append(f"node {i}: mesh index {n['mesh']} out of range")
        for key, count in (("translation", 3), ("rotation", 4), ("scale", 3)):
            if key in n and (len(n[key]) != count or not all(isinstance(c, (int, float)) for c in n[key])):
                errors.append(f"node {i}: {key} is not {count} numbers")
        if "rotation" in n and abs(math.sqrt(sum(c * c for c in n["rotation"])) - 1) > 1e-6:
            errors.append(f"node {i}: rotation {n['rotation']} not of unit length")

    scenes = doc.get("scenes", [])
    if not in_range(doc.get("scene", 0), scenes):
        errors.append("scene index out of range")
    else:
        listed = scenes[doc.get("scene", 0)].get("nodes", [])
        if sorted(listed) != list(range(len(nodes))):
            errors.append(f"the scene lists nodes {listed}, not each of the {len(nodes)} nodes once")

    for key, items in (("materials", materials), ("meshes", meshes), ("nodes", nodes)):
        if expected[key] is not None and len(items) != expected[key]:
            errors.append(f"{len(items)} {key} instead of {expected[key]}")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--materials", type=int)
    parser.add_argument("--meshes", type=int)
    parser.add_argument("--nodes", type=int)
    args = parser.parse_args()
    errors = check(args.file, vars(args))
    for e in errors:
        print(f"{args.file}: {e}", file=sys.stderr)
    if not errors:
        print(f"{args.file}: ok")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
