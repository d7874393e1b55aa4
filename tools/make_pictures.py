#!/usr/bin/env python3
"""Draws the structure pictures of mirvak as 24-bit Windows bitmaps (standard library only).

  data/擁壁１.bmp                        L-type retaining wall, cross-section   520 x 600
  data/設備基礎.bmp                      base foundation (equipment base)       520 x 600
  data/Ｕ字側溝.bmp                      U-shaped side ditch, cross-section     520 x 600
  apps/mirvak/resources/block_section.bmp the main window's block wall drawing    61 x 145

The main window stores data/擁壁１.bmp itself as its L-wall drawing (apps/mirvak/mirvak.qrc), so
a wall pick-up shows one drawing at the start and after its layout has been loaded again.

The three structure pictures are stretched into the 52 x 60 mm picture frame of the printed
sheet, and the eight drawing labels (sheet lines 12-19) are printed around that frame.  Each
dimension line is drawn next to the label that carries its value (see docs/picture_labels.md):

  line 12  left,   near the top        line 13  right, at the top
  line 14  left,   middle (U ditch: upper third)
  line 16  left,   lower               line 15  left, below line 16
  line 18  right,  lower middle        line 17  under the frame, right of centre
  line 19  above the frame, left of centre

Geometry is given in the design space of the 520 x 600 pictures (one unit = 0.1 mm of the
printed frame).
Drawings are black on white; the section of the structure is hatched, the levelling concrete
hatched densely, the crushed stone shown as stones, the ground by the usual earth strokes.

Usage: python3 tools/make_pictures.py [repository folder]
"""

import math
import os
import struct
import sys

BLACK = 0
WHITE = 255


# ----------------------------------------------------------------------------------------------
# Raster canvas and bitmap file


class Canvas:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.px = bytearray([WHITE]) * (width * height)

    def dot(self, x, y, v=BLACK):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = v

    def get(self, x, y):
        return self.px[y * self.w + x]

    def fill_rect(self, x0, y0, x1, y1, v=BLACK):
        """Fills the pixels x0 <= x < x1, y0 <= y < y1."""
        x0, x1 = max(0, min(x0, x1)), min(self.w, max(x0, x1))
        y0, y1 = max(0, min(y0, y1)), min(self.h, max(y0, y1))
        for y in range(y0, y1):
            row = y * self.w
            self.px[row + x0:row + x1] = bytes([v]) * (x1 - x0)

    def save_bmp(self, path):
        """24-bit BI_RGB bitmap, rows bottom-up, each row padded to a multiple of 4 bytes."""
        row_size = (self.w * 24 + 31) // 32 * 4
        pad = row_size - self.w * 3
        image = bytearray()
        for y in range(self.h - 1, -1, -1):
            for x in range(self.w):
                g = self.px[y * self.w + x]
                image += bytes((g, g, g))  # blue, green, red
            image += b"\0" * pad
        file_header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(image), 0, 0, 14 + 40)
        info_header = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(image),
                                  3780, 3780, 0, 0)  # 96 dots per inch
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(file_header + info_header + image)


def polygon_mask(w, h, pts):
    """Pixels whose centre lies inside the polygon (even-odd rule), as a set of (x, y)."""
    inside = set()
    n = len(pts)
    for y in range(h):
        cy = y + 0.5
        xs = []
        for i in range(n):
            x0, y0 = pts[i]
            x1, y1 = pts[(i + 1) % n]
            if (y0 <= cy < y1) or (y1 <= cy < y0):
                xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            for x in range(math.ceil(a - 0.5), math.ceil(b - 0.5)):
                if 0 <= x < w:
                    inside.add((x, y))
    return inside


def fill_polygon(c, pts, v=BLACK):
    for x, y in polygon_mask(c.w, c.h, pts):
        c.dot(x, y, v)


def line(c, x0, y0, x1, y1, width=1, v=BLACK):
    """A straight line of the given width in pixels; horizontal and vertical lines are exact
    rectangles whose ends reach half the width beyond the end points, so corners close."""
    x0, y0, x1, y1 = (int(round(t)) for t in (x0, y0, x1, y1))
    lo = width // 2
    if y0 == y1:
        c.fill_rect(min(x0, x1) - lo, y0 - lo, max(x0, x1) - lo + width, y0 - lo + width, v)
        return
    if x0 == x1:
        c.fill_rect(x0 - lo, min(y0, y1) - lo, x0 - lo + width, max(y0, y1) - lo + width, v)
        return
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        c.fill_rect(x0 - lo, y0 - lo, x0 - lo + width, y0 - lo + width, v)
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def dashed(c, x0, y0, x1, y1, width, dash, gap):
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    t = 0.0
    while t < length:
        e = min(t + dash, length)
        line(c, x0 + ux * t, y0 + uy * t, x0 + ux * e, y0 + uy * e, width)
        t = e + gap


# ----------------------------------------------------------------------------------------------
# Drawing in design coordinates


class Drawing:
    """A canvas with a scale from design coordinates and a set of line widths."""

    def __init__(self, width, height, design_w, design_h, style):
        self.c = Canvas(width, height)
        self.sx = width / design_w
        self.sy = height / design_h
        self.s = style

    def X(self, x):
        return int(round(x * self.sx))

    def Y(self, y):
        return int(round(y * self.sy))

    def P(self, pts):
        return [(self.X(x), self.Y(y)) for x, y in pts]

    def line(self, x0, y0, x1, y1, width):
        line(self.c, self.X(x0), self.Y(y0), self.X(x1), self.Y(y1), width)

    # --- sections and materials

    def outline(self, pts, width=None):
        q = self.P(pts)
        for i in range(len(q)):
            (x0, y0), (x1, y1) = q[i], q[(i + 1) % len(q)]
            line(self.c, x0, y0, x1, y1, width or self.s["outline"])

    def hatch(self, pts, spacing, direction=1, inset=0):
        """Thin 45-degree lines inside the polygon: direction 1 rising to the right (/),
        -1 falling (\\).  inset keeps that many pixels of white along the border."""
        q = self.P(pts)
        mask = polygon_mask(self.c.w, self.c.h, q)
        if inset:
            mask = {(x, y) for (x, y) in mask
                    if all((x + dx, y + dy) in mask
                           for dx in (-inset, 0, inset) for dy in (-inset, 0, inset))}
        for x, y in mask:
            k = (x + y) if direction == 1 else (x - y)
            if k % spacing < self.s["hatch_w"]:
                self.c.dot(x, y)

    def stones(self, x0, y0, x1, y1):
        """Crushed stone: small irregular rings on a staggered grid, inside the rectangle."""
        q = self.P([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
        mask = polygon_mask(self.c.w, self.c.h, q)
        r = self.s["stone_r"]
        step = self.s["stone_step"]
        X0, Y0, X1, Y1 = self.X(x0), self.Y(y0), self.X(x1), self.Y(y1)
        rows = max(1, int((Y1 - Y0) // step))
        row_h = (Y1 - Y0) / rows
        seed = 7
        for j in range(rows):
            cy = Y0 + row_h * (j + 0.5)
            x = X0 + (step * 0.5 if j % 2 else step * 0.1) + r + 1
            while x < X1 - r - 1:
                seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
                jitter = ((seed >> 8) % 100) / 100.0
                rr = r * (0.75 + 0.35 * jitter)
                ry = rr * (0.7 + 0.2 * ((seed >> 16) % 10) / 10.0)
                self._stone(x, cy + (jitter - 0.5) * row_h * 0.2, rr, ry, seed, mask)
                x += step * (0.85 + 0.3 * jitter)

    def _stone(self, cx, cy, rx, ry, seed, clip):
        """One angular stone: a polygon of five to seven corners at uneven radii."""
        corners = 5 + seed % 3
        turn = (seed >> 4) % 360 * math.pi / 180
        pts = []
        for i in range(corners):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            k = 0.75 + 0.25 * ((seed >> 10) % 100) / 100.0
            a = turn + 2 * math.pi * i / corners
            pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
        for i in range(corners):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % corners]
            n = max(2, int(math.hypot(x1 - x0, y1 - y0) * 2))
            for j in range(n + 1):
                x = int(round(x0 + (x1 - x0) * j / n))
                y = int(round(y0 + (y1 - y0) * j / n))
                for ox in range(self.s["stone_w"]):
                    for oy in range(self.s["stone_w"]):
                        p = (x + ox, y + oy)
                        if all(q in clip for q in (p, (p[0] - 1, p[1]), (p[0] + 1, p[1]),
                                                   (p[0], p[1] - 1), (p[0], p[1] + 1))):
                            self.c.dot(*p)

    def ground(self, x0, x1, y, strokes_from=None, strokes_to=None):
        """A ground line with the earth strokes hanging below it."""
        self.line(x0, y, x1, y, self.s["ground"])
        a = self.X(x0 if strokes_from is None else strokes_from)
        b = self.X(x1 if strokes_to is None else strokes_to)
        Yg = self.Y(y)
        n = self.s["earth_len"]
        step = self.s["earth_step"]
        x = a + n
        while x <= b:
            line(self.c, x, Yg + 1, x - n, Yg + 1 + n, self.s["earth_w"])
            x += step

    # --- dimensions

    def _arrow(self, x, y, dx, dy):
        """Filled arrowhead with its tip at pixel (x, y), pointing along the axis (dx, dy):
        pixel rows across the shaft, widening evenly from the tip back to the base."""
        L, H = self.s["arrow_len"], self.s["arrow_half"]
        w = self.s["dim"]
        lo = w // 2
        for i in range(L):
            half = int(H * i / (L - 1) + 0.5)
            # the row i pixels behind the tip, spanning the shaft's width plus half on each side
            a, b = -lo - half, -lo + w - 1 + half
            for t in range(a, b + 1):
                if dx:
                    self.c.dot(x - dx * i, y + t)
                else:
                    self.c.dot(x + t, y - dy * i)

    def _tick(self, x, y):
        t = self.s["tick"]
        line(self.c, x - t, y + t, x + t, y - t, self.s["dim"] + 1)

    def dim_v(self, x, y0, y1):
        """Vertical dimension line between y0 (upper) and y1 (lower) at x."""
        X, Y0, Y1 = self.X(x), self.Y(y0), self.Y(y1)
        line(self.c, X, Y0, X, Y1, self.s["dim"])
        if self.s["ends"] == "arrow" and Y1 - Y0 > 2 * self.s["arrow_len"] + 2:
            self._arrow(X, Y0, 0, -1)
            self._arrow(X, Y1, 0, 1)
        else:
            self._tick(X, Y0)
            self._tick(X, Y1)

    def dim_h(self, y, x0, x1):
        """Horizontal dimension line between x0 (left) and x1 (right) at y."""
        Y, X0, X1 = self.Y(y), self.X(x0), self.X(x1)
        line(self.c, X0, Y, X1, Y, self.s["dim"])
        if self.s["ends"] == "arrow" and X1 - X0 > 2 * self.s["arrow_len"] + 2:
            self._arrow(X0, Y, -1, 0)
            self._arrow(X1, Y, 1, 0)
        else:
            self._tick(X0, Y)
            self._tick(X1, Y)

    def ext_h(self, y, x_from, x_to):
        """Horizontal extension line at y from x_from (near the object) to x_to."""
        self.line(x_from, y, x_to, y, self.s["thin"])

    def ext_v(self, x, y_from, y_to):
        self.line(x, y_from, x, y_to, self.s["thin"])


# Styles: line widths and sizes in output pixels.
PRINT_STYLE = dict(outline=5, ground=3, thin=2, dim=2, arrow_len=15, arrow_half=5, tick=5,
                   ends="arrow", hatch=20, hatch_dense=10, hatch_w=2, stone_r=9, stone_step=27,
                   stone_w=2, earth_len=10, earth_step=14, earth_w=2)
SCREEN_STYLE = dict(outline=2, ground=2, thin=1, dim=1, arrow_len=6, arrow_half=1.6, tick=2,
                    ends="arrow", hatch=8, hatch_dense=4, hatch_w=1, stone_r=3, stone_step=9,
                    stone_w=1, earth_len=4, earth_step=6, earth_w=1)

DESIGN_W, DESIGN_H = 520, 600

# Common levels of the design space (y downward).  The bottom of the structure, the levelling
# concrete and the crushed stone stand at the same heights in all three pictures, beside the
# drawing labels of lines 16 (levelling concrete) and 15 (crushed stone).
TOP = 26            # top of the structure
BOTTOM = 390        # underside of the structure = top of the levelling concrete
LEVEL_BOT = 440     # underside of the levelling concrete = top of the crushed stone
STONE_BOT = 500     # underside of the crushed stone
DIM_LEFT = 24       # vertical dimension chain on the left, beside lines 12, 14, 16, 15
DIM_RIGHT = 502     # vertical dimensions on the right, beside lines 13 and 18
DIM_TOP = 10        # horizontal dimension above, under line 19
DIM_BOTTOM = 580    # horizontal dimension below, over line 17
EXT_GAP = 4         # gap between an object and its extension line
EXT_OVER = 8        # extension lines run this far past their dimension line
PROTRUSION = 16     # levelling concrete and stone reach this far beyond the structure


def bed(d, x0, x1):
    """Levelling concrete and crushed stone under a structure spanning x0..x1."""
    s = d.s
    lev = [(x0 - PROTRUSION, BOTTOM), (x1 + PROTRUSION, BOTTOM),
           (x1 + PROTRUSION, LEVEL_BOT), (x0 - PROTRUSION, LEVEL_BOT)]
    d.hatch(lev, s["hatch_dense"], -1)
    d.outline(lev, s["ground"])
    d.stones(x0 - PROTRUSION, LEVEL_BOT, x1 + PROTRUSION, STONE_BOT)
    stone = [(x0 - PROTRUSION, LEVEL_BOT), (x1 + PROTRUSION, LEVEL_BOT),
             (x1 + PROTRUSION, STONE_BOT), (x0 - PROTRUSION, STONE_BOT)]
    d.outline(stone, s["ground"])


def left_chain(d, nodes):
    """The vertical dimension chain on the left: nodes are (y, x of the object's edge there,
    draw extension line?) from top to bottom."""
    for y, x, ext in nodes:
        if ext:
            d.ext_h(y, x - EXT_GAP, DIM_LEFT - EXT_OVER)
    for (ya, _, _), (yb, _, _) in zip(nodes, nodes[1:]):
        d.dim_v(DIM_LEFT, ya, yb)


# ----------------------------------------------------------------------------------------------
# L-type retaining wall: stem on the front (left) end of its base, backfill on the right.
#
#   line 12  front finish height   top of wall .. front ground        left
#   line 14  embedment             front ground .. underside of base   left
#   line 16  levelling concrete                                        left
#   line 15  crushed stone                                             left
#   line 13  back finish height    top of wall .. back ground         right, top
#   line 18  base thickness                                            right
#   line 17  base width                                                below
#   line 19  stem width                                                above

WALL = dict(front_gl=240, back_gl=80, base_top=328, stem_l=180, stem_r=252, base_r=462)


def draw_wall(d):
    g = WALL
    s = d.s
    sl, sr, br = g["stem_l"], g["stem_r"], g["base_r"]
    section = [(sl, TOP), (sr, TOP), (sr, g["base_top"]), (br, g["base_top"]),
               (br, BOTTOM), (sl, BOTTOM)]
    bed(d, sl, br)
    d.hatch(section, s["hatch"], 1, inset=1)
    # Ground in front (left) and backfill behind (right).
    d.ground(DIM_LEFT - EXT_OVER, sl, g["front_gl"], strokes_from=DIM_LEFT + 22,
             strokes_to=sl - 6)
    d.ground(sr, DIM_RIGHT + EXT_OVER, g["back_gl"], strokes_from=sr + 6,
             strokes_to=DIM_RIGHT - 14)
    d.outline(section)
    # Weep pipe through the stem just above the front ground, falling to the front.
    wy = g["front_gl"] - 40
    pipe = [(sl - 10, wy + 8), (sr, wy - 2), (sr, wy + 10), (sl - 10, wy + 20)]
    fill_polygon(d.c, d.P(pipe), WHITE)
    d.line(sl - 10, wy + 8, sr, wy - 2, s["thin"] + 1)
    d.line(sl - 10, wy + 20, sr, wy + 10, s["thin"] + 1)
    d.line(sl - 10, wy + 8, sl - 10, wy + 20, s["thin"])

    left_chain(d, [(TOP, sl, True), (g["front_gl"], sl, False),
                   (BOTTOM, sl - PROTRUSION, True), (LEVEL_BOT, sl - PROTRUSION, True),
                   (STONE_BOT, sl - PROTRUSION, True)])
    # Back finish height and base thickness on the right.
    d.ext_h(TOP, sr + EXT_GAP, DIM_RIGHT + EXT_OVER)
    d.dim_v(DIM_RIGHT, TOP, g["back_gl"])
    d.ext_h(g["base_top"], br + EXT_GAP, DIM_RIGHT + EXT_OVER)
    d.ext_h(BOTTOM, br + PROTRUSION + EXT_GAP, DIM_RIGHT + EXT_OVER)
    d.dim_v(DIM_RIGHT, g["base_top"], BOTTOM)
    # Stem width above, base width below.
    for x in (sl, sr):
        d.ext_v(x, TOP - EXT_GAP, DIM_TOP - EXT_OVER)
    d.dim_h(DIM_TOP, sl, sr)
    for x in (sl, br):
        d.ext_v(x, BOTTOM + EXT_GAP, DIM_BOTTOM + EXT_OVER)
    d.dim_h(DIM_BOTTOM, sl, br)


# ----------------------------------------------------------------------------------------------
# Base foundation (equipment base): a block standing partly above ground, with anchor bolts.
#
#   line 12  height above ground   left       line 14  depth below ground   left
#   line 16  levelling concrete    left       line 15  crushed stone        left
#   line 17  plan size L x B       below (shifted left on the sheet for the longer text)

BASE = dict(gl=240, x0=170, x1=470)


def draw_base(d):
    g = BASE
    s = d.s
    x0, x1 = g["x0"], g["x1"]
    block = [(x0, TOP), (x1, TOP), (x1, BOTTOM), (x0, BOTTOM)]
    bed(d, x0, x1)
    d.hatch(block, s["hatch"], 1, inset=1)
    d.ground(DIM_LEFT - EXT_OVER, x0, g["gl"], strokes_from=DIM_LEFT + 22, strokes_to=x0 - 6)
    d.ground(x1, DESIGN_W, g["gl"], strokes_from=x1 + 6)
    # Anchor bolts: white channel in the hatch, bolt line, hooked end, nut and washer on top.
    for bx in (x0 + 64, x1 - 64):
        d.c.fill_rect(d.X(bx - 9), d.Y(TOP + 3), d.X(bx + 9), d.Y(TOP + 170), WHITE)
        d.line(bx, TOP - 14, bx, TOP + 150, s["dim"] + 1)
        d.line(bx, TOP + 150, bx + 14 * (1 if bx < (x0 + x1) / 2 else -1), TOP + 164,
               s["dim"] + 1)
        d.c.fill_rect(d.X(bx - 8), d.Y(TOP - 10), d.X(bx + 8), d.Y(TOP - 1))
        d.line(bx - 12, TOP - 1, bx + 12, TOP - 1, s["thin"] + 1)
    d.outline(block)

    left_chain(d, [(TOP, x0, True), (g["gl"], x0, False), (BOTTOM, x0 - PROTRUSION, True),
                   (LEVEL_BOT, x0 - PROTRUSION, True), (STONE_BOT, x0 - PROTRUSION, True)])
    for x in (x0, x1):
        d.ext_v(x, BOTTOM + EXT_GAP, DIM_BOTTOM + EXT_OVER)
    d.dim_h(DIM_BOTTOM, x0, x1)


# ----------------------------------------------------------------------------------------------
# U-shaped side ditch: channel with its top at ground level, small haunches inside.
#
#   line 14  total depth          left (upper third on the sheet)
#   line 16  levelling concrete   left       line 15  crushed stone   left
#   line 18  bottom slab          right      line 17  outer width     below
#   line 19  wall thickness       above (left wall)

DITCH = dict(slab_top=320, xl=180, xli=250, xri=400, xr=470, haunch=14)


def draw_ditch(d):
    g = DITCH
    s = d.s
    xl, xli, xri, xr, st, h = g["xl"], g["xli"], g["xri"], g["xr"], g["slab_top"], g["haunch"]
    section = [(xl, TOP), (xli, TOP), (xli, st - h), (xli + h, st), (xri - h, st),
               (xri, st - h), (xri, TOP), (xr, TOP), (xr, BOTTOM), (xl, BOTTOM)]
    bed(d, xl, xr)
    d.hatch(section, s["hatch"], 1, inset=1)
    d.ground(DIM_LEFT - EXT_OVER, xl, TOP, strokes_from=DIM_LEFT + 22, strokes_to=xl - 6)
    d.ground(xr, DESIGN_W, TOP, strokes_from=xr + 6)
    d.outline(section)

    left_chain(d, [(TOP, xl, False), (BOTTOM, xl - PROTRUSION, True),
                   (LEVEL_BOT, xl - PROTRUSION, True), (STONE_BOT, xl - PROTRUSION, True)])
    # Bottom slab on the right: the inner floor level is carried out through the wall.
    dashed(d.c, d.X(xri + EXT_GAP), d.Y(st), d.X(DIM_RIGHT + EXT_OVER), d.Y(st), s["thin"],
           max(3, d.X(10)), max(2, d.X(5)))
    d.ext_h(BOTTOM, xr + PROTRUSION + EXT_GAP, DIM_RIGHT + EXT_OVER)
    d.dim_v(DIM_RIGHT, st, BOTTOM)
    # Wall thickness above, outer width below.
    for x in (xl, xli):
        d.ext_v(x, TOP - EXT_GAP, DIM_TOP - EXT_OVER)
    d.dim_h(DIM_TOP, xl, xli)
    for x in (xl, xr):
        d.ext_v(x, BOTTOM + EXT_GAP, DIM_BOTTOM + EXT_OVER)
    d.dim_h(DIM_BOTTOM, xl, xr)


# ----------------------------------------------------------------------------------------------
# Concrete block wall on the stem (the main window's drawing in the block setting mode), drawn
# directly at its own size: 61 x 145 pixels.  Block height on the right, block width above.

def draw_block(width=61, height=145):
    d = Drawing(width, height, width, height, dict(SCREEN_STYLE, arrow_len=4, arrow_half=2))
    c = d.c
    bl, br = 18, 40              # faces of the block wall
    top, bottom = 17, 122        # top of the blocks, top of the stem
    sl, sr = 12, 46              # faces of the stem
    courses = 5
    # Stem (hatched), running out of the picture at the bottom with a break line.
    stem = [(sl, bottom), (sr, bottom), (sr, height), (sl, height)]
    d.hatch(stem, 5, 1)
    line(c, sl, bottom, sl, height - 1, 2)
    line(c, sr, bottom, sr, height - 1, 2)
    line(c, sl, bottom, sr, bottom, 2)
    # Blocks: face shells with the joints, the grouted cell and its vertical bar.
    course_h = (bottom - top) / courses
    for i in range(courses):
        y0 = int(round(top + i * course_h))
        y1 = int(round(top + (i + 1) * course_h))
        line(c, bl, y0, br, y0, 1)
        line(c, bl + 5, y0 + 3, bl + 5, y1 - 3, 1)   # inner faces of the shells
        line(c, br - 5, y0 + 3, br - 5, y1 - 3, 1)
    line(c, bl, top, bl, bottom, 2)
    line(c, br, top, br, bottom, 2)
    line(c, bl, top, br, top, 2)
    dashed(c, (bl + br) // 2, top + 4, (bl + br) // 2, bottom + 14, 1, 4, 2)
    line(c, (bl + br) // 2, bottom + 14, (bl + br) // 2 + 4, bottom + 18, 1)
    # Height on the right.
    x_dim = 54
    line(c, br + 3, top, x_dim + 3, top, 1)
    line(c, br + 3, bottom, x_dim + 3, bottom, 1)
    d.dim_v(x_dim, top, bottom)
    # Width above.
    y_dim = 7
    line(c, bl, top - 3, bl, y_dim - 4, 1)
    line(c, br, top - 3, br, y_dim - 4, 1)
    d.dim_h(y_dim, bl, br)
    return d


# ----------------------------------------------------------------------------------------------


def render(draw, width, height, style):
    d = Drawing(width, height, DESIGN_W, DESIGN_H, style)
    draw(d)
    return d


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    data = os.path.join(repo, "data")
    resources = os.path.join(repo, "apps", "mirvak", "resources")
    render(draw_wall, 520, 600, PRINT_STYLE).c.save_bmp(os.path.join(data, "擁壁１.bmp"))
    render(draw_base, 520, 600, PRINT_STYLE).c.save_bmp(os.path.join(data, "設備基礎.bmp"))
    render(draw_ditch, 520, 600, PRINT_STYLE).c.save_bmp(os.path.join(data, "Ｕ字側溝.bmp"))
    draw_block().c.save_bmp(os.path.join(resources, "block_section.bmp"))


if __name__ == "__main__":
    main()
