"""Interface icons (128 × 128) and item pictures (256 × 256), on transparent ground. Each is one bold
shape that reads at 24 pixels, shaded and outlined dark so it holds on light and dark panels alike."""

from svg_kit import *

OUTLINE = '#120c1c'


def icon(name, draw, size=128, folder="icons"):
    doc = Doc(size, size)
    parts = draw(doc)
    doc.add(group(parts, 'transform="scale(%s)" filter="%s"' % (size / 128, doc.rim_filter("#fff4d0", -2, 2, 0.8, 0.8))))
    save(doc, "%s/%s.svg" % (folder, name))


def o(width=3):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (OUTLINE, width)


def soft_shadow(doc, cx=64, cy=116, rx=40, ry=7):
    return ellipse(cx, cy, rx, ry, doc.radial([(0, "#000000", 0.5), (1, "#000000", 0)]))


def coin(doc, cx, cy, r=22):
    return group([ellipse(cx, cy + 4, r, r * 0.5, doc.shade(GOLD_DARK, 0.2, 0.5), o(2.5)),
                  ellipse(cx, cy, r, r * 0.5, doc.shade(GOLD, 0.5, 0.4, "u"), o(2.5)),
                  ellipse(cx, cy, r * 0.62, r * 0.3, "none", 'stroke="%s" stroke-width="2"' % GOLD_DARK)])


def gold(doc):
    return [soft_shadow(doc), coin(doc, 44, 96), coin(doc, 44, 86), coin(doc, 44, 76), coin(doc, 84, 98), coin(doc, 84, 88),
            group([circle(0, 0, 26, doc.radial([(0, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DARK)], fx=0.4, fy=0.3), o(3)),
                   circle(0, 0, 18, "none", 'stroke="%s" stroke-width="2.5"' % GOLD_DARK),
                   path("M -6 -10 L 6 -10 L 10 0 L 0 12 L -10 0 Z", GOLD_DARK)], 'transform="translate(70 50)"')]


def battle_points(doc):
    def blade(angle):
        return group([path("M -5 30 L -5 -40 L 0 -50 L 5 -40 L 5 30 Z", doc.shade("#d8dce8", 0.5, 0.5, "r"), o(2.5)),
                      '<rect x="-18" y="28" width="36" height="8" rx="3" fill="%s" %s/>' % (doc.shade(GOLD, 0.5, 0.4), o(2)),
                      '<rect x="-4" y="36" width="8" height="18" rx="2" fill="#5a3020" %s/>' % o(2)],
                     'transform="translate(64 62) rotate(%d)"' % angle)
    return [soft_shadow(doc), circle(64, 62, 44, doc.radial([(0, "#c03040", 0.5), (1, "#c03040", 0)])), blade(-40), blade(40)]


def soul_essence(doc):
    flame = "M 64 118 C 34 116, 24 90, 34 66 C 40 52, 50 46, 48 26 C 62 38, 66 50, 64 62 C 72 54, 76 42, 74 30 C 92 50, 104 76, 96 96 C 90 110, 78 118, 64 118 Z"
    return [circle(64, 80, 46, doc.radial([(0, VIOLET_LIGHT, 0.6), (1, VIOLET, 0)])),
            path(flame, doc.linear([(0, "#e8d8ff"), (0.5, "#9a6ae0"), (1, "#3a1a7a")]), o(3)),
            path("M 64 110 C 48 108, 44 92, 52 80 C 56 90, 62 94, 66 86 C 74 94, 80 104, 64 110 Z", "#ffffff",
                 'opacity="0.85" filter="%s"' % doc.glow_filter(3))]


def skill_fragment(doc):
    return [soft_shadow(doc),
            circle(64, 60, 44, doc.radial([(0, "#6ad0ff", 0.45), (1, "#6ad0ff", 0)])),
            path("M 64 10 L 92 50 L 76 110 L 48 104 L 36 48 Z", doc.linear([(0, "#e0f6ff"), (0.5, "#5ab0e8"), (1, "#1a3a8a")], 1, 0, 0, 1), o(3)),
            path("M 64 10 L 64 60 L 92 50 Z", "#ffffff", 'opacity="0.45"'),
            path("M 64 60 L 76 110 L 48 104 Z", "#0a1a4a", 'opacity="0.35"'),
            path("M 36 48 L 64 60 L 48 104 Z", "#1a3a8a", 'opacity="0.3"')]


def slot_ticket(doc):
    body = "M 14 40 L 114 40 L 114 56 A 8 8 0 0 0 114 72 L 114 88 L 14 88 L 14 72 A 8 8 0 0 0 14 56 Z"
    return [soft_shadow(doc, 64, 104, 48, 6),
            group([path(body, doc.shade("#c03050", 0.4, 0.5), o(3)),
                   '<rect x="22" y="47" width="84" height="34" rx="4" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="5 3"/>' % GOLD_LIGHT,
                   path(star_path(64, 64, 13, 6), doc.shade(GOLD, 0.5, 0.4), o(2))], 'transform="rotate(-12 64 64)"')]


def d4(doc):
    return [soft_shadow(doc, 64, 112, 46, 7),
            path("M 64 14 L 116 104 L 12 104 Z", doc.shade("#4a2a8a", 0.3, 0.5), o(3.5)),
            path("M 64 14 L 116 104 L 76 96 Z", "#1e0e44", 'opacity="0.55"'),
            path("M 64 14 L 76 96 L 12 104 Z", "#8a5ad8", 'opacity="0.35"'),
            stroke("M 64 14 L 76 96 M 12 104 L 76 96 L 116 104", GOLD, 2.5),
            '<text x="52" y="84" font-family="DejaVu Sans" font-weight="bold" font-size="26" fill="%s">4</text>' % GOLD_LIGHT]


def d20(doc):
    outer = polygon_points(64, 62, 52, 6, -90)
    inner = polygon_points(64, 66, 30, 3, -90)
    parts = [soft_shadow(doc), path(pts_path(outer), doc.shade("#3a2270", 0.3, 0.5), o(3.5))]
    tones = ["#5a3aa6", "#3a2575", "#2a1a5c", "#22154c", "#2f1d66", "#6a4ab6"]
    for i in range(6):
        parts.append(path(pts_path([outer[i], outer[(i + 1) % 6], inner[(i + 1) // 2 % 3]]), tones[i]))
    parts.append(path(pts_path(inner), doc.shade("#8a5ad8", 0.4, 0.3)))
    parts.append(stroke(pts_path(inner) + "".join(" M %.1f %.1f L %.1f %.1f" % (outer[i] + inner[(i + 1) // 2 % 3]) for i in range(6)), GOLD, 2))
    parts.append(path(pts_path(outer), "none", o(3.5)))
    parts.append('<text x="64" y="76" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="%s">20</text>' % GOLD_LIGHT)
    return parts


def potion_shape(doc, colour, glow):
    bottle = "M 54 20 L 74 20 L 74 44 C 96 52, 106 72, 100 92 C 94 110, 80 116, 64 116 C 48 116, 34 110, 28 92 C 22 72, 32 52, 54 44 Z"
    liquid = "M 30 80 C 40 74, 50 86, 64 80 C 78 74, 88 86, 98 80 C 100 96, 92 112, 64 112 C 38 112, 28 98, 30 80 Z"
    return [soft_shadow(doc, 64, 118, 36, 6),
            circle(64, 84, 44, doc.radial([(0, glow, 0.5), (1, glow, 0)])),
            path(bottle, "#cfe0ea", 'opacity="0.35"'),
            path(liquid, doc.radial([(0, lighten(colour, 0.4)), (1, darken(colour, 0.3))], fy=0.3)),
            path(bottle, "none", o(3.5)),
            '<rect x="50" y="10" width="28" height="14" rx="3" fill="%s" %s/>' % (doc.shade("#7a4a2a", 0.3, 0.5), o(3)),
            path("M 42 62 C 38 70, 38 80, 40 88", "none", 'stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"'),
            circle(56, 96, 3, "#ffffff", 'opacity="0.6"'), circle(74, 90, 2, "#ffffff", 'opacity="0.6"')]


def potion(doc):
    return potion_shape(doc, "#d0283a", "#ff4a5a")


def mission(doc):
    return [soft_shadow(doc),
            path("M 26 24 L 98 24 L 98 100 C 98 110, 88 112, 80 108 L 26 108 Z", doc.shade("#e8d8b0", 0.3, 0.35), o(3)),
            path("M 18 24 C 18 14, 34 14, 34 24 C 34 34, 18 34, 18 24 Z M 84 104 C 84 96, 104 96, 104 104 C 104 114, 84 114, 84 104 Z",
                 doc.shade("#c8b088", 0.2, 0.4), o(2.5)),
            stroke("M 38 44 L 86 44 M 38 58 L 86 58 M 38 72 L 74 72", "#7a5a3a", 3),
            circle(78, 88, 13, doc.shade("#b02030", 0.4, 0.5), o(2.5)),
            path(star_path(78, 88, 7, 3), GOLD_LIGHT)]


def pass_icon(doc):
    return [soft_shadow(doc),
            path("M 36 60 L 28 116 L 46 106 L 56 120 L 62 66 Z M 92 60 L 100 116 L 82 106 L 72 120 L 66 66 Z",
                 doc.shade("#6a3ab0", 0.3, 0.5), o(3)),
            circle(64, 50, 36, doc.radial([(0, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DARK)], fx=0.4, fy=0.3), o(3.5)),
            circle(64, 50, 26, "none", 'stroke="%s" stroke-width="3"' % GOLD_DARK),
            path(star_path(64, 50, 18, 8), doc.shade("#8a5ad8", 0.5, 0.3), o(2))]


def slot(doc):
    parts = [soft_shadow(doc),
             '<rect x="14" y="24" width="92" height="84" rx="12" fill="%s" %s/>' % (doc.shade("#7a1e3a", 0.4, 0.5), o(3.5)),
             '<rect x="22" y="40" width="76" height="44" rx="5" fill="#120c1c"/>',
             stroke("M 110 38 L 110 74", "#6a6a7a", 5), circle(110, 34, 8, doc.shade("#d0283a", 0.5, 0.4), o(2.5)),
             '<rect x="30" y="92" width="60" height="8" rx="3" fill="%s"/>' % GOLD_DARK,
             path(star_path(64, 16, 10, 4), doc.shade(GOLD, 0.5, 0.4), o(2))]
    for i, symbol in enumerate(("seven", "gem", "seven")):
        x = 26 + i * 25
        parts.append('<rect x="%d" y="44" width="20" height="36" rx="3" fill="%s"/>' % (x, doc.linear([(0, "#9a9aa8"), (0.5, "#ffffff"), (1, "#9a9aa8")])))
        if symbol == "seven":
            parts.append(path("M %d 52 L %d 52 L %d 72" % (x + 4, x + 16, x + 8), "none", 'stroke="#c0203a" stroke-width="4"'))
        else:
            parts.append(path("M %d 62 l 6 -8 l 6 8 l -6 10 z" % (x + 4), "#6a3ad8"))
    return parts


def summon(doc):
    return [ellipse(64, 96, 54, 18, doc.radial([(0, VIOLET_LIGHT, 0.8), (1, VIOLET, 0)])),
            ellipse(64, 96, 50, 15, "none", 'stroke="%s" stroke-width="4"' % GOLD),
            ellipse(64, 96, 36, 10, "none", 'stroke="%s" stroke-width="2" stroke-dasharray="5 4"' % GOLD_LIGHT),
            path("M 40 96 C 40 60, 52 30, 64 12 C 76 30, 88 60, 88 96 Z",
                 doc.linear([(0, "#ffffff", 0.9), (0.6, VIOLET_LIGHT, 0.6), (1, VIOLET, 0.1)]), 'filter="%s"' % doc.glow_filter(4)),
            path(star_path(64, 44, 14, 5, 4), "#ffffff", 'filter="%s"' % doc.glow_filter(3, 2)),
            circle(30, 50, 3, GOLD_LIGHT), circle(98, 40, 2.5, GOLD_LIGHT), circle(92, 70, 2, "#ffffff")]


def inventory(doc):
    return [soft_shadow(doc),
            path("M 22 54 C 22 36, 40 28, 64 28 C 88 28, 106 36, 106 54 L 106 106 L 22 106 Z", doc.shade("#7a4a2a", 0.4, 0.5), o(3.5)),
            path("M 22 54 C 22 36, 40 28, 64 28 C 88 28, 106 36, 106 54 L 106 64 L 22 64 Z", doc.shade("#8a5a32", 0.45, 0.5), o(3)),
            stroke("M 40 32 L 40 106 M 88 32 L 88 106", GOLD_DARK, 5),
            '<rect x="54" y="56" width="20" height="20" rx="3" fill="%s" %s/>' % (doc.shade(GOLD, 0.5, 0.4), o(2.5)),
            circle(64, 68, 3, OUTLINE)]


def market(doc):
    return [soft_shadow(doc),
            '<rect x="61" y="24" width="6" height="84" fill="%s" %s/>' % (doc.shade(GOLD, 0.4, 0.5), o(2)),
            '<rect x="40" y="104" width="48" height="10" rx="3" fill="%s" %s/>' % (doc.shade(GOLD, 0.4, 0.5), o(2.5)),
            stroke("M 20 34 L 108 34", GOLD_DARK, 9), stroke("M 20 34 L 108 34", GOLD_LIGHT, 4),
            stroke("M 28 34 L 14 74 M 28 34 L 42 74 M 100 34 L 86 74 M 100 34 L 114 74", "#3a2a1a", 2),
            path("M 10 74 L 46 74 C 44 88, 12 88, 10 74 Z", doc.shade(GOLD, 0.5, 0.4), o(2.5)),
            path("M 82 74 L 118 74 C 116 88, 84 88, 82 74 Z", doc.shade(GOLD, 0.5, 0.4), o(2.5)),
            circle(64, 20, 8, doc.shade(VIOLET_LIGHT, 0.4, 0.4), o(2.5))]


def profile(doc):
    return [circle(64, 64, 56, doc.radial([(0, NIGHT_3), (1, NIGHT)]), o(3)),
            circle(64, 64, 52, "none", 'stroke="%s" stroke-width="4"' % GOLD),
            path("M 30 110 C 32 86, 46 76, 64 76 C 82 76, 96 86, 98 110 Z", doc.shade("#6a3ab0", 0.4, 0.5)),
            path("M 42 56 C 40 30, 54 22, 64 22 C 74 22, 88 30, 86 56 C 84 72, 74 80, 64 80 C 54 80, 44 72, 42 56 Z",
                 doc.shade("#3a2466", 0.35, 0.6)),
            path("M 50 56 C 50 40, 58 36, 64 36 C 70 36, 78 40, 78 56 C 78 66, 70 74, 64 74 C 58 74, 50 66, 50 56 Z", "#0a0614"),
            circle(58, 56, 2.5, GOLD_LIGHT, 'filter="%s"' % doc.glow_filter(2)), circle(70, 56, 2.5, GOLD_LIGHT, 'filter="%s"' % doc.glow_filter(2))]


def transcendence(doc):
    wing = "M 60 70 C 40 66, 20 50, 10 26 C 26 34, 34 34, 40 32 C 34 40, 36 46, 42 50 C 36 52, 40 58, 60 62 Z"
    return [circle(64, 56, 50, doc.radial([(0, GOLD_LIGHT, 0.6), (1, GOLD, 0)])),
            path(wing, doc.shade("#f0e8ff", 0.3, 0.4), o(2.5)),
            path(wing, doc.shade("#f0e8ff", 0.3, 0.4), o(2.5) + ' transform="translate(128 0) scale(-1 1)"'),
            path("M 64 112 L 52 78 L 64 24 L 76 78 Z", doc.linear([(0, "#ffffff"), (0.5, GOLD_LIGHT), (1, GOLD)]), o(3)),
            path(star_path(64, 22, 12, 5, 4), "#ffffff", 'filter="%s"' % doc.glow_filter(3, 2)),
            stroke("M 40 100 L 40 88 M 34 94 L 46 94 M 92 96 L 92 86 M 87 91 L 97 91", GOLD_LIGHT, 2.5)]


ICONS = {"gold": gold, "battle_points": battle_points, "soul_essence": soul_essence, "skill_fragment": skill_fragment,
         "slot_ticket": slot_ticket, "d4": d4, "d20": d20, "potion": potion, "mission": mission, "pass": pass_icon,
         "slot": slot, "summon": summon, "inventory": inventory, "market": market, "profile": profile,
         "transcendence": transcendence}


# Items, on the same 128 grid but written at 256 pixels.

def amuleto(doc):
    return [soft_shadow(doc), stroke("M 30 10 C 30 50, 50 60, 64 62 C 78 60, 98 50, 98 10", "#8a7a5a", 3, 'stroke-dasharray="4 3"'),
            circle(64, 78, 34, doc.radial([(0, "#6ad0ff", 0.4), (1, "#6ad0ff", 0)])),
            path("M 64 50 L 90 78 L 64 112 L 38 78 Z", doc.shade(GOLD, 0.5, 0.45), o(3)),
            path("M 44 80 Q 64 60 84 80 Q 64 100 44 80 Z", "#f0f6ff", o(2)),
            circle(64, 80, 9, doc.radial([(0, "#aef0ff"), (1, "#1a5a9a")])), circle(64, 80, 4, OUTLINE),
            circle(61, 77, 2, "#ffffff")]


def ring(doc, band, gem, cracked=False):
    parts = [soft_shadow(doc),
             ellipse(64, 80, 38, 30, "none", 'stroke="%s" stroke-width="18"' % OUTLINE),
             ellipse(64, 80, 38, 30, "none", 'stroke="%s" stroke-width="12"' % doc.shade(band, 0.5, 0.5)),
             ellipse(64, 80, 38, 30, "none", 'stroke="%s" stroke-width="2" opacity="0.6" transform="translate(2 -3)"' % lighten(band, 0.6))]
    if cracked:
        parts.append(stroke("M 96 90 l 8 6 l -4 6 l 8 6", "#ff6a2a", 3, 'filter="%s"' % doc.glow_filter(3, 2)))
    parts += [path("M 44 52 L 54 36 L 74 36 L 84 52 L 64 60 Z", doc.shade(band, 0.4, 0.5), o(2.5)),
              circle(64, 34, 20, doc.radial([(0, lighten(gem, 0.6)), (0.5, gem), (1, darken(gem, 0.5))], fx=0.4, fy=0.3), o(3)),
              circle(58, 28, 5, "#ffffff", 'opacity="0.7"')]
    return parts


def armadura(doc):
    plate = "M 24 30 C 40 22, 50 28, 64 24 C 78 28, 88 22, 104 30 L 100 62 C 98 86, 84 104, 64 112 C 44 104, 30 86, 28 62 Z"
    ribs = "".join("M %d %d C %d %d, %d %d, %d %d " % (38, y, 50, y + 6, 58, y + 6, 62, y + 2) for y in (46, 60, 74, 88))
    ribs += "".join("M %d %d C %d %d, %d %d, %d %d " % (90, y, 78, y + 6, 70, y + 6, 66, y + 2) for y in (46, 60, 74, 88))
    return [soft_shadow(doc), path(plate, doc.shade("#3a3444", 0.3, 0.5), o(3.5)),
            stroke(ribs, doc.shade(BONE, 0.3, 0.4), 7), stroke("M 64 30 L 64 104", BONE, 6),
            circle(44, 30, 12, doc.shade(BONE, 0.4, 0.4), o(2.5)), circle(84, 30, 12, doc.shade(BONE, 0.4, 0.4), o(2.5)),
            path("M 56 34 C 56 26, 72 26, 72 34 L 70 44 L 58 44 Z", doc.shade(BONE, 0.3, 0.4), o(2)),
            circle(61, 35, 2.5, OUTLINE), circle(67, 35, 2.5, OUTLINE)]


def pedra_mare(doc):
    return [soft_shadow(doc), circle(64, 66, 48, doc.radial([(0, "#3ac8c0", 0.4), (1, "#3ac8c0", 0)])),
            path("M 30 70 C 26 42, 46 22, 70 24 C 96 26, 106 52, 100 76 C 94 100, 72 110, 52 104 C 38 98, 32 86, 30 70 Z",
                 doc.radial([(0, "#3a8a9a"), (0.6, "#16404e"), (1, "#06161e")], fx=0.35, fy=0.3), o(3.5)),
            stroke("M 40 66 C 50 58, 58 74, 68 66 C 78 58, 86 74, 94 66 M 44 82 C 54 74, 62 90, 72 82 C 80 76, 86 86, 90 82",
                   "#8af0e8", 3, 'filter="%s"' % doc.glow_filter(2)),
            path("M 56 34 C 48 36, 42 42, 40 50", "none", 'stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.5"'),
            circle(80, 44, 8, "#e8f0ff", 'opacity="0.85"'), circle(84, 42, 7, "#16404e")]


def pedra_eclipse(doc):
    rays = "".join("M 64 64 L %.1f %.1f " % p for p in polygon_points(64, 64, 60, 16))
    return [soft_shadow(doc),
            stroke(rays, doc.radial([(0, GOLD_LIGHT), (1, GOLD, 0)], units="user", cx=64, cy=64, r=60), 4),
            circle(64, 64, 40, doc.radial([(0.7, "#ffffff", 0.9), (0.85, GOLD_LIGHT, 0.7), (1, GOLD, 0)]), 'filter="%s"' % doc.glow_filter(4)),
            path("M 36 58 L 54 32 L 86 36 L 96 64 L 78 94 L 46 90 Z", doc.linear([(0, "#3a2a4a"), (0.5, "#120a1c"), (1, "#000000")], 1, 0, 0, 1), o(3)),
            path("M 54 32 L 86 36 L 64 52 Z", "#5a4a6a", 'opacity="0.7"'),
            path("M 36 58 L 64 52 L 46 90 Z", "#000000", 'opacity="0.4"'),
            stroke("M 64 52 L 78 94", "#f6dc8c", 1.5, 'opacity="0.6"')]


def reliquia(doc):
    return [soft_shadow(doc),
            path("M 40 112 L 88 112 L 82 98 L 46 98 Z", doc.shade(GOLD, 0.45, 0.5), o(3)),
            '<rect x="44" y="22" width="40" height="78" rx="18" fill="%s" %s/>' % (doc.linear([(0, "#cfe0ea", 0.35), (1, "#6a7a9a", 0.25)]), o(3)),
            path("M 58 92 C 56 72, 56 54, 60 36 C 62 30, 68 30, 70 36 C 72 54, 72 72, 70 92 Z", doc.shade("#8a6a4a", 0.4, 0.5), o(2.5)),
            stroke("M 58 52 L 70 52 M 58 70 L 70 70", "#4a3020", 2),
            path("M 60 36 C 62 30, 68 30, 70 36 L 68 42 L 62 42 Z", "#d8c8a8"),
            path("M 40 22 L 88 22 L 82 12 L 46 12 Z", doc.shade(GOLD, 0.45, 0.5), o(3)),
            path(star_path(64, 8, 8, 3, 4), GOLD_LIGHT, o(1.5)),
            stroke("M 48 30 L 48 90", "#ffffff", 2.5, 'opacity="0.55"'),
            circle(64, 60, 44, doc.radial([(0, GOLD_LIGHT, 0.25), (1, GOLD_LIGHT, 0)]))]


def pocao_item(doc):
    # The shop's bottle: cloudier glass, a cord at the neck and a paper tag.
    return potion_shape(doc, "#a01a2a", "#ff4a5a") + [
        path("M 30 84 C 34 60, 50 48, 64 48 C 80 48, 96 60, 98 84", "none", 'stroke="#d8d0c0" stroke-width="3" opacity="0.35"'),
        stroke("M 52 30 C 60 34, 68 34, 76 30", "#8a6a3a", 3),
        stroke("M 76 30 C 86 36, 92 44, 96 52", "#8a6a3a", 2),
        path("M 90 50 L 108 46 L 112 62 L 94 66 Z", doc.shade("#e8dcc0", 0.3, 0.3), o(2)),
        stroke("M 101 50 L 103 62 M 96 56 L 108 54", "#b02030", 2.5)]


ITEMS = {"amuleto_da_vigilia_eterna": amuleto,
         "anel_de_sangue_coagulado": lambda d: ring(d, "#8a8a98", "#a0101e"),
         "anel_do_juramento_partido": lambda d: ring(d, GOLD, "#3a6ad8", cracked=True),
         "armadura_de_ossos_votivos": armadura, "pedra_da_mare_sombria": pedra_mare, "pedra_do_eclipse": pedra_eclipse,
         "pocao_de_cura": pocao_item, "reliquia_do_santo_sem_nome": reliquia}


def draw():
    for name, fn in ICONS.items():
        icon(name, fn)
    for name, fn in ITEMS.items():
        icon(name, fn, 256, "items")


def cord(doc):
    return stroke("M 30 8 C 30 46, 48 56, 64 58 C 80 56, 98 46, 98 8", "#6a4a2a", 3.5)


def dente_lobo(doc):
    return [soft_shadow(doc), cord(doc),
            '<rect x="54" y="54" width="20" height="12" rx="3" fill="%s" %s/>' % (doc.shade("#6a4a2a", 0.3, 0.5), o(2.5)),
            path("M 52 64 C 52 64, 76 64, 76 64 C 78 84, 72 104, 60 116 C 62 100, 56 84, 52 64 Z",
                 doc.linear([(0, "#fff8e0"), (0.6, "#e0d0a8"), (1, "#a08a60")], 1, 0, 0, 1), o(3)),
            stroke("M 58 58 L 70 62", "#3a2414", 2)]


def olho_fechado(doc):
    return [soft_shadow(doc), cord(doc),
            circle(64, 82, 40, doc.radial([(0, VIOLET_LIGHT, 0.45), (1, VIOLET, 0)])),
            circle(64, 82, 28, doc.shade("#e8e4f4", 0.3, 0.4), o(3)),
            path("M 38 82 Q 64 56 90 82 Q 64 74 38 82 Z", doc.shade("#6a3ab0", 0.4, 0.5), o(2)),
            stroke("M 44 82 Q 64 92 84 82", OUTLINE, 3),
            stroke("M 48 78 L 46 90 M 56 80 L 55 93 M 64 81 L 64 94 M 72 80 L 73 93 M 80 78 L 82 90", "#a01a2a", 2),
            circle(64, 54, 6, doc.shade(GOLD, 0.5, 0.4), o(2))]


def peregrino(doc):
    ribs = "".join("M 64 104 L %.1f %.1f " % (64 + 36 * math.cos(math.radians(a)), 104 + 44 * math.sin(math.radians(a)))
                   for a in range(-160, -10, 25))
    return [soft_shadow(doc), cord(doc),
            path("M 26 96 C 26 66, 44 52, 64 52 C 84 52, 102 66, 102 96 L 64 108 Z", doc.shade("#e8dcc0", 0.3, 0.4), o(3)),
            stroke(ribs, "#a08a60", 2.5),
            path("M 54 100 L 74 100 L 70 114 L 58 114 Z", doc.shade(GOLD, 0.5, 0.4), o(2.5)),
            circle(64, 52, 5, doc.shade(GOLD, 0.5, 0.4), o(2))]


def ring_with(doc, band, top, cracked=False):
    parts = ring(doc, band, "#000000", cracked)[:-3]
    return parts + [path("M 44 52 L 54 36 L 74 36 L 84 52 L 64 60 Z", doc.shade(band, 0.4, 0.5), o(2.5))] + top


def fenda_aberta(doc):
    tear = "M 64 8 C 72 20, 76 30, 70 40 C 74 48, 70 56, 64 62 C 58 54, 54 46, 58 38 C 52 28, 56 18, 64 8 Z"
    return ring_with(doc, "#3a2a5a", [circle(64, 34, 30, doc.radial([(0, VIOLET_LIGHT, 0.8), (1, VIOLET, 0)])),
                                      path(tear, doc.linear([(0, "#2a0e5a"), (0.5, "#f0e0ff"), (1, "#2a0e5a")], 0, 0, 1, 0),
                                           'filter="%s"' % doc.glow_filter(4, 2)),
                                      stroke("M 64 12 L 62 30 L 66 44 L 64 58", "#ffffff", 1.5)])


def ferro_velho(doc):
    return [soft_shadow(doc),
            path("M 28 70 C 26 46, 50 34, 72 38 C 96 42, 104 66, 96 86 C 88 104, 60 110, 42 98 C 34 92, 30 82, 30 76",
                 "none", 'stroke="%s" stroke-width="17" stroke-linecap="round"' % OUTLINE),
            path("M 28 70 C 26 46, 50 34, 72 38 C 96 42, 104 66, 96 86 C 88 104, 60 110, 42 98 C 34 92, 30 82, 30 76",
                 "none", 'stroke="%s" stroke-width="11" stroke-linecap="round"' % doc.shade("#6a6470", 0.4, 0.5)),
            path("M 22 66 L 38 66 L 36 80 L 24 80 Z", doc.shade("#5a5460", 0.4, 0.5), o(2.5)),
            circle(70, 42, 3, "#8a4a2a", 'opacity="0.8"'), circle(92, 80, 4, "#8a4a2a", 'opacity="0.7"')]


def carrasco(doc):
    axe = "M 56 18 L 60 18 L 60 54 L 56 54 Z M 60 20 C 76 18, 84 26, 86 40 C 76 36, 68 38, 60 44 Z"
    return ring_with(doc, "#2a2630", [circle(64, 34, 20, doc.radial([(0, "#5a1010"), (1, "#120406")]), o(3)),
                                      path(axe, doc.shade("#c8ccd8", 0.4, 0.4), o(1.5)),
                                      path("M 84 42 c 2 6, 2 10, 0 14 c -2 -4, -2 -8, 0 -14 z", "#c01020")])


def dados_pares(doc):
    pips = [circle(x, y, 2.6, OUTLINE) for x, y in ((56, 26), (72, 26), (56, 42), (72, 42))]
    return ring_with(doc, "#9a9aa8", ['<rect x="46" y="16" width="36" height="36" rx="7" fill="%s" %s/>'
                                      % (doc.shade("#f4efe4", 0.3, 0.3), o(3))] + pips)


def rei_afogado(doc):
    plate = "M 22 30 C 40 20, 50 28, 64 24 C 78 28, 88 20, 106 30 L 102 62 C 100 88, 84 106, 64 114 C 44 106, 28 88, 26 62 Z"
    return [soft_shadow(doc), circle(64, 66, 52, doc.radial([(0, "#3ac8c0", 0.3), (1, "#3ac8c0", 0)])),
            path(plate, doc.linear([(0, "#e8c870"), (0.5, "#8a7a40"), (1, "#2a4a4a")], 1, 0, 0, 1), o(3.5)),
            path("M 46 50 L 50 38 L 58 46 L 64 34 L 70 46 L 78 38 L 82 50 Z", doc.shade(GOLD_LIGHT, 0.4, 0.4), o(2)),
            stroke("M 64 56 L 64 104", "#2a3a3a", 3),
            stroke("M 30 70 C 36 80, 34 92, 40 100 M 98 66 C 92 78, 96 90, 88 100", "#2a7a5a", 4),
            path("M 50 104 c 3 6, 3 12, 0 16 c -3 -4, -3 -10, 0 -16 z M 80 100 c 3 6, 3 12, 0 16 c -3 -4, -3 -10, 0 -16 z",
                 "#8af0e8", 'opacity="0.8"')]


def escamas(doc):
    plate = "M 24 30 C 40 22, 50 28, 64 24 C 78 28, 88 22, 104 30 L 100 62 C 98 86, 84 104, 64 112 C 44 104, 30 86, 28 62 Z"
    scales = []
    for row in range(6):
        for col in range(7):
            x, y = 28 + col * 12 + (row % 2) * 6, 34 + row * 13
            scales.append('<path d="M %d %d a 7 8 0 0 0 14 0" fill="none" stroke="#8af0e8" stroke-width="1.6" stroke-opacity="0.6"/>' % (x, y))
    return [soft_shadow(doc), path(plate, doc.linear([(0, "#3a6a8a"), (0.5, "#1a2e5a"), (1, "#120a2a")], 1, 0, 0, 1), o(3.5)),
            '<clipPath id="plate_clip"><path d="%s"/></clipPath>' % plate, group(scales, 'clip-path="url(#plate_clip)"'),
            path(plate, "none", o(3.5))]


def dente_rato(doc):
    return [soft_shadow(doc), circle(64, 72, 40, doc.radial([(0, "#ff8a3a", 0.35), (1, "#ff8a3a", 0)])),
            path("M 46 24 C 60 18, 76 20, 84 30 C 84 60, 78 90, 68 112 C 62 96, 52 66, 46 24 Z",
                 doc.linear([(0, "#f0e0a0"), (0.6, "#c8a850"), (1, "#7a5a20")], 1, 0, 0, 1), o(3)),
            stroke("M 56 36 C 60 56, 64 76, 68 96", "#fff4c8", 2.5, 'opacity="0.7"'),
            circle(70, 40, 3, "#ffb45a", 'filter="%s"' % doc.glow_filter(2))]


def manto(doc):
    return [soft_shadow(doc),
            path("M 40 16 C 50 24, 78 24, 88 16 L 98 40 C 104 70, 108 94, 112 114 C 96 106, 84 116, 72 108 C 60 116, 48 106, 36 114 "
                 "C 26 106, 20 112, 16 114 C 22 90, 26 64, 30 40 Z", doc.shade("#3a4a5a", 0.3, 0.6), o(3.5)),
            path("M 40 16 C 50 30, 78 30, 88 16 C 80 36, 48 36, 40 16 Z", doc.shade("#2a3440", 0.3, 0.5), o(2)),
            stroke("M 50 40 C 48 70, 44 90, 40 110 M 78 40 C 80 70, 84 90, 88 108", "#1e2834", 3),
            '<rect x="60" y="62" width="20" height="16" fill="%s" %s transform="rotate(8 70 70)"/>' % (doc.shade("#5a4a3a", 0.3, 0.5), o(2)),
            stroke("M 62 64 l 4 4 M 70 64 l 4 4 M 62 74 l 4 4", "#c8b890", 1.5),
            circle(64, 24, 7, doc.shade(GOLD, 0.5, 0.4), o(2))]


def stone(doc, colour, glow, extra):
    outline = "M 28 72 C 24 46, 44 26, 68 26 C 94 28, 106 50, 100 76 C 94 100, 72 110, 52 104 C 36 98, 30 86, 28 72 Z"
    return [soft_shadow(doc), circle(64, 66, 48, doc.radial([(0, glow, 0.4), (1, glow, 0)])),
            path(outline, doc.radial([(0, lighten(colour, 0.3)), (0.6, colour), (1, darken(colour, 0.7))], fx=0.35, fy=0.3), o(3.5))] + extra + [
            path("M 52 36 C 44 40, 38 46, 36 54", "none", 'stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.4"')]


def cinza_quente(doc):
    return stone(doc, "#2a2224", "#ff7a2a", [
        stroke("M 40 60 l 16 10 l -4 14 l 20 10 M 70 40 l -6 20 l 16 12 l 12 -6 M 60 70 l 14 2", "#ff8a3a", 4,
               'filter="%s"' % doc.glow_filter(3, 2)),
        stroke("M 40 60 l 16 10 l -4 14 l 20 10 M 70 40 l -6 20 l 16 12", "#fff0a0", 1.2)])


def juizo(doc):
    return stone(doc, "#4a4660", GOLD_LIGHT, [
        stroke("M 64 40 L 64 88 M 44 50 L 84 50 M 44 50 L 38 68 M 44 50 L 50 68 M 84 50 L 78 68 M 84 50 L 90 68 "
               "M 36 68 Q 44 76 52 68 M 76 68 Q 84 76 92 68 M 54 88 L 74 88", GOLD_LIGHT, 3, 'filter="%s"' % doc.glow_filter(3))])


def sono_profundo(doc):
    return stone(doc, "#1e2a5a", "#6a8aff", [
        path("M 74 44 A 20 20 0 1 0 82 78 A 16 16 0 1 1 74 44 Z", "#e8ecff", 'filter="%s"' % doc.glow_filter(3)),
        path(star_path(50, 56, 5, 2, 4), "#e8ecff"), path(star_path(56, 84, 3.5, 1.5, 4), "#e8ecff")])


def lagrima(doc):
    drop = "M 64 34 C 74 52, 84 64, 84 78 C 84 92, 74 100, 64 100 C 54 100, 44 92, 44 78 C 44 64, 54 52, 64 34 Z"
    return [soft_shadow(doc), circle(64, 70, 52, doc.radial([(0, VIOLET_LIGHT, 0.55), (1, VIOLET, 0)])),
            path("M 40 112 L 88 112 L 82 100 L 46 100 Z", doc.shade(GOLD, 0.45, 0.5), o(3)),
            path("M 34 100 C 30 60, 44 22, 64 14 C 84 22, 98 60, 94 100 Z", doc.linear([(0, "#cfe0ea", 0.3), (1, "#6a7a9a", 0.2)]), o(3)),
            path(drop, doc.radial([(0, "#c8a8ff"), (0.4, "#3a1a7a"), (1, "#0a0418")], fx=0.4, fy=0.55), o(2.5)),
            stroke("M 64 44 L 60 60 L 66 72 L 62 88", "#ffffff", 1.5, 'filter="%s"' % doc.glow_filter(2)),
            path(star_path(64, 10, 8, 3, 4), GOLD_LIGHT, o(1.5))]


def eco(doc):
    bell = "M 40 92 C 42 70, 44 46, 64 40 C 84 46, 86 70, 88 92 L 96 100 L 32 100 Z"
    return [soft_shadow(doc),
            stroke("M 18 60 C 12 72, 12 84, 18 96 M 110 60 C 116 72, 116 84, 110 96 M 26 66 C 22 74, 22 82, 26 90 "
                   "M 102 66 C 106 74, 106 82, 102 90", GOLD_LIGHT, 3, 'opacity="0.8"'),
            path(bell, doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 1, 0, 0, 1), o(3.5)),
            path("M 32 100 L 96 100 C 90 108, 38 108, 32 100 Z", "#120c1c"),
            stroke("M 56 28 C 56 20, 72 20, 72 28 L 72 40 L 56 40 Z", GOLD_DARK, 5),
            path("M 50 62 C 52 52, 56 48, 60 46", "none", 'stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"')]


def martelo(doc):
    return [soft_shadow(doc), circle(64, 64, 46, doc.radial([(0, "#ff8a3a", 0.3), (1, "#ff8a3a", 0)])),
            '<rect x="58" y="60" width="12" height="54" rx="3" fill="%s" %s/>' % (doc.shade("#5a3a22", 0.3, 0.5), o(2.5)),
            path("M 20 30 L 60 30 L 54 42 L 62 50 L 56 66 L 20 66 Z", doc.shade("#4a4e5c", 0.5, 0.5), o(3)),
            path("M 108 30 L 68 30 L 74 42 L 66 50 L 72 66 L 108 66 Z", doc.shade("#4a4e5c", 0.5, 0.5), o(3)),
            stroke("M 60 30 L 54 42 L 62 50 L 56 66 M 68 30 L 74 42 L 66 50 L 72 66", "#ff8a3a", 2.5,
                   'filter="%s"' % doc.glow_filter(3, 2)),
            stroke("M 24 36 L 24 60 M 104 36 L 104 60", "#8a8e9a", 2)]


ITEMS.update({"amuleto_de_dente_de_lobo": dente_lobo, "amuleto_do_olho_fechado": olho_fechado,
              "amuleto_do_peregrino": peregrino, "anel_da_fenda_aberta": fenda_aberta,
              "anel_de_ferro_velho": ferro_velho, "anel_do_carrasco": carrasco, "anel_dos_dados_pares": dados_pares,
              "armadura_do_rei_afogado": rei_afogado, "couraca_de_escamas_abissais": escamas,
              "dente_de_rato_de_cinzas": dente_rato, "manto_do_vigia_noturno": manto,
              "pedra_de_cinza_quente": cinza_quente, "pedra_do_juizo": juizo, "pedra_do_sono_profundo": sono_profundo,
              "reliquia_da_lagrima_da_fenda": lagrima, "reliquia_do_eco_sem_fim": eco,
              "reliquia_do_martelo_partido": martelo})
