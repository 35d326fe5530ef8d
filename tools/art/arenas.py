"""The four rift arenas (1600 × 900) and their cards (480 × 640). The fighters stand on the floor from
y = 640 down; the upper third stays dark and quiet so the HUD reads over it. A card shows the middle of
its arena behind a gold frame."""

from svg_kit import *
from scenery import *

W, H = 1600, 900
FLOOR = 640


def perspective_floor(doc, top_colour, bottom_colour, line_colour, rows=9, rays=22, opacity=0.35):
    doc.add('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>'
            % (FLOOR, W, H - FLOOR, doc.linear([(0, top_colour), (1, bottom_colour)])))
    lines = []
    for i in range(1, rows + 1):
        y = FLOOR + (H - FLOOR) * (i / rows) ** 1.8
        lines.append("M 0 %.1f L %d %.1f" % (y, W, y))
    for i in range(rays + 1):
        x = -1600 + i * (4800 / rays)
        lines.append("M %.1f %d L %.1f %d" % (800 + (x - 800) * 0.18, FLOOR, x, H))
    doc.add(stroke(" ".join(lines), line_colour, 2, 'opacity="%s"' % opacity))
    # Light on the floor where the two fighters stand.
    for x in (420, 1180):
        doc.add(ellipse(x, 735, 260, 60, doc.radial([(0, "#ffffff", 0.10), (1, "#ffffff", 0)])))


def floor_edge(doc, colour="#000000", opacity=0.55):
    doc.add('<rect x="0" y="%d" width="%d" height="40" fill="%s"/>'
            % (FLOOR - 4, W, doc.linear([(0, colour, opacity), (1, colour, 0)])))


def dead_tree(doc, x, base, height, colour, seed):
    r = rng(seed)
    d = ["M %d %d L %d %d" % (x, base, x + (r() - 0.5) * 20, base - height)]
    for i in range(5):
        y = base - height * (0.4 + 0.12 * i)
        side = 1 if i % 2 else -1
        d.append("M %.0f %.0f q %.0f %.0f %.0f %.0f" % (x, y, side * 30, -20, side * (40 + r() * 50), -(30 + r() * 40)))
    doc.add(stroke(" ".join(d), colour, 7))


def fenda_do_limiar(doc):
    sky(doc, W, H, "#05061a", "#1a1740", "#4a3050")
    stars(doc, W, 400, 120, 41, 1.2)
    mountains(doc, W, 560, 160, 12, "#231c40")
    # The walls and gate of Quelmar, far behind.
    doc.add(path("M 40 600 L 40 470 L 70 470 L 70 450 L 100 450 L 100 470 L 300 470 L 300 430 L 330 400 L 360 430 "
                 "L 360 600 Z M 170 600 L 170 530 A 40 40 0 0 1 250 530 L 250 600 Z", "#141230"))
    # The gate stands open, lit from inside the town.
    doc.add(ellipse(210, 570, 70, 50, doc.radial([(0, "#f6c86a", 0.35), (1, "#f6c86a", 0)])))
    doc.add(path("M 184 600 L 184 534 A 26 26 0 0 1 236 534 L 236 600 Z", doc.linear([(0, "#f6c86a", 0.55), (1, "#c07a30", 0.2)])))
    doc.add(stroke("M 196 600 L 196 540 M 210 600 L 210 530 M 224 600 L 224 540", "#141230", 3))
    rift_crack(doc, 800, 150, 420, 40, 23, 1.2)
    fog(doc, W, 480, 180, "#8a5a90", 0.35)
    skyline(doc, W, 640, 5, "#0f0c22", 20, 90, 0, 0.15)
    for x, h, s in ((1320, 200, 1), (1480, 150, 2), (110, 170, 3)):
        dead_tree(doc, x, 640, h, "#0c0a1c", s)
    perspective_floor(doc, "#2e2636", "#120e18", "#5a4a6a", opacity=0.18)
    floor_edge(doc)
    doc.add(stroke("M 800 640 l -30 40 l 20 30 l -40 60 l 10 50 l -30 80 M 770 680 l 60 20 l 40 50",
                   "#c9a8ff", 4, 'filter="%s"' % doc.glow_filter(5, 2)))
    r = rng(9)
    rocks = [ellipse("%.0f" % (r() * W), "%.0f" % (660 + r() * 220), "%.0f" % (10 + r() * 30), "%.0f" % (5 + r() * 10),
                     "#1a1420", 'opacity="0.8"') for _ in range(30)]
    doc.add(group(rocks))
    embers(doc, W, 500, 70, 13, "#c8b8d0", 300)


def forja_sem_brasa(doc):
    doc.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, doc.linear([(0, "#05070e"), (0.6, "#141a2a"), (1, "#1e2636")])))
    # The rock of the mine's roof, barely lit.
    r = rng(14)
    roof = [(0, 0), (W, 0)]
    x = W
    while x > 0:
        x -= 40 + r() * 60
        roof.append((x, 150 + r() * 60))
        roof.append((x - 10, 120 + r() * 50))
    doc.add(path(pts_path(roof + [(0, 160)]), doc.linear([(0, "#05060c"), (1, "#161c2a")])))
    # The back wall: cold furnace mouths in a row of arches.
    wall = doc.linear([(0, "#10141e"), (1, "#1e2430")])
    doc.add('<rect x="0" y="260" width="%d" height="380" fill="%s"/>' % (W, wall))
    for i, x in enumerate(range(60, W, 300)):
        doc.add(path("M %d 640 L %d 420 A 90 90 0 0 1 %d 420 L %d 640 Z" % (x, x, x + 180, x + 180), "#0a0c14"))
        doc.add(path("M %d 640 L %d 450 A 70 70 0 0 1 %d 450 L %d 640 Z" % (x + 20, x + 20, x + 160, x + 160),
                     doc.linear([(0, "#1a2a44"), (1, "#0a1020")])))
        doc.add(ellipse(x + 90, 600, 60, 26, doc.radial([(0, "#6ab0ff", 0.45), (1, "#6ab0ff", 0)])))
        doc.add(ellipse(x + 90, 612, 40, 8, "#ff7a3a", 'opacity="%s" filter="%s"' % (0.25 + 0.1 * (i % 3), doc.blur_filter(4))))
    bricks = []
    for row in range(8):
        y = 270 + row * 22
        for col in range(0, W, 60):
            bricks.append("M %d %d l 56 0" % (col + (row % 2) * 30, y))
    doc.add(stroke(" ".join(bricks), "#2a3240", 2, 'opacity="0.6"'))
    # Iron beams and chains out of the dark above.
    doc.add('<rect x="0" y="230" width="%d" height="36" fill="%s"/>' % (W, doc.shade("#2a2e3a", 0.2, 0.5, "u")))
    doc.add(stroke(" ".join("M %d 230 L %d 266 M %d 266 L %d 230" % (x, x + 40, x, x + 40) for x in range(0, W, 80)),
                   "#3a3e4a", 3))
    for x, length in ((300, 230), (560, 160), (1050, 200), (1330, 260)):
        doc.add(stroke("M %d 266 L %d %d" % (x, x, 266 + length), "#4a4e5a", 6, 'stroke-dasharray="12 4"'))
        doc.add(path("M %d %d c -14 0, -14 24, 0 30 c 14 -6, 14 -30, 0 -30 z" % (x, 266 + length), "none",
                     'stroke="#5a5e6a" stroke-width="5"'))
    # Anvils left cold.
    for x in (180, 1420):
        doc.add(path("M %d 640 l 20 -40 l -40 0 l 0 -22 l 140 0 c 0 14, -20 22, -40 22 l -20 0 l 20 40 z" % x,
                     doc.shade("#3a3e4a", 0.4, 0.5)))
    perspective_floor(doc, "#2a303e", "#0e1018", "#6a7a90", opacity=0.14)
    floor_edge(doc)
    rivets = [circle(x, y, 3, "#7a8aa0", 'opacity="0.5"') for x in range(40, W, 160) for y in (680, 760, 860)]
    doc.add(group(rivets))
    embers(doc, W, 300, 40, 21, "#8ac8ff", 350)


def arquivo_dos_sussurros(doc):
    doc.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, doc.linear([(0, "#07061a"), (0.6, "#1e1440"), (1, "#2a1a4a")])))
    r = rng(61)
    spines = ["#5a1e3a", "#1e3a5a", "#3a2a5a", "#5a4a1e", "#2a4a3a", "#4a2a2a"]
    for depth, (scale, shade_to) in enumerate(((0.55, 0.7), (0.8, 0.5), (1.0, 0.3))):
        base = 560 + depth * 40
        height = 380 * scale
        width = 150 * scale
        start = -r() * width
        x = start
        while x < W:
            if depth == 2 and 640 < x < 900:
                x += width
                continue
            doc.add('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>'
                    % (x, base - height, width - 8, height, darken("#2a1a24", shade_to)))
            for shelf in range(5):
                sy = base - height + 10 + shelf * height / 5
                bx = x + 8
                while bx < x + width - 20:
                    bw = 6 + r() * 10 * scale
                    bh = height / 5 - 14 - r() * 12
                    doc.add('<rect x="%.0f" y="%.0f" width="%.0f" height="%.0f" fill="%s"/>'
                            % (bx, sy + (height / 5 - 12 - bh), bw, bh, darken(spines[int(r() * 6)], shade_to)))
                    bx += bw + 1
                doc.add('<rect x="%.0f" y="%.0f" width="%.0f" height="5" fill="%s"/>'
                        % (x, sy + height / 5 - 12, width - 8, darken("#4a2e24", shade_to)))
            x += width
        fog(doc, W, base - 160, 200, "#7a5ab0", 0.25)
    # The aisle opens on a tall window of violet light at the back.
    doc.add(path("M 700 600 L 700 300 A 70 110 0 0 1 840 300 L 840 600 Z", doc.linear([(0, "#e0c8ff"), (1, "#6a3ab0")]),
                 'opacity="0.65" filter="%s"' % doc.blur_filter(3)))
    doc.add(stroke("M 770 200 L 770 600 M 700 380 L 840 380", "#1a1030", 6))
    for x, y in ((260, 330), (520, 260), (1040, 280), (1300, 340), (920, 420), (140, 470)):
        doc.add(circle(x, y, 30, doc.radial([(0, "#ffd37a", 0.5), (1, "#ffd37a", 0)])))
        doc.add('<rect x="%d" y="%d" width="10" height="28" rx="3" fill="#efe4c8"/>' % (x - 5, y))
        doc.add(path("M %d %d c -6 -8, -2 -16, 0 -20 c 2 4, 6 12, 0 20 z" % (x, y), "#ffd37a",
                     'filter="%s"' % doc.glow_filter(3, 2)))
    perspective_floor(doc, "#2a2038", "#0e0a16", "#8a6ab0", opacity=0.25)
    floor_edge(doc)
    pages = [path("M %.0f %.0f l 26 -4 l 3 16 l -26 4 z" % (r() * W, 660 + r() * 220), "#d8ccb0",
                  'opacity="0.45"') for _ in range(18)]
    doc.add(group(pages))


def coroa_em_ruinas(doc):
    sky(doc, W, H, "#04040f", "#140e2a", "#2a1630")
    doc.add('<rect x="0" y="0" width="%d" height="640" fill="#0c0a18"/>' % W)
    # A broken roof opens on the night.
    doc.add(path("M 480 0 L 560 120 L 620 80 L 700 180 L 820 110 L 900 190 L 1000 90 L 1080 140 L 1140 0 Z",
                 doc.linear([(0, "#0a0820"), (1, "#2a1a40")])))
    stars(doc, 620, 160, 30, 77, 1.1)
    moon(doc, 880, 60, 26)
    # Pillars, some whole, some snapped.
    for x, top in ((120, 60), (360, 240), (1160, 120), (1420, 300)):
        doc.add('<rect x="%d" y="%d" width="90" height="%d" fill="%s"/>' % (x, top, 640 - top, doc.shade("#2a2436", 0.25, 0.6, "r")))
        doc.add(stroke("M %d %d L %d 640 M %d %d L %d 640" % (x + 30, top, x + 30, x + 60, top, x + 60), "#1a1624", 3))
        doc.add('<rect x="%d" y="600" width="110" height="40" fill="#231e30"/>' % (x - 10))
        if top > 150:
            doc.add(path("M %d %d l 20 -30 l 20 18 l 26 -26 l 24 38 z" % (x, top), "#2a2436"))
    for x in (250, 1310):
        doc.add(path("M %d 120 L %d 420 L %d 380 L %d 440 L %d 120 Z" % (x, x, x + 35, x + 70, x + 70),
                     doc.shade("#5a1a2a", 0.25, 0.6)))
        doc.add(stroke("M %d 120 L %d 120" % (x - 10, x + 80), GOLD_DARK, 6))
    # The dais and the empty throne, with the crown still glowing on it.
    doc.add(path("M 600 640 L 640 560 L 960 560 L 1000 640 Z", doc.shade("#2a2234", 0.25, 0.6)))
    doc.add(path("M 730 560 L 730 330 L 760 290 L 800 270 L 840 290 L 870 330 L 870 560 Z", doc.shade("#3a2a40", 0.3, 0.6)))
    doc.add(path("M 750 560 L 750 460 L 850 460 L 850 560 Z", "#1a1220"))
    doc.add(circle(800, 430, 60, doc.radial([(0, GOLD_LIGHT, 0.55), (1, GOLD, 0)])))
    doc.add(path("M 770 440 L 774 410 L 786 428 L 800 402 L 814 428 L 826 410 L 830 440 Z", doc.shade(GOLD, 0.5, 0.4),
                 'filter="%s"' % doc.glow_filter(4)))
    fog(doc, W, 500, 160, "#6a3a6a", 0.3)
    perspective_floor(doc, "#2a2230", "#0c0a10", "#7a5a6a", opacity=0.22)
    doc.add(path("M 700 640 L 900 640 L 1100 900 L 500 900 Z", doc.linear([(0, "#5a1a2a"), (1, "#3a0e1a")]), 'opacity="0.85"'))
    doc.add(stroke("M 700 640 L 500 900 M 900 640 L 1100 900", GOLD_DARK, 4))
    floor_edge(doc)
    doc.add(stroke("M 300 700 l 40 30 l -10 40 l 50 30 M 1250 720 l -30 40 l 20 30 l -40 50", "#000000", 4, 'opacity="0.6"'))
    r = rng(5)
    rubble = [path("M %.0f %.0f l %.0f -%.0f l %.0f %.0f z" % (x, y, s, s * 0.8, s, s * 0.8), "#1e1a26")
              for x, y, s in ((r() * W, 660 + r() * 200, 10 + r() * 24) for _ in range(22))]
    doc.add(group(rubble))
    embers(doc, W, 400, 40, 88, GOLD_LIGHT, 300)


ARENAS = {"fenda_do_limiar": fenda_do_limiar, "forja_sem_brasa": forja_sem_brasa,
          "arquivo_dos_sussurros": arquivo_dos_sussurros, "coroa_em_ruinas": coroa_em_ruinas}


def arena(name):
    doc = Doc(W, H)
    ARENAS[name](doc)
    vignette(doc, W, H, 0.55)
    save(doc, "arenas/%s.svg" % name)


def card(name):
    cw, ch = 480, 640
    doc = Doc(cw, ch)
    scene = Doc(W, H)
    scene.defs = doc.defs
    scene._n = 1000
    ARENAS[name](scene)
    doc.define("card_clip", '<clipPath id="card_clip"><rect x="18" y="18" width="444" height="604" rx="22"/></clipPath>')
    # The middle of the arena, scaled so the floor sits in the lower part of the card.
    scale = 604 / H * 1.05
    doc.add('<rect x="0" y="0" width="%d" height="%d" rx="30" fill="%s"/>' % (cw, ch, NIGHT))
    doc.add(group(scene.body, 'clip-path="url(#card_clip)"'
                  ' transform="translate(%.1f 4) scale(%.4f)"' % (240 - 800 * scale, scale)).replace(
        'clip-path="url(#card_clip)"', ''))
    inner = doc.body.pop()
    doc.add('<g clip-path="url(#card_clip)">%s</g>' % inner)
    doc.add('<rect x="18" y="18" width="444" height="604" rx="22" fill="%s"/>'
            % doc.linear([(0, "#000000", 0), (0.6, "#000000", 0.1), (1, "#05040c", 0.85)]))
    frame = doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1)
    doc.add('<rect x="10" y="10" width="460" height="620" rx="26" fill="none" stroke="%s" stroke-width="10"/>' % frame)
    doc.add('<rect x="24" y="24" width="432" height="592" rx="18" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.7"/>' % GOLD)
    for x, y in ((30, 30), (450, 30), (30, 610), (450, 610)):
        doc.add(path("M %d %d l 12 12 l -12 12 l -12 -12 z" % (x, y - 12), doc.shade(GOLD_LIGHT, 0.4, 0.4)))
    doc.add(path("M 240 600 l 18 18 l -18 18 l -18 -18 z", doc.shade(VIOLET_LIGHT, 0.4, 0.4), 'filter="%s"' % doc.glow_filter(4)))
    save(doc, "rift_cards/%s.svg" % name)


def draw():
    for name in ARENAS:
        arena(name)
        card(name)
