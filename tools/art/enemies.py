"""The enemies of the rifts, facing left toward the heroes. Common foes share the heroes' 512 × 768 frame;
the three bosses stand in a larger 640 × 960 frame, drawn bigger and with an aura of their own."""

from svg_kit import *
from figure import *
from heroes import aura

MIRROR = 'transform="translate(512 0) scale(-1 1)"'


def enemy(name, draw, boss=False):
    doc = Doc(640, 960) if boss else Doc(512, 768)
    inner = draw(doc)
    if boss:
        doc.add(group(inner, 'transform="scale(1.25)"'))
    else:
        doc.add(*inner)
    save(doc, "enemies/%s.svg" % name)


def mirrored(doc, looks, shadow=True, under=()):
    parts = [ground_shadow(doc)] if shadow else []
    parts += list(under)
    parts.append(figure(doc, looks))
    return [group(parts, MIRROR)]


def glow_eyes(doc, colour, *points):
    return [circle(x, y, 3.5, colour, 'filter="%s"' % doc.glow_filter(3, 3)) for x, y in points]


def rat(doc):
    fur = doc.shade("#5a5660", 0.3, 0.6, "ul")
    parts = [ground_shadow(doc, 250, 728, 170, 20),
             stroke("M 360 690 C 430 700, 470 640, 440 600 C 420 570, 460 540, 490 560", "#4a4550", 10),
             path("M 120 640 C 130 560, 220 520, 300 530 C 380 540, 410 610, 390 680 C 370 720, 170 720, 120 640 Z", fur),
             path("M 150 600 C 120 590, 80 610, 50 650 C 80 660, 110 664, 140 660 Z", fur),
             path("M 170 560 C 160 530, 176 510, 196 520 C 200 540, 196 556, 186 566 Z", doc.shade("#6a5a66", 0.3, 0.5)),
             path("M 176 552 C 172 536, 180 526, 190 530 C 192 540, 190 550, 184 556 Z", "#a06070"),
             circle(52, 650, 6, "#2a1a1a")]
    parts += glow_eyes(doc, "#ff6a2a", (110, 622))
    for x in (160, 220, 320, 360):
        parts.append(stroke("M %d 690 L %d 726 l -10 0" % (x, x - 6), "#3a3640", 9))
    # Embers smoulder in cracks of the fur.
    parts.append(stroke("M 240 560 l 20 20 l -6 22 l 24 18 M 320 580 l -10 30 l 16 20", "#ff8a3a", 3,
                        'filter="%s"' % doc.glow_filter(3, 2)))
    parts.append(stroke("M 70 640 l -30 -8 M 70 646 l -32 4 M 72 652 l -26 14", "#c8c0c8", 1.2))
    return [group(parts, 'filter="%s"' % doc.rim_filter("#ffb080", 5, 5))]


def cleaver(doc, x, y):
    return group([path("M -6 0 L -6 -50 L 60 -60 C 70 -40, 70 -10, 60 0 Z", doc.shade("#9aa0aa", 0.5, 0.5, "r")),
                  path("M 40 -50 L 60 -58 C 66 -40, 66 -20, 62 -6 L 44 -2 Z", "#6a1a1a", 'opacity="0.8"'),
                  '<rect x="-30" y="-12" width="28" height="14" rx="4" fill="#3a2416"/>'],
                 'transform="translate(%s %s) rotate(-50)"' % (x, y))


def carniceiro(doc):
    sack = [path("M 230 210 C 222 150, 250 136, 272 138 C 302 140, 314 170, 308 210 C 304 240, 290 252, 268 252 "
                 "C 244 252, 234 236, 230 210 Z", doc.shade("#8a7a5a", 0.3, 0.5)),
            stroke("M 236 232 C 260 244, 290 242, 306 228", "#4a3a2a", 3),
            stroke("M 272 150 L 276 166 M 288 156 L 292 170", "#4a3a2a", 2)] + glow_eyes(doc, "#ff3a2a", (288, 196))
    apron = path("M 226 320 C 222 400, 220 480, 214 580 L 310 580 C 304 480, 300 400, 298 320 Z",
                 doc.linear([(0, "#6a5a4a"), (0.6, "#5a2a22"), (1, "#3a1210")]))
    stains = path("M 250 470 c 10 10, 0 30, 10 40 c -20 -4, -24 -30, -10 -40 z M 280 520 c 8 8, 4 20, 0 28 c -8 -8, -6 -20, 0 -28 z",
                  "#6a1010", 'opacity="0.8"')
    looks = {"cloth": "#4a3a36", "broad": 1.3, "skin": "#a07a6a", "sleeve": "#a07a6a", "legs": "#2a2222",
             "pauldrons": False, "no_face": True, "head": sack, "chest": [apron, stains], "rim": "#ff9a7a",
             "weapon": [cleaver(doc, 352, 410)]}
    return mirrored(doc, looks)


def skull(doc):
    return [path("M 234 196 C 230 156, 254 142, 272 144 C 296 146, 306 170, 304 196 L 300 222 L 290 230 L 290 244 "
                 "L 248 244 L 246 228 C 238 222, 236 210, 234 196 Z", doc.shade(BONE, 0.3, 0.5)),
            path("M 274 188 c 6 -6, 18 -6, 22 2 c -2 8, -16 10, -22 -2 z", "#14101a"),
            path("M 252 244 L 252 232 M 262 244 L 262 232 M 272 244 L 272 232 M 282 244 L 282 232", "none",
                 'stroke="#3a3026" stroke-width="2"')] + glow_eyes(doc, "#7ae0ff", (286, 190))


def sentinela(doc):
    ribs = [stroke("M %d %d C %d %d, %d %d, %d %d" % (226, y, 246, y + 10, 278, y + 10, 298, y), BONE, 7)
            for y in (300, 326, 352, 378)]
    looks = {"cloth": "#2a2630", "torso": "#1a1620", "skin": BONE, "sleeve": BONE, "bone_legs": True,
             "no_face": True, "head": skull(doc) + helmet(doc, "#5a5a66")[1:], "armour": "#6a6a74",
             "chest": [stroke("M 262 280 L 262 420", BONE, 8)] + ribs, "rim": "#9ae0ff", "trim": "#7a7060",
             "arm_back": "M 218 282 C 200 320, 196 360, 206 400",
             "weapon_behind": [shield(doc, 196, 420, "#3a3640", "#7ae0ff", 68)],
             "arm_front": "M 302 282 C 330 318, 340 350, 346 390",
             "weapon": [staff(doc, 348, 392, "spear", wood="#4a4036", length=440)]}
    return mirrored(doc, looks)


def escoria(doc):
    body = ("M 110 720 C 90 640, 130 560, 180 520 C 170 470, 200 410, 250 400 C 310 390, 360 430, 360 490 "
            "C 410 520, 430 600, 410 660 C 420 690, 420 710, 400 724 Z")
    parts = [ground_shadow(doc, 260, 728, 180, 22),
             ellipse(260, 600, 200, 180, doc.radial([(0, "#ff7a2a", 0.35), (1, "#ff7a2a", 0)])),
             path(body, doc.linear([(0, "#3a3034"), (0.5, "#2a2024"), (1, "#120c0e")], 1, 0, 0, 1)),
             path("M 150 700 C 160 640, 200 600, 240 610 C 290 620, 330 660, 340 720 Z", "#ff6a1a",
                  'opacity="0.35" filter="%s"' % doc.blur_filter(12)),
             stroke("M 180 540 l 30 40 l -10 40 l 40 30 l 10 50 M 300 450 l -20 50 l 30 40 l -10 60 "
                    "M 370 560 l -30 30 l 20 40", "#ff9a3a", 5, 'filter="%s"' % doc.glow_filter(4, 2)),
             stroke("M 180 540 l 30 40 l -10 40 l 40 30 l 10 50 M 300 450 l -20 50 l 30 40 l -10 60", "#fff0a0", 1.5),
             # Drips of molten metal, and the two mouths it breathes through.
             path("M 140 700 c 6 10, 8 20, 0 28 c -8 -8, -6 -18, 0 -28 z M 380 700 c 6 10, 8 20, 0 28 c -8 -8, -6 -18, 0 -28 z",
                  "#ff8a2a", 'filter="%s"' % doc.glow_filter(3)),
             path("M 190 470 C 210 480, 240 480, 256 470 C 240 500, 210 500, 190 470 Z", "#ffd060",
                  'filter="%s"' % doc.glow_filter(5, 2))]
    parts += glow_eyes(doc, "#ffe08a", (200, 440), (236, 436))
    parts += [circle(150 + i * 41 % 260, 380 + i * 29 % 120, 2 + i % 3, "#ffb45a", 'filter="%s" opacity="0.8"' % doc.glow_filter(2))
              for i in range(10)]
    return [group(parts, 'filter="%s"' % doc.rim_filter("#ffb070", 5, 5))]


def capataz(doc):
    visor = [path("M 226 200 C 222 150, 250 132, 272 134 C 300 136, 314 164, 310 200 L 310 240 L 228 240 Z",
                  doc.shade("#5a5e6a", 0.5, 0.6)),
             '<rect x="270" y="186" width="40" height="8" rx="2" fill="#14101a"/>',
             stroke("M 240 214 L 304 214 M 240 226 L 304 226", "#2a2c36", 3)] + glow_eyes(doc, "#ff5a2a", (294, 190))
    chain = stroke("M 360 420 C 380 480, 420 520, 400 600 C 390 640, 420 680, 450 690", "#8a8e9a", 6,
                   'stroke-dasharray="10 4"')
    looks = {"cloth": "#3a3640", "armour": "#5a5e6a", "armoured": True, "broad": 1.2, "no_face": True, "head": visor,
             "legs": "#2a2830", "pauldron_colour": "#6a6e7a", "trim": "#a07040", "rim": "#ffb080", "gloves": "#3a3a44",
             "chest": [stroke("M 230 300 L 296 300 M 230 340 L 296 340 M 232 380 L 294 380", "#3a3c46", 3)],
             "weapon": [chain, hammer(doc, 352, 410)]}
    return mirrored(doc, looks)


def tomo(doc):
    pages = doc.linear([(0, "#f2e6c8"), (1, "#b8a47a")])
    cover = doc.shade("#4a1e3a", 0.35, 0.6)
    teeth = "".join("M %d %d l 8 18 l 8 -18 " % (x, 420) for x in range(170, 340, 16))
    lower = "".join("M %d %d l 8 -18 l 8 18 " % (x, 500) for x in range(170, 340, 16))
    parts = [ellipse(256, 728, 110, 16, doc.radial([(0, "#000000", 0.55), (1, "#000000", 0)])),
             ellipse(256, 460, 200, 170, doc.radial([(0, VIOLET, 0.35), (1, VIOLET, 0)])),
             # Upper cover thrown open like a jaw, the lower one beneath.
             path("M 140 420 L 170 300 L 370 270 L 380 420 Z", cover),
             path("M 160 420 L 186 314 L 356 290 L 364 420 Z", pages),
             path("M 140 500 L 380 500 L 360 600 L 150 590 Z", cover),
             path("M 160 500 L 364 500 L 350 580 L 166 574 Z", pages),
             path("M 160 420 L 364 420 L 364 500 L 160 500 Z", "#1a0810"),
             path(teeth, "#efe8d8"), path(lower, "#efe8d8"),
             path("M 200 470 C 240 500, 300 490, 330 470 C 300 520, 220 520, 200 470 Z", "#a0203a"),
             stroke("M 200 330 L 340 310 M 204 350 L 344 330 M 206 370 L 346 350", "#7a6a4a", 2),
             circle(262, 350, 22, "none", 'stroke="%s" stroke-width="4"' % GOLD),
             stroke("M 150 300 L 130 280 M 370 270 L 390 250 M 146 590 L 128 610 M 362 600 L 384 620", GOLD, 5)]
    parts += glow_eyes(doc, "#ffd060", (240, 344), (284, 340))
    parts += [path("M %d %d l 24 -6 l 4 18 l -24 6 z" % (x, y), "#efe4c8", 'opacity="0.7" transform="rotate(%d %d %d)"' % (a, x, y))
              for x, y, a in ((80, 380, -20), (420, 420, 24), (100, 540, 12), (410, 560, -10))]
    return [group(parts, 'filter="%s"' % doc.rim_filter(VIOLET_LIGHT, 5, 5))]


def quill(doc, x, y):
    return group([path("M 0 0 C 10 -60, 40 -120, 80 -170 C 60 -110, 30 -60, 4 4 Z", doc.shade("#e8e0d0", 0.3, 0.5, "r")),
                  stroke("M 0 6 L 60 -140", "#8a7a6a", 2), stroke("M 0 0 L -6 14", "#1a1020", 4)],
                 'transform="translate(%s %s)"' % (x, y))


def escriba(doc):
    face = [path("M 240 180 C 250 176, 290 176, 300 186", "none", 'stroke="#6a5a5a" stroke-width="3"'),
            path("M 244 196 C 256 192, 286 192, 298 200", "none", 'stroke="#6a5a5a" stroke-width="3"')]
    scrolls = [group(['<rect x="-40" y="-10" width="80" height="20" rx="10" fill="#e6d8b8"/>',
                      stroke("M -30 0 L 30 0", "#7a2a2a", 2)], 'transform="translate(%d %d) rotate(%d)"' % (x, y, a))
               for x, y, a in ((110, 300, -30), (420, 260, 20), (90, 520, 14))]
    looks = {"cloth": "#3a3446", "robe": True, "robe_colour": "#2e2a3e", "skin": "#cfc4c0", "eyes": False,
             "pauldrons": False, "head": open_hood(doc, "#3a3446") + face, "trim": "#8a6a9a",
             "rim": "#d8c8ff", "arm_front": "M 302 282 C 336 300, 356 330, 366 360",
             "weapon": [quill(doc, 366, 362)], "front": scrolls,
             "chest": [stroke("M 232 300 C 250 340, 276 360, 296 330", "#1a1020", 3, 'stroke-dasharray="4 6"')]}
    return mirrored(doc, looks)


def cavaleiro(doc):
    helm = helmet(doc, "#2a2630") + [stroke("M 250 150 l 10 20 l -6 16", "#ff3a3a", 2.5, 'filter="%s"' % doc.glow_filter(3, 2))]
    helm += glow_eyes(doc, "#ff3a3a", (292, 200))
    cape = "#3a1a22"
    looks = {"cloth": "#1e1a24", "armour": "#33303c", "armoured": True, "cape": cape, "legs": "#1a1820",
             "pauldron_colour": "#2a2632", "head": helm, "no_face": True, "trim": "#8a3a3a", "rim": "#ff8a8a",
             "broad": 1.12,
             "chest": [stroke("M 236 300 l 16 24 l -8 20 l 20 30", "#ff4a3a", 3, 'filter="%s"' % doc.glow_filter(3))],
             "weapon": [sword(doc, 352, 410, "#6a6a7a", 300, 20)]}
    return mirrored(doc, looks)


def horn(doc, x, y):
    return group([path("M 0 0 C 30 -10, 70 -40, 110 -90 L 130 -70 C 90 -30, 40 0, 6 12 Z", doc.shade(GOLD, 0.5, 0.5)),
                  ellipse(120, -80, 24, 12, GOLD_DARK, 'transform="rotate(-45 120 -80)"'),
                  path("M 140 -100 c 20 -20, 40 -10, 60 -30 M 146 -86 c 20 -4, 40 10, 60 0", "none",
                       'stroke="%s" stroke-width="3" opacity="0.8"' % VIOLET_LIGHT)],
                 'transform="translate(%s %s)"' % (x, y))


def arauto(doc):
    mask = [path("M 232 200 C 226 150, 252 132, 274 134 C 300 138, 314 166, 306 210 L 296 240 L 246 244 Z",
                 doc.shade("#d8c8b8", 0.3, 0.5)),
            path("M 278 186 l 18 -4 l -4 10 z M 256 220 C 270 232, 290 228, 300 218", "#1a0a14")]
    mask += glow_eyes(doc, "#d04aff", (288, 188))
    banners = [path("M 200 160 L 200 60 L 150 80 L 180 100 L 140 120 L 200 140 Z", doc.shade("#7a1a4a", 0.3, 0.5)),
               stroke("M 200 40 L 200 300", "#2a1a20", 5),
               path("M 330 130 L 330 40 L 380 60 L 350 76 L 390 96 L 330 112 Z", doc.shade("#4a1a7a", 0.3, 0.5)),
               stroke("M 330 30 L 330 280", "#2a1a20", 5)]
    spikes = [path("M %d %d l 10 -40 l 10 40 z" % (x, 150), "#1a0a14") for x in (236, 258, 282)]
    looks = {"cloth": "#4a1a3a", "robe": True, "robe_colour": "#3a1230", "cape": "#2a0e3a", "no_face": True,
             "head": spikes + mask, "pauldron_colour": "#5a2a5a", "trim": "#d04aff", "rim": "#ff9ad8",
             "arm_front": "M 302 282 C 330 300, 336 280, 330 250", "weapon": [horn(doc, 322, 246)],
             "behind": banners,
             "front": [path("M %d %d l 8 -20 l 8 20 l -8 20 z" % (x, y), "#d04aff", 'opacity="0.7" filter="%s"' % doc.glow_filter(3))
                       for x, y in ((90, 400), (420, 340), (120, 600), (430, 560))]}
    return mirrored(doc, looks)


def guardiao(doc):
    stone = doc.shade("#3a3a4e", 0.3, 0.65, "ul")
    dark = "#2a2a3a"
    parts = [ellipse(256, 728, 210, 26, doc.radial([(0, "#000000", 0.8), (1, "#000000", 0)])),
             aura(doc, "#6a8aff", 0.3, 420),
             # Legs like pillars, the body an arch with the rift held inside it.
             path("M 150 728 L 160 560 L 220 560 L 224 728 Z M 290 728 L 294 560 L 354 560 L 364 728 Z", stone),
             path("M 100 560 C 90 380, 140 240, 256 230 C 372 240, 422 380, 412 560 Z", stone),
             path("M 170 540 C 170 420, 200 330, 256 326 C 312 330, 342 420, 342 540 Z", "#0e0a22"),
             path("M 190 530 C 196 430, 220 360, 256 356 C 292 360, 316 430, 322 530 Z",
                  doc.radial([(0, "#ffffff"), (0.25, "#c8a8ff"), (0.7, VIOLET), (1, "#1a0e3a")], fy=0.6)),
             # Shoulders and fists of boulders.
             path("M 60 300 C 60 250, 120 230, 160 260 C 170 300, 150 340, 110 340 C 80 340, 60 330, 60 300 Z", stone),
             path("M 452 300 C 452 250, 392 230, 352 260 C 342 300, 362 340, 402 340 C 432 340, 452 330, 452 300 Z", stone),
             path("M 60 330 C 40 400, 40 470, 56 520 L 100 520 C 110 470, 110 400, 110 340 Z M 452 330 C 472 400, 472 470, 456 520 "
                  "L 412 520 C 402 470, 402 400, 402 340 Z", stone),
             circle(76, 548, 40, stone), circle(436, 548, 40, stone),
             # Head: a keystone with one eye.
             path("M 216 240 L 224 170 L 288 170 L 296 240 Z", doc.shade("#5a5a70", 0.4, 0.5)),
             circle(256, 204, 12, doc.radial([(0, "#ffffff"), (1, "#8ab0ff")]), 'filter="%s"' % doc.glow_filter(5, 3)),
             stroke("M 120 420 L 150 430 M 130 470 l 20 -6 M 380 420 l -26 10 M 376 470 l -20 -6 M 236 300 l 40 0",
                    "#8ab0ff", 4, 'filter="%s"' % doc.glow_filter(3, 2)),
             stroke("M 130 380 l 20 40 l -10 30 M 370 360 l -14 30 l 10 40", dark, 3)]
    # Weathering over the whole stone body, and moss in its joints.
    grain = doc.grain_filter(0.045, 0.1, 7)
    limbs = group(parts[6:11], 'filter="%s"' % grain)
    parts.insert(4, group(parts[2:4], 'filter="%s"' % grain))
    parts.insert(12, limbs)
    parts.append(stroke("M 104 540 C 130 530, 150 548, 170 540 M 342 540 C 362 548, 386 530, 410 540 "
                        "M 150 600 L 222 600 M 292 620 L 356 620", "#3a5a3a", 6, 'opacity="0.7"'))
    return [group(parts, 'filter="%s"' % doc.rim_filter("#b8c8ff", 6, 5))]


def bibliotecaria(doc):
    books = []
    r = rng(31)
    for i in range(6):
        x, y, a = 60 + r() * 390, 120 + r() * 380, -30 + r() * 60
        colour = ["#5a1e3a", "#1e3a5a", "#3a2a5a", "#5a4a1e"][i % 4]
        books.append(group(['<rect x="-26" y="-18" width="52" height="36" rx="3" fill="%s"/>' % doc.shade(colour, 0.35, 0.5),
                            '<rect x="-22" y="12" width="44" height="6" fill="#efe4c8"/>',
                            stroke("M -26 -18 L -26 18", GOLD, 3)],
                           'transform="translate(%.0f %.0f) rotate(%.0f)"' % (x, y, a)))
    extra_arms = [stroke("M 232 300 C 180 300, 150 260, 130 220", "#3a2a4a", 22),
                  circle(130, 220, 11, SKIN_PALE), stroke("M 296 320 C 350 310, 380 270, 400 230", "#3a2a4a", 22),
                  circle(400, 230, 11, SKIN_PALE)]
    looks = {"cloth": "#3a2a4a", "robe": True, "robe_colour": "#2e2040", "skin": SKIN_PALE, "pauldrons": False,
             "eyes": False, "trim": GOLD, "rim": "#e8d0ff",
             "head": hair(doc, "#cfc8d8", True) + blindfold(doc, "#1a0a1a")
                     + [path("M 236 150 C 250 110, 290 110, 304 150 L 296 156 C 284 130, 256 130, 244 156 Z", GOLD)],
             "behind": extra_arms, "arm_front": "M 302 282 C 330 318, 346 360, 340 400",
             "weapon": [book(doc, 344, 410, "#ffd870")], "front": books}
    return mirrored(doc, looks, under=[aura(doc, VIOLET, 0.4)])


def rei(doc):
    cape = "#2a1040"
    looks = {"cloth": "#2a1a3a", "armour": "#4a3a5a", "armoured": True, "cape": cape, "legs": "#1e1628",
             "skin": "#e8e4f0", "pauldron_colour": "#3a2a4a", "trim": GOLD_LIGHT, "rim": "#fff0c0", "broad": 1.1,
             "head": crown(doc, GOLD, 146, 5, 48) + [path("M 282 196 l 14 -2 l -2 5 z", "#ffffff", 'filter="%s"'
                                                          % doc.glow_filter(3, 3))],
             "beard": "#d8d4e0",
             "chest": [path("M 262 290 l 18 24 l -18 24 l -18 -24 z", doc.shade(GOLD, 0.5, 0.5))],
             "weapon": [sword(doc, 352, 410, "#e8e0ff", 290, 12)]}
    # He casts no shadow: the floor under him glows instead.
    light_pool = ellipse(256, 728, 170, 26, doc.radial([(0, "#fff0c0", 0.7), (0.5, GOLD, 0.25), (1, GOLD, 0)]))
    return mirrored(doc, looks, shadow=False, under=[aura(doc, "#f6dc8c", 0.3), light_pool])


def draw():
    enemy("rato_de_cinzas", rat)
    enemy("carniceiro_errante", lambda d: carniceiro(d))
    enemy("sentinela_de_ossos", sentinela)
    enemy("escoria_viva", escoria)
    enemy("capataz_de_ferro", capataz)
    enemy("tomo_faminto", tomo)
    enemy("escriba_sem_olhos", escriba)
    enemy("cavaleiro_da_ruina", cavaleiro)
    enemy("arauto_do_caos", arauto)
    enemy("guardiao_do_limiar", guardiao, boss=True)
    enemy("bibliotecaria_cega", bibliotecaria, boss=True)
    enemy("rei_sem_sombra", rei, boss=True)
