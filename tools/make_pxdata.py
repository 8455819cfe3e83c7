#!/usr/bin/env python3
"""Makes the search screen's pixel maps and their region tables from a drawn outline.

The outline is a text file of polygons in (longitude, latitude); each point becomes a pixel at
((lon - LON0) * SX, (lat - LAT0) * SY), north up. Two maps are written: the filled picture and its
frame, the filled pixels within FRAME pixels of the edge. A map is JSON: width, height and lineList,
one entry per row that has filled pixels, with line (the row) and pixelList, the runs [first, last]
of filled columns, both included.

Three region tables go into the region folder: the frame's (search_china_bg1_side_rect) and two of
the filled picture (search_china_bg1_fill_rect in three bands west to east, _fill_rect2 in a finer
grid). Each entry is one rectangle, shrunk to the lit pixels of its tile, and its weight (out of
100) follows the share of lit pixels it holds, so every lit pixel is about as likely to glitter.

    tools/make_pxdata.py tools/pxdata/china_outline.txt res/particle/search_china_bg1.pxdata \
        res/particle/search_china_frame.pxdata res/particle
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


WEIGHT_COUNT = 100


def lit_box(grid, x0, x1, y0, y1):
    """The lit pixels of the tile [x0, x1) x [y0, y1): their count and bounding rectangle."""
    count, xs, ys = 0, [], []
    for y in range(y0, y1):
        for x in range(x0, x1):
            if grid[y][x]:
                count += 1
                xs.append(x)
                ys.append(y)
    if not count:
        return 0, None
    # A rectangle takes in columns x to x + width and rows y to y + height, ends included.
    return count, {"x": min(xs), "y": min(ys), "width": max(xs) - min(xs), "height": max(ys) - min(ys)}


def shares(counts, total):
    """Whole weights summing to total, in proportion to counts (largest remainders round up)."""
    whole = sum(counts)
    exact = [c * total / whole for c in counts]
    weights = [int(e) for e in exact]
    order = sorted(range(len(counts)), key=lambda i: exact[i] - weights[i], reverse=True)
    for i in order[:total - sum(weights)]:
        weights[i] += 1
    return weights


def region_table(grid, columns, rows):
    tiles = []
    for r in range(rows):
        for c in range(columns):
            count, rect = lit_box(grid, WIDTH * c // columns, WIDTH * (c + 1) // columns,
                                  HEIGHT * r // rows, HEIGHT * (r + 1) // rows)
            if count:
                tiles.append((count, rect))
    weights = shares([count for count, _ in tiles], WEIGHT_COUNT)
    entries = [{"weight": w, "rectList": [rect]} for w, (_, rect) in zip(weights, tiles) if w > 0]
    return {"weightCount": WEIGHT_COUNT, "rectList": entries}


def write_regions(table, path):
    with open(path, "w", encoding="utf-8") as out:
        out.write('{\n  "weightCount": %d,\n  "rectList": [\n' % table["weightCount"])
        out.write(",\n".join("    " + json.dumps(entry, separators=(", ", ": ")) for entry in table["rectList"]))
        out.write("\n  ]\n}\n")


def main(outline, fill_path, frame_path, region_dir):
    polygons = read_polygons(outline)
    fill = [[inside(polygons, x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    frame = frame_of(fill)
    write_map(fill, fill_path)
    write_map(frame, frame_path)
    write_regions(region_table(frame, 3, 2), f"{region_dir}/search_china_bg1_side_rect.json")
    write_regions(region_table(fill, 3, 1), f"{region_dir}/search_china_bg1_fill_rect.json")
    write_regions(region_table(fill, 4, 3), f"{region_dir}/search_china_bg1_fill_rect2.json")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
