#!/usr/bin/python3
"""Makes the resources of the chart library's colour map editor in this folder:

- ColorMapPresets/: four 32 x 32 PNG icons, vertical gradients of the colours their names list
  (the first colour in the top row);
- PlotwiseColormaps/: thirty colour-map files, the colour maps jet, plasma, rainbow, Spectral,
  turbo and viridis with 30, 50, 100 and 300 stops ("<map>_<N>.t4colormap") and the 300-stop
  map once more under the plain name ("<map>.t4colormap"). Stop k of N lies at k / (N - 1),
  written with five decimals; its colour is the map's colour there.

The colour tables come from matplotlib as Debian packages it (python3-matplotlib; see README.md
for sources and licences). The build does not run this script: its output is committed. Run it
again after changing it:

    apt-get install -y python3-matplotlib
    /usr/bin/python3 libs/chartelle/resources/make_resources.py
"""

import os
import struct
import zlib

import numpy as np
import matplotlib
from matplotlib import colors as mcolors

HERE = os.path.dirname(os.path.abspath(__file__))

MAPS = ["jet", "plasma", "rainbow", "Spectral", "turbo", "viridis"]
STOP_COUNTS = [30, 50, 100, 300]
PLAIN_NAME_STOPS = 300

ICONS = {
    "red_yellow_blue.png": ["#ff0000", "#ffff00", "#0000ff"],
    "red_purple_blue.png": ["#ff0000", "#800080", "#0000ff"],
    "black_gray_white.png": ["#000000", "#808080", "#ffffff"],
    "blue_yellow_red.png": ["#0000ff", "#ffff00", "#ff0000"],
}
ICON_SIZE = 32

NAMESPACE = "http://www.hygrion.org/ns/chartelle"


def sample(name, count):
    """The colours (r, g, b in 0..1) of map 'name' at k / (count - 1), k = 0 ... count - 1."""
    cmap = matplotlib.colormaps[name]
    x = np.linspace(0.0, 1.0, count)
    if isinstance(cmap, mcolors.ListedColormap):
        # a table of colours at i / (n - 1): blended linearly between neighbours, so that no
        # stop repeats its neighbour when more stops are asked than the table holds
        table = np.asarray(cmap.colors, dtype=float)[:, :3]
        xp = np.linspace(0.0, 1.0, len(table))
        return np.stack([np.interp(x, xp, table[:, c]) for c in range(3)], axis=1)
    # segment data (tuples or functions) evaluated at exactly these positions
    return np.asarray(cmap.resampled(count)(np.arange(count)), dtype=float)[:, :3]


def hex_color(rgb):
    return "#" + "".join("%02x" % int(round(min(max(c, 0.0), 1.0) * 255)) for c in rgb)


def colormap_text(rgbs):
    count = len(rgbs)
    lines = [
        '<?xml version="1.0" encoding="UTF-8" ?>',
        '<PlotwiseColorMap xmlns="%s" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
        'fileVersion="1.0">' % NAMESPACE,
        "\t<ColorMap>",
        "\t\t<Type>LinearMap</Type>",
        "\t\t<ColorStops>",
    ]
    for k, rgb in enumerate(rgbs):
        lines.append('\t\t\t<ColorStop index="%d" position="%.5f" color="%s" />'
                     % (k, k / (count - 1), hex_color(rgb)))
    lines += [
        "\t\t</ColorStops>",
        "\t\t<AlphaColor>#000000</AlphaColor>",
        "\t</ColorMap>",
        "</PlotwiseColorMap>",
        "",
    ]
    return "\n".join(lines)


def png_bytes(rows):
    """An RGB PNG of 'rows' (lists of (r, g, b) bytes), written without outside libraries."""
    height = len(rows)
    width = len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def gradient_rows(hex_colors, size):
    """Rows of a vertical gradient through the colours, the first in row 0, the last in row size - 1."""
    points = np.array([[int(h[i:i + 2], 16) for i in (1, 3, 5)] for h in hex_colors], dtype=float)
    xp = np.linspace(0.0, 1.0, len(points))
    rows = []
    for y in range(size):
        t = y / (size - 1)
        rgb = tuple(int(round(np.interp(t, xp, points[:, c]))) for c in range(3))
        rows.append([rgb] * size)
    return rows


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    for name, hex_colors in ICONS.items():
        write(os.path.join(HERE, "ColorMapPresets", name), png_bytes(gradient_rows(hex_colors, ICON_SIZE)))
    for name in MAPS:
        for count in STOP_COUNTS:
            text = colormap_text(sample(name, count)).encode("utf-8")
            write(os.path.join(HERE, "PlotwiseColormaps", "%s_%d.t4colormap" % (name, count)), text)
            if count == PLAIN_NAME_STOPS:
                write(os.path.join(HERE, "PlotwiseColormaps", "%s.t4colormap" % name), text)
    print("matplotlib", matplotlib.__version__)


if __name__ == "__main__":
    main()
