#!/usr/bin/env python3
"""Draws Dentelo's icon, a chain ring with a cluster of cogs, as SVG.

    draw_icon.py full  > dentelo.svg        (the scalable icon and the PNGs from 48 pixels up)
    draw_icon.py small > dentelo-small.svg  (fewer, bolder teeth for 32 pixels)
    draw_icon.py tiny  > dentelo-tiny.svg   (a few big teeth and no spider for 16 pixels)

The teeth are computed; render.sh turns the three drawings into the PNGs.
"""

import math
import sys

SIZE = 256

# Per drawing: chain ring teeth and tooth depth, spider windows and bolts, cogs
# (tip radius, teeth, depth, colour), outline width.
LEVELS = {
    "full": {
        "ring": (34, 10.0),
        "spider": True,
        "bolts": True,
        "cogs": [(64.0, 20, 10.0, "#d35400"), (51.0, 16, 10.0, "#e67e22"), (38.0, 12, 10.0, "#f5b041")],
        "stroke": 3.0,
    },
    "small": {
        "ring": (18, 16.0),
        "spider": True,
        "bolts": False,
        "cogs": [(64.0, 11, 16.0, "#e67e22"), (40.0, 7, 14.0, "#f5b041")],
        "stroke": 6.0,
    },
    "tiny": {
        "ring": (10, 26.0),
        "spider": False,
        "bolts": False,
        "cogs": [(66.0, 7, 24.0, "#e67e22")],
        "stroke": 12.0,
    },
}

STEEL_LINE = "#1f2a36"
COG_LINE = "#6e2c00"


def sprocket_outline(cx, cy, tip, teeth, depth, turn=0.0):
    """A closed path of rounded teeth: the radius follows a flattened bump per tooth."""
    root = tip - depth
    steps = 12
    points = []
    for k in range(teeth * steps):
        phase = k / steps  # in teeth
        angle = 2 * math.pi * (phase + turn) / teeth
        # Tooth tops take a little under half the pitch, the gaps between them are round.
        bump = min(1.0, 1.6 * (0.5 + 0.5 * math.cos(2 * math.pi * phase)))
        r = root + depth * bump
        points.append((cx + r * math.sin(angle), cy - r * math.cos(angle)))
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def window_path(cx, cy, inner, outer, start, end):
    """An annular sector between two spider arms, cut out of the chain ring."""

    def at(r, a):
        return cx + r * math.sin(a), cy - r * math.cos(a)

    x1, y1 = at(outer, start)
    x2, y2 = at(outer, end)
    x3, y3 = at(inner, end)
    x4, y4 = at(inner, start)
    return (
        f"M{x1:.2f},{y1:.2f} A{outer:.2f},{outer:.2f} 0 0,1 {x2:.2f},{y2:.2f} "
        f"L{x3:.2f},{y3:.2f} A{inner:.2f},{inner:.2f} 0 0,0 {x4:.2f},{y4:.2f} Z"
    )


def chain_ring(level):
    cx, cy, tip = 100.0, 154.0, 98.0
    teeth, depth = level["ring"]
    stroke = level["stroke"]
    parts = [sprocket_outline(cx, cy, tip, teeth, depth, turn=0.25)]
    arms, offset = 5, 0.3
    if level["spider"]:
        inner, outer = 32.0, tip - depth - (22.0 if level["bolts"] else 14.0)
        arm_width = 0.42 if level["bolts"] else 0.7  # radians taken by each arm
        for i in range(arms):
            start = 2 * math.pi * i / arms + arm_width / 2 + offset
            end = 2 * math.pi * (i + 1) / arms - arm_width / 2 + offset
            parts.append(window_path(cx, cy, inner, outer, start, end))
    svg = [
        f'<path d="{" ".join(parts)}" fill="url(#steel)" fill-rule="evenodd" '
        f'stroke="{STEEL_LINE}" stroke-width="{stroke}" stroke-linejoin="round"/>'
    ]
    if level["bolts"]:
        bolt_circle = tip - depth - 20.0
        for i in range(arms):
            a = 2 * math.pi * i / arms + offset
            bx, by = cx + bolt_circle * math.sin(a), cy - bolt_circle * math.cos(a)
            svg.append(
                f'<circle cx="{bx:.2f}" cy="{by:.2f}" r="5.5" fill="#34495e" '
                f'stroke="{STEEL_LINE}" stroke-width="2"/>'
            )
    hub = 24.0 if level["spider"] else 30.0
    svg.append(
        f'<circle cx="{cx}" cy="{cy}" r="{hub}" fill="#aab4be" stroke="{STEEL_LINE}" '
        f'stroke-width="{stroke}"/>'
    )
    svg.append(f'<circle cx="{cx}" cy="{cy}" r="{8 if level["bolts"] else 10}" fill="{STEEL_LINE}"/>')
    return svg


def cog_cluster(level):
    cx, cy = 190.0, 70.0
    cogs = level["cogs"]
    stroke = level["stroke"]
    svg = [
        f'<circle cx="{cx + 4}" cy="{cy + 6}" r="{cogs[0][0] - 2}" fill="#000000" '
        f'fill-opacity="0.25"/>'
    ]
    for tip, teeth, depth, colour in cogs:
        svg.append(
            f'<path d="{sprocket_outline(cx, cy, tip, teeth, depth)}" fill="{colour}" '
            f'stroke="{COG_LINE}" stroke-width="{stroke}" stroke-linejoin="round"/>'
        )
    svg.append(
        f'<circle cx="{cx}" cy="{cy}" r="{16 if len(cogs) > 1 else 18}" fill="#fdebd0" '
        f'stroke="{COG_LINE}" stroke-width="{stroke}"/>'
    )
    if len(cogs) > 2:
        svg.append(f'<circle cx="{cx}" cy="{cy}" r="6" fill="{COG_LINE}"/>')
    return svg


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "full"
    level = LEVELS[name]
    print('<?xml version="1.0" encoding="UTF-8"?>')
    print(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">'
    )
    print("<title>Dentelo</title>")
    print(
        '<defs><linearGradient id="steel" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#d5dbe1"/><stop offset="0.55" stop-color="#8e9aa6"/>'
        '<stop offset="1" stop-color="#56626e"/></linearGradient></defs>'
    )
    for element in chain_ring(level) + cog_cluster(level):
        print(element)
    print("</svg>")


if __name__ == "__main__":
    main()
