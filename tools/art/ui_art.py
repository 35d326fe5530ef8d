"""The window icon, the logo and the two large backdrops of the title and the city."""

from svg_kit import *
from scenery import *


def rift_die(doc, cx, cy, r):
    """A twenty-sided die seen face on, gold-rimmed, with the rift's violet burning inside it."""
    outer = polygon_points(cx, cy, r, 6, -90)
    inner = polygon_points(cx, cy + r * 0.08, r * 0.55, 3, -90)
    doc.add(circle(cx, cy, r * 1.35, doc.radial([(0, VIOLET_LIGHT, 0.55), (0.6, VIOLET, 0.2), (1, VIOLET, 0)])))
    doc.add(path(pts_path(outer), doc.shade("#2a1d5c", 0.3, 0.6)))
    facets = []
    for i in range(6):
        a, b = outer[i], outer[(i + 1) % 6]
        c = inner[(i + 1) // 2 % 3]
        tone = ["#4b2f8f", "#3a2575", "#2a1a5c", "#22154c", "#2f1d66", "#5a3aa6"][i]
        facets.append(path(pts_path([a, b, c]), tone))
    doc.add(group(facets))
    doc.add(path(pts_path(inner), doc.radial([(0, "#ffffff"), (0.35, "#e3ccff"), (1, "#7b4fd0")], fy=0.6)))
    lines = "".join("M %.1f %.1f L %.1f %.1f " % (outer[i][0], outer[i][1], inner[(i + 1) // 2 % 3][0],
                                                   inner[(i + 1) // 2 % 3][1]) for i in range(6))
    doc.add(stroke(lines + pts_path(inner), GOLD, r * 0.035))
    doc.add(stroke(pts_path(outer), doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), r * 0.07))
    # The crack of the rift across the central face.
    doc.add(stroke("M %.1f %.1f l %.1f %.1f l %.1f %.1f l %.1f %.1f" % (cx - r * 0.05, cy - r * 0.2, r * 0.08, r * 0.14,
                                                                       -r * 0.07, r * 0.1, r * 0.06, r * 0.14),
                   "#ffffff", r * 0.03, 'filter="%s"' % doc.glow_filter(2)))


def window_icon():
    doc = Doc(256, 256)
    doc.add('<rect x="8" y="8" width="240" height="240" rx="52" fill="%s"/>'
            % doc.radial([(0, NIGHT_3), (1, NIGHT)], fy=0.3))
    doc.add('<rect x="12" y="12" width="232" height="232" rx="48" fill="none" stroke="%s" stroke-width="6"/>'
            % doc.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    rift_die(doc, 128, 132, 88)
    save(doc, "ui/window_icon.svg")


def logo():
    doc = Doc(900, 300)
    doc.add(ellipse(450, 150, 430, 120, doc.radial([(0, VIOLET, 0.45), (0.7, NIGHT_2, 0.25), (1, NIGHT, 0)])))
    # Wings of gold filigree either side of the name.
    for side in (-1, 1):
        sx = 450 + side * 320
        doc.add(stroke("M %d 150 C %d 95, %d 90, %d 70 M %d 150 C %d 205, %d 210, %d 230"
                       % (sx, sx + side * 40, sx + side * 70, sx + side * 100, sx, sx + side * 40,
                          sx + side * 70, sx + side * 100), GOLD, 4))
        doc.add(path("M %d 150 l %d -14 l %d 14 l %d 14 z" % (sx, side * 20, side * 20, -side * 20), GOLD_LIGHT))
    rift_die(doc, 450, 60, 44)
    title = ('font-family="Vollkorn" font-weight="700" font-size="100" letter-spacing="6" text-anchor="middle"')
    doc.add('<text x="454" y="206" %s fill="#05060f" opacity="0.8" filter="%s">ORVANDEL</text>'
            % (title, doc.blur_filter(5)))
    doc.add('<text x="450" y="200" %s fill="%s" stroke="%s" stroke-width="2.5">ORVANDEL</text>'
            % (title, doc.linear([(0, "#fff3c4"), (0.45, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)]), "#3a2408"))
    doc.add('<rect x="170" y="244" width="560" height="3" fill="%s"/>' % doc.linear([(0, GOLD, 0), (0.5, GOLD_LIGHT), (1, GOLD, 0)], 0, 0, 1, 0))
    doc.add(path("M 450 236 l 10 10 l -10 10 l -10 -10 z", GOLD_LIGHT))
    save(doc, "ui/logo.svg")


def title_backdrop():
    w, h = 1600, 900
    doc = Doc(w, h)
    sky(doc, w, h, "#05071a", "#141a44", "#4a2f7a")
    stars(doc, w, 700, 260, 11)
    moon(doc, 300, 180, 70)
    rift_crack(doc, 1230, 60, 430, 26, 5)
    mountains(doc, w, 640, 260, 3, "#1b1a48")
    mountains(doc, w, 690, 200, 8, "#141238", 0.8)
    fog(doc, w, 560, 200, "#7a5cc0", 0.3)
    # Quelmar on its hill: walls, the keep and the cathedral, with a few windows still lit.
    doc.add(path("M 430 760 C 560 640, 1040 640, 1170 760 Z", "#0d0c26"))
    skyline(doc, 1120, 700, 21, "#0d0c26", 40, 120, windows=0.12, spires=0.4, x0=480)
    doc.add(path("M 760 700 L 760 470 L 740 470 L 790 360 L 840 470 L 820 470 L 820 700 Z "
                 "M 690 700 L 690 540 L 672 540 L 705 480 L 738 540 L 720 540 L 720 700 Z "
                 "M 870 700 L 870 520 L 852 520 L 885 450 L 918 520 L 900 520 L 900 700 Z", "#0b0a22"))
    keep_windows = [(782, 420, 10, 22), (700, 560, 8, 16), (880, 540, 8, 16)]
    doc.add(group([soft_glow_light(doc, x + ww / 2, y + wh / 2, ww / 2, wh / 2, "#f6c86a", 4)
                   for x, y, ww, wh in keep_windows]
                  + ['<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#f6c86a"/>' % (x, y, ww, wh, ww // 2)
                     for x, y, ww, wh in keep_windows]))
    fog(doc, w, 660, 160, "#5a4a9a", 0.35)
    # Foreground cliffs frame the menu without reaching into it.
    doc.add(path("M 0 900 L 0 640 C 90 650, 170 700, 240 740 C 300 770, 380 820, 430 900 Z", "#07071a"))
    doc.add(path("M 1600 900 L 1600 600 C 1500 630, 1420 690, 1340 760 C 1290 800, 1240 850, 1210 900 Z", "#07071a"))
    doc.add(stroke("M 0 640 C 90 650, 170 700, 240 740 C 300 770, 380 820, 430 900", "#6d4fb8", 2,
                   'opacity="0.6"'))
    rim = "M 1600 600 C 1500 630, 1420 690, 1340 760 C 1290 800, 1240 850, 1210 900"
    doc.add(*soft_glow_stroke(rim, "#b48cff", 3, 3, 0.7))
    doc.add(stroke(rim, "#b48cff", 3, 'opacity="0.7"'))
    # A lone wanderer on the right-hand cliff, looking toward the rift.
    wanderer = doc.body.__len__()
    doc.add(path("M 1392 706 C 1388 680, 1390 650, 1398 636 C 1394 626, 1398 614, 1408 614 C 1418 614, 1422 626, 1418 636 "
                 "C 1428 650, 1434 680, 1440 706 C 1452 716, 1460 724, 1470 730 C 1440 726, 1410 722, 1392 706 Z", "#05050f"))
    doc.add(stroke("M 1430 640 L 1446 560", "#05050f", 4))
    doc.add(stroke("M 1418 616 C 1422 624, 1424 636, 1436 648", "#b48cff", 1.5, 'opacity="0.8"'))
    doc.body[wanderer:] = [group(doc.body[wanderer:], 'transform="translate(96 -72)"')]
    embers(doc, w, 400, 60, 4, "#c9a8ff", 450)
    vignette(doc, w, h, 0.75)
    save(doc, "ui/title_backdrop.svg")


def city_backdrop():
    w, h = 1600, 900
    doc = Doc(w, h)
    sky(doc, w, h, "#070a20", "#1a1f4c", "#5a3a78")
    stars(doc, w, 500, 160, 17)
    rift_crack(doc, 380, 40, 300, 18, 9, 0.8)
    moon(doc, 1280, 150, 48)
    skyline(doc, w, 520, 31, "#1c1d4e", 80, 220, windows=0.05, spires=0.45)
    fog(doc, w, 430, 160, "#8a6ac0", 0.25)
    # The cathedral of Quelmar above the roofs.
    doc.add(path("M 720 560 L 720 300 L 700 300 L 800 120 L 900 300 L 880 300 L 880 560 Z", "#15163e"))
    cathedral_window = "M 780 300 a 20 20 0 0 1 40 0 l 0 60 l -40 0 z"
    doc.add(*soft_glow_outline(cathedral_window, "#f0c060", 6, 0.8))
    # Opaque, in the colour the light at 0.8 made on the stone, so the glow's inner half stays hidden.
    doc.add(path(cathedral_window, mix("#15163e", "#f0c060", 0.8)))
    skyline(doc, w, 640, 47, "#11122f", 90, 200, windows=0.16, spires=0.2)
    fog(doc, w, 560, 120, "#6a5aa0", 0.25)
    skyline(doc, w, 780, 59, "#090a1e", 120, 260, windows=0.1, spires=0.1)
    # The street: worn cobbles that run to the viewer, lit by the lanterns.
    doc.add(path("M 0 780 L 1600 780 L 1600 900 L 0 900 Z", doc.linear([(0, "#1e1a36"), (1, "#0a0914")])))
    cobbles = []
    r = rng(77)
    for row in range(5):
        y = 788 + row * 24
        x = -r() * 60
        while x < w:
            cw = 50 + r() * 40
            cobbles.append('<rect x="%.1f" y="%d" width="%.1f" height="18" rx="7" fill="#2b2546" fill-opacity="%.2f"/>'
                           % (x, y, cw, 0.4 + 0.5 * r()))
            x += cw + 6
    doc.add(group(cobbles))
    for lx in (170, 560, 1040, 1430):
        doc.add('<rect x="%d" y="640" width="6" height="140" fill="#06060f"/>' % (lx - 3))
        lantern(doc, lx, 640, 1.3)
        doc.add(ellipse(lx, 800, 130, 22, doc.radial([(0, "#ffc86a", 0.35), (1, "#ffc86a", 0)])))
    embers(doc, w, 300, 40, 8, "#f6c86a", 520)
    vignette(doc, w, h, 0.6)
    save(doc, "ui/city_backdrop.svg")


def draw():
    window_icon()
    logo()
    title_backdrop()
    city_backdrop()
