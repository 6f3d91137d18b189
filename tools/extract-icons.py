#!/usr/bin/env python3
"""Builds the glyph icons of the interface from the Material Design Icons SVG font.

The manifest (JSON) maps each icon file to its canvas size and a list of layers drawn in order:

    "tab_home.svg": {"size": [28, 28],
                     "layers": [{"glyph": "home", "box": [0, 0, 28]}]}

A glyph layer places the glyph's square design box at (x, y) with the given edge length, filled
with "fill" (default white, so that the interface can tint the icon) at "opacity" (default 1). An
"svg" layer is a literal element written as it is (badges, numerals, strokes that no glyph has).
Keys starting with "#" are comments.

The glyph outlines are transformed into the icon's own coordinates, so every icon is a small, plain
SVG file that any renderer draws the same way. Standard library only.
"""

import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
ATTRIBUTION = ('Glyph{plural} {names} of Material Design Icons (Debian package '
               'fonts-materialdesignicons-webfont; icons CC BY 4.0, font SIL OFL 1.1), '
               'transformed into this canvas.')


def load_glyphs(font_path):
    """Returns {glyph name: path data} and the font's em square (units per em, ascent)."""
    root = ET.parse(font_path).getroot()
    font = root.find(f"{SVG_NS}defs/{SVG_NS}font")
    face = font.find(f"{SVG_NS}font-face")
    units = float(face.get("units-per-em"))
    ascent = float(face.get("ascent"))
    glyphs = {}
    for glyph in font.iter(f"{SVG_NS}glyph"):
        name, data = glyph.get("glyph-name"), glyph.get("d")
        if name and data:
            glyphs[name] = data
    return glyphs, units, ascent


def number(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def transform_path(data, scale, dx, dy, ascent):
    """Maps font coordinates (y up from the baseline) to canvas coordinates (y down)."""
    out = []
    command = None
    pending = []

    def x_of(v):
        return dx + v * scale

    def y_of(v):
        return dy + (ascent - v) * scale

    def flush():
        if command in "MLCS":
            if len(pending) % 2:
                raise ValueError(f"odd coordinate count after {command}")
            coords = []
            for i in range(0, len(pending), 2):
                coords.append(f"{number(x_of(pending[i]))} {number(y_of(pending[i + 1]))}")
            out.append(command + " ".join(coords))
        elif command == "H":
            out.append("H" + " ".join(number(x_of(v)) for v in pending))
        elif command == "V":
            out.append("V" + " ".join(number(y_of(v)) for v in pending))
        elif command in "Zz":
            out.append("Z")
        pending.clear()

    for token in TOKEN.findall(data):
        if token.isalpha():
            if command is not None:
                flush()
            if token not in "MLCSHVZz":
                raise ValueError(f"unsupported path command {token!r}")
            command = token
        else:
            pending.append(float(token))
    if command is not None:
        flush()
    return "".join(out)


def build_icon(name, recipe, glyphs, units, ascent):
    width, height = recipe["size"]
    used = []
    body = []
    for layer in recipe["layers"]:
        if "glyph" in layer:
            glyph = layer["glyph"]
            if glyph not in glyphs:
                raise KeyError(f"{name}: no glyph named {glyph!r}")
            x, y, edge = layer["box"]
            scale = edge / units
            path = transform_path(glyphs[glyph], scale, x, y, ascent)
            fill = layer.get("fill", "#ffffff")
            opacity = f' fill-opacity="{layer["opacity"]}"' if "opacity" in layer else ""
            body.append(f'  <path fill="{fill}"{opacity} d="{path}"/>')
            used.append(glyph)
        elif "svg" in layer:
            body.append("  " + layer["svg"])
        else:
            raise ValueError(f"{name}: a layer needs 'glyph' or 'svg'")
    names = ", ".join(f'"{g}"' for g in dict.fromkeys(used))
    credit = ATTRIBUTION.format(plural="s" if len(set(used)) > 1 else "", names=names)
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">',
        f"  <!-- {credit} -->",
        *body,
        "</svg>",
        "",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True, help="the SVG font of Material Design Icons")
    parser.add_argument("--manifest", required=True, help="JSON list of the icons to build")
    parser.add_argument("--output-dir", required=True)
    args = parser.parse_args()

    glyphs, units, ascent = load_glyphs(args.font)
    with open(args.manifest, encoding="utf-8") as f:
        manifest = json.load(f)
    for name, recipe in manifest.items():
        if name.startswith("#"):
            continue
        target = os.path.join(args.output_dir, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(build_icon(name, recipe, glyphs, units, ascent))
    return 0


if __name__ == "__main__":
    sys.exit(main())
