"""Pieces of landscape shared by the backdrops, arenas and rift cards: skies, stars, the rift, skylines."""

from svg_kit import *


def sky(doc, w, h, top=NIGHT, middle=NIGHT_2, horizon="#3a2a66"):
    doc.add('<rect width="%d" height="%d" fill="%s"/>'
            % (w, h, doc.linear([(0, top), (0.55, middle), (1, horizon)])))


def stars(doc, w, h, count, seed, max_r=1.6):
    r = rng(seed)
    dots = []
    for _ in range(count):
        x, y, size = r() * w, r() * h * r(), 0.4 + r() * max_r
        dots.append(circle("%.1f" % x, "%.1f" % y, "%.2f" % size, "#e8e4ff", 'opacity="%.2f"' % (0.25 + 0.7 * r())))
    doc.add(group(dots))


def moon(doc, cx, cy, r):
    doc.add(circle(cx, cy, r * 3.2, doc.radial([(0, "#f6dc8c", 0.28), (0.35, "#b48cff", 0.10), (1, "#b48cff", 0)])))
    doc.add(circle(cx, cy, r, doc.radial([(0, "#fff6dc"), (0.7, "#f0d9a0"), (1, "#c9a86a")], fx=0.62, fy=0.35)))
    # Shadowed seas on the disc.
    doc.add(group([ellipse(cx - r * 0.3, cy - r * 0.1, r * 0.28, r * 0.2, "#b79660", 'opacity="0.45"'),
                   ellipse(cx + r * 0.25, cy + r * 0.35, r * 0.2, r * 0.14, "#b79660", 'opacity="0.4"'),
                   ellipse(cx + r * 0.1, cy - r * 0.45, r * 0.12, r * 0.08, "#b79660", 'opacity="0.35"')]))


def rift_crack(doc, x, y, height, width, seed, glow=1.0):
    """A tear in the sky: a jagged lens of violet light with a white-hot seam down its middle."""
    r = rng(seed)
    steps = 14
    left, right, seam = [], [], []
    for i in range(steps + 1):
        t = i / steps
        bulge = math.sin(t * math.pi) ** 0.8 * width * (1.1 + 0.6 * r())
        jitter = (r() - 0.5) * width * 0.25
        cy = y + t * height
        cx = x + jitter + math.sin(t * 5.0 + seed) * width * 0.3
        left.append((cx - bulge, cy))
        right.append((cx + bulge * (0.7 + 0.4 * r()), cy))
        seam.append((cx + (r() - 0.5) * 4, cy))
    outline = pts_path(left + right[::-1])
    doc.add(ellipse(x, y + height / 2, width * 6 * glow, height * 0.7,
                    doc.radial([(0, VIOLET_LIGHT, 0.35), (0.5, VIOLET, 0.15), (1, VIOLET, 0)])))
    doc.add(*soft_glow_outline(outline, "#8a5cd0", 8, 0.9))
    doc.add(path(outline, doc.linear([(0, "#2a1458"), (0.35, "#8a5cd0"), (0.5, "#f0e4ff"), (0.65, "#8a5cd0"), (1, "#2a1458")], 0, 0, 1, 0)))
    doc.add(*soft_glow_stroke(pts_path(seam, False), "#fff4ff", 2.5, 3))
    doc.add(stroke(pts_path(seam, False), "#fff4ff", 2.5))


def mountains(doc, w, base, peak, seed, colour, roughness=0.5):
    r = rng(seed)
    pts = [(0, base)]
    x = 0
    while x < w:
        x += 40 + r() * 90
        pts.append((x, base - peak * (0.35 + r() * 0.65 * roughness + 0.3)))
    pts += [(w, base), (w, base + 2000), (0, base + 2000)]
    doc.add(path(pts_path(pts), colour))


def skyline(doc, w, base, seed, colour, low, high, windows=0.0, spires=0.25, x0=0):
    """A row of houses and towers; a share of the windows is lit gold."""
    r = rng(seed)
    shapes, glows, lights = [], [], []
    x = x0 - 20
    while x < w:
        bw = 30 + r() * 70
        bh = low + r() * (high - low)
        top = base - bh
        kind = r()
        if kind < spires:
            # Tower with a pointed roof.
            shapes.append(pts_path([(x, base), (x, top), (x + bw * 0.5, top - bw * 1.4), (x + bw, top), (x + bw, base)]))
        elif kind < 0.65:
            # Gabled house.
            shapes.append(pts_path([(x, base), (x, top), (x + bw * 0.5, top - bw * 0.45), (x + bw, top), (x + bw, base)]))
        else:
            # Flat roof with a chimney.
            shapes.append(pts_path([(x, base), (x, top), (x + bw * 0.6, top), (x + bw * 0.6, top - 14),
                                    (x + bw * 0.75, top - 14), (x + bw * 0.75, top), (x + bw, top), (x + bw, base)]))
        if windows > 0:
            rows = int(bh // 26)
            for row in range(rows):
                for col in range(int(bw // 22)):
                    if r() < windows:
                        wx, wy = x + 8 + col * 22, top + 12 + row * 26
                        glows.append(soft_glow_light(doc, wx + 3.5, wy + 5.5, 3.5, 5.5, "#f6c86a", 4, 0.9))
                        lights.append('<rect x="%.1f" y="%.1f" width="7" height="11" rx="3" fill="#f6c86a" '
                                      'fill-opacity="0.9"/>' % (wx, wy))
        x += bw + r() * 6
    doc.add(path(" ".join(shapes), colour))
    if lights:
        doc.add(group(glows + lights))


def fog(doc, w, y, height, colour="#6b5aa8", opacity=0.35):
    doc.add('<rect x="0" y="%s" width="%s" height="%s" fill="%s"/>'
            % (y, w, height, doc.linear([(0, colour, 0), (0.5, colour, opacity), (1, colour, 0)])))


def embers(doc, w, h, count, seed, colour="#ffb45a", y0=0):
    r = rng(seed)
    glows, dots = [], []
    for _ in range(count):
        x, y, size, opacity = r() * w, y0 + r() * h, 0.8 + r() * 2.2, 0.3 + r() * 0.7
        glows.append(soft_glow_light(doc, x, y, size, size, colour, 2, opacity))
        dots.append(circle("%.1f" % x, "%.1f" % y, "%.1f" % size, colour, 'opacity="%.2f"' % opacity))
    doc.add(group(glows + dots))


def vignette(doc, w, h, strength=0.7):
    doc.add('<rect width="%d" height="%d" fill="%s"/>'
            % (w, h, doc.radial([(0, "#000000", 0), (0.65, "#000000", 0), (1, "#000000", strength)], r=0.75)))


def lantern(doc, x, y, size=1.0):
    doc.add(circle(x, y, 38 * size, doc.radial([(0, "#ffd37a", 0.55), (1, "#ffb040", 0)])))
    doc.add(stroke("M %s %s L %s %s" % (x, y - 16 * size, x, y - 40 * size), "#0a0a14", 3 * size))
    doc.add(path("M %s %s l %s %s l 0 %s l %s %s l %s 0 l %s %s l 0 %s z"
                 % (x - 7 * size, y - 12 * size, 7 * size, -6 * size, 0, 7 * size, 6 * size, 0, 0, 0, 0),
                 "#14101c"))
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#ffe2a0" stroke="#1a1420" stroke-width="%s"/>'
            % (x - 7 * size, y - 12 * size, 14 * size, 22 * size, 3 * size, 2.5 * size))
