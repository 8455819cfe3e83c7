#!/usr/bin/env python3
"""Makes the search screen's pixel maps from a drawn outline.

The outline is a text file of polygons in (longitude, latitude); each point becomes a pixel at
((lon - LON0) * SX, (lat - LAT0) * SY), north up. Two maps are written: the filled picture and its
frame, the filled pixels within FRAME pixels of the edge. A map is JSON: width, height and lineList,
one entry per row that has filled pixels, with line (the row) and pixelList, the runs [first, last]
of filled columns, both included.

    tools/make_pxdata.py tools/pxdata/china_outline.txt res/particle/search_china_bg1.pxdata \
        res/particle/search_china_frame.pxdata
"""
import json
import sys

LON0, LAT0 = 73.0, 17.5
SX, SY = 4.2, 5.0
WIDTH, HEIGHT = 260, 184
FRAME = 3


def read_polygons(path):
    polygons, current = [], []
    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if line.startswith("#"):
            continue
        if not line:
            if current:
                polygons.append(current)
            current = []
            continue
        lon, lat = (float(v) for v in line.split())
        current.append(((lon - LON0) * SX, (lat - LAT0) * SY))
    if current:
        polygons.append(current)
    return polygons


def inside(polygons, x, y):
    """Even-odd rule over every polygon, at the pixel's centre."""
    px, py, hit = x + 0.5, y + 0.5, False
    for poly in polygons:
        for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
    return hit


def frame_of(fill):
    band = [[False] * WIDTH for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if not fill[y][x]:
                continue
            near_edge = any(
                not (0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT and fill[y + dy][x + dx])
                for dy in range(-FRAME, FRAME + 1) for dx in range(-FRAME, FRAME + 1)
                if dx * dx + dy * dy <= FRAME * FRAME)
            band[y][x] = near_edge
    return band


def runs(row):
    out, start = [], None
    for x, on in enumerate(row + [False]):
        if on and start is None:
            start = x
        elif not on and start is not None:
            out.append([start, x - 1])
            start = None
    return out


def write_map(grid, path):
    lines = [{"line": y, "pixelList": runs(grid[y])} for y in range(HEIGHT) if any(grid[y])]
    with open(path, "w", encoding="utf-8") as out:
        json.dump({"width": WIDTH, "height": HEIGHT, "lineList": lines}, out, separators=(",", ":"))
        out.write("\n")


def main(outline, fill_path, frame_path):
    polygons = read_polygons(outline)
    fill = [[inside(polygons, x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    write_map(fill, fill_path)
    write_map(frame_of(fill), frame_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
