"""The ten heroes, full figures on a transparent 512 × 768 frame, facing right toward the enemy."""

from svg_kit import *
from figure import *


def aura(doc, colour, strength=0.45, cy=430):
    return ellipse(256, cy, 210, 330, doc.radial([(0, colour, strength), (0.55, colour, strength * 0.35), (1, colour, 0)]))


def crest(doc, x, y, colour):
    return path("M %s %s l 14 0 l 0 12 c 0 8, -7 12, -7 14 c 0 -2, -7 -6, -7 -14 z" % (x, y), colour,
                'stroke="%s" stroke-width="1.5"' % GOLD)


def battle_form(name, looks, under):
    """A second battle picture of a hero, with no portrait of its own."""
    doc = Doc(512, 768)
    doc.add(ground_shadow(doc))
    for piece in under(doc):
        doc.add(piece)
    doc.add(figure(doc, looks(doc)))
    save(doc, "heroes/%s.svg" % name)


def hero(name, looks, under=None):
    doc = Doc(512, 768)
    doc.add(ground_shadow(doc))
    for piece in (under(doc) if under else []):
        doc.add(piece)
    doc.add(figure(doc, looks(doc)))
    save(doc, "heroes/%s.svg" % name)
    portrait(name, looks, under)


def portrait(name, looks, under):
    """Head and shoulders in a gold ring, 256 × 256, for lists, the toolbar and the lobby."""
    doc = Doc(256, 256)
    doc.define("bust_clip", '<clipPath id="bust_clip"><circle cx="128" cy="128" r="116"/></clipPath>')
    doc.add(circle(128, 128, 120, doc.radial([(0, NIGHT_3), (0.7, NIGHT_2), (1, NIGHT)], fy=0.3)))
    scene = Doc(512, 768)
    scene.defs = doc.defs
    scene._n = 500
    for piece in (under(scene) if under else []):
        scene.add(piece)
    scene.add(figure(scene, looks(scene)))
    # The crop keeps the face a little right of centre, where the figure looks.
    doc.add('<g clip-path="url(#bust_clip)"><g transform="scale(%.4f) translate(-142 -96)">%s</g></g>'
            % (256 / 250, "".join(scene.body)))
    doc.add(circle(128, 128, 118, "none", 'stroke="%s" stroke-width="8"' % doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])))
    doc.add(circle(128, 128, 111, "none", 'stroke="%s" stroke-width="2" opacity="0.6"' % VIOLET_LIGHT))
    save(doc, "hero_portraits/%s.svg" % name)


def aventureira(doc):
    return {"cloth": "#3b2a4a", "armour": "#6a6478", "cape": "#5a1e2e", "armoured": True, "legs": "#2d2234",
            "skin": SKIN, "head": hair(doc, "#7a3a1e", long=True), "trim": GOLD,
            "over_cape": [crest(doc, 150, 460, "#2a4a8a"), crest(doc, 182, 540, "#8a6a1a"), crest(doc, 140, 600, "#2a6a4a"),
                       crest(doc, 200, 620, "#6a2a8a")],
            "weapon": [sword(doc, 352, 410, length=260, angle=28)]}


def estudante(doc):
    return {"cloth": "#2a2456", "robe": True, "robe_colour": "#251f4e", "skin": SKIN_PALE, "pauldrons": False,
            "head": hood(doc, "#332a66"), "trim": VIOLET_LIGHT, "eye_colour": "#c9a8ff",
            "arm_front": "M 302 282 C 330 318, 346 360, 340 400",
            "weapon": [book(doc, 344, 410)],
            "front": [path("M 380 260 l 26 -6 l 4 20 l -26 6 z", "#efe4c8", 'opacity="0.85" transform="rotate(-14 390 266)"'),
                      path("M 420 330 l 22 -4 l 3 16 l -22 4 z", "#efe4c8", 'opacity="0.7" transform="rotate(18 430 336)"'),
                      stroke("M 250 170 l 8 14 l -6 10 l 10 12", "#c9a8ff", 2, 'filter="%s"' % doc.glow_filter(2))]}


def ferreiro(doc):
    apron = path("M 224 320 C 222 380, 220 460, 216 560 L 306 560 C 302 460, 300 380, 298 320 Z",
                 doc.shade("#5a3a22", 0.3, 0.6))
    return {"cloth": "#3a2c2a", "broad": 1.22, "skin": "#b07a5c", "legs": "#2a2226", "pauldrons": False,
            "head": [path("M 232 190 C 232 160, 250 150, 272 152 C 292 154, 302 170, 300 186 C 280 176, 252 176, 232 190 Z",
                          "#4a3a34")],
            "beard": "#3a2a22", "chest": [apron, circle(262, 460, 8, "#ff8a3a", 'filter="%s"' % doc.glow_filter(4, 2))],
            "sleeve": "#b07a5c", "gloves": "#2a1e1a", "trim": "#b06a30", "rim": "#ffb070",
            "weapon": [hammer(doc)],
            "front": [circle(380, 200, 3, "#ffb45a", 'filter="%s"' % doc.glow_filter(2)),
                      circle(410, 260, 2, "#ffb45a", 'filter="%s"' % doc.glow_filter(2)),
                      circle(360, 150, 2.5, "#ffb45a", 'filter="%s"' % doc.glow_filter(2))]}


def fiel(doc):
    return {"cloth": "#1e3a4e", "robe": True, "robe_colour": "#183246", "skin": SKIN_PALE, "pauldrons": False,
            "head": veil(doc, "#24485e") + [path("M 240 168 L 300 164 L 302 176 L 240 180 Z", "#e8e0d0")],
            "trim": "#d8c9a0", "rim": "#8ad8e8",
            "chest": [stroke("M 262 300 L 262 360 M 246 318 L 278 318", GOLD, 6)],
            "arm_front": "M 302 282 C 330 318, 340 350, 346 390",
            "weapon": [staff(doc, 348, 392, "lantern", "#9ae8f0", "#2a2a36", 380)],
            "front": [path("M 200 640 c 4 10, 4 20, 0 26 c -4 -6, -4 -16, 0 -26 z", "#8ad8e8", 'opacity="0.7"'),
                      path("M 320 600 c 4 10, 4 20, 0 26 c -4 -6, -4 -16, 0 -26 z", "#8ad8e8", 'opacity="0.6"')]}


def mensageiro(doc):
    scarf = path("M 236 238 C 260 252, 290 250, 306 236 L 308 258 C 290 268, 250 268, 234 258 Z "
                 "M 240 254 C 210 270, 180 266, 150 250 C 178 282, 210 286, 244 268 Z", doc.shade("#8a4a2a", 0.3, 0.5))
    satchel = group(['<rect x="196" y="400" width="56" height="46" rx="8" fill="%s"/>' % doc.shade("#5a3a22", 0.3, 0.5),
                     stroke("M 210 280 L 296 400", "#3a2618", 7)])
    trail = [stroke("M %d %d L %d %d" % (x, y, x - length, y), "#b8a8a0", 3, 'opacity="%.2f"' % op)
             for x, y, length, op in ((180, 300, 70, 0.5), (170, 420, 90, 0.4), (190, 560, 60, 0.35), (160, 660, 80, 0.3))]
    return {"cloth": "#4a3e36", "coat": "#5a4636", "broad": 0.92, "legs": "#2e2a30", "skin": SKIN, "behind": trail,
            "head": open_hood(doc, "#6a5644") + [scarf], "pauldrons": False, "chest": [satchel], "rim": "#ffc890",
            "arm_front": "M 302 282 C 336 300, 360 330, 380 350",
            "weapon": [dagger(doc, 382, 352, 70)],
            "front": [circle(120 + i * 37 % 280, 150 + i * 53 % 500, 2 + i % 3, "#9a8f8a", 'opacity="0.5"') for i in range(14)]}


def vaeltriz_under(doc):
    shards = []
    r = rng(12)
    for i in range(9):
        x, y, s = 90 + r() * 330, 120 + r() * 520, 10 + r() * 16
        shards.append(path("M %.0f %.0f l %.0f %.0f l %.0f %.0f l %.0f %.0f z" % (x, y - s, s * 0.5, s, -s * 0.5, s, -s * 0.5, -s),
                           doc.linear([(0, "#fff0ff"), (1, "#8a5cd0")]), 'filter="%s" opacity="0.9"' % doc.glow_filter(4)))
    return [aura(doc, "#9a6ae0", 0.55),
            ellipse(256, 728, 190, 36, "none", 'stroke="%s" stroke-width="3" opacity="0.8" filter="%s"'
                    % (VIOLET_LIGHT, doc.glow_filter(4))),
            ellipse(256, 728, 150, 26, "none", 'stroke="%s" stroke-width="2" stroke-dasharray="8 10" opacity="0.9"' % GOLD_LIGHT),
            circle(268, 180, 92, "none", 'stroke="%s" stroke-width="5" filter="%s"' % (GOLD_LIGHT, doc.glow_filter(6, 2))),
            circle(268, 180, 78, "none", 'stroke="%s" stroke-width="2" stroke-dasharray="3 9"' % GOLD)] + shards


def vaeltriz(doc):
    return {"cloth": "#1a1230", "robe": True, "robe_colour": "#1c1236", "cape": "#2a1a4e", "skin": "#e6dcef",
            "armour": "#3a2a5a", "pauldron_colour": "#2a1f44", "trim": GOLD_LIGHT, "rim": "#e0c8ff",
            "head": veil(doc, "#3a2466", 0.55) + crown(doc, GOLD_LIGHT, 140, 7, 46)
                    + [path("M 282 196 l 14 -2 l -2 5 z", "#e8d8ff", 'filter="%s"' % doc.glow_filter(3, 2))],
            "chest": [path("M 262 290 l 14 22 l -14 22 l -14 -22 z", doc.radial([(0, "#ffffff"), (1, "#9a6ae0")]),
                           'filter="%s"' % doc.glow_filter(5, 2)),
                      stroke("M 230 300 C 250 330, 274 330, 294 300", GOLD, 3)],
            "arm_front": "M 302 282 C 330 318, 340 350, 346 390",
            "weapon": [staff(doc, 348, 392, "scythe", wood="#20182c", length=460)],
            "eye_colour": "#f0e0ff",
            "front": [path("M 170 716 C 190 690, 230 700, 250 716 C 270 690, 320 696, 350 716", "none",
                           'stroke="%s" stroke-width="3" opacity="0.7"' % VIOLET_LIGHT)]}


def vaeltriz_wounded_under(doc):
    """Vaeltriz near the end of her strength: the halo cracked and burning gold-red, the shards gone dim
    and falling, a stronger violet grief around her."""
    shards = []
    r = rng(31)
    for i in range(12):
        x, y, s = 80 + r() * 350, 300 + r() * 400, 6 + r() * 12
        shards.append(path("M %.0f %.0f l %.0f %.0f l %.0f %.0f l %.0f %.0f z" % (x, y - s, s * 0.5, s, -s * 0.5, s, -s * 0.5, -s),
                           doc.linear([(0, "#ffd0a0"), (1, "#7a2a4a")]), 'opacity="0.7"'))
    arcs = [stroke("M 190 150 A 92 92 0 0 1 250 92", "#ffb070", 5, 'filter="%s"' % doc.glow_filter(6, 2)),
            stroke("M 262 90 A 92 92 0 0 1 352 150", "#ff8a60", 5, 'filter="%s"' % doc.glow_filter(6, 2)),
            stroke("M 358 176 A 92 92 0 0 1 330 246", "#ffb070", 4, 'filter="%s"' % doc.glow_filter(5, 2)),
            stroke("M 250 92 l 6 14 l 6 -16", "#fff0d0", 2)]
    return [aura(doc, "#b04a8a", 0.6),
            ellipse(256, 728, 190, 36, "none", 'stroke="#ff9a70" stroke-width="3" opacity="0.7" filter="%s"'
                    % doc.glow_filter(4)),
            ellipse(256, 728, 150, 26, "none", 'stroke="%s" stroke-width="2" stroke-dasharray="4 14" opacity="0.7"' % GOLD)] \
        + arcs + shards


def vaeltriz_wounded(doc):
    looks = vaeltriz(doc)
    looks.update({"rim": "#ffc8a0", "eye_colour": "#ffd08a", "cape": "#3a1a3e"})
    return looks


def guarda(doc):
    return {"cloth": "#3a3e54", "armour": "#6a7088", "armoured": True, "legs": "#2a2c3a", "cape": "#2a3a6a",
            "head": helmet(doc, "#7a8098", "#8a2a2a"), "beard": "#8a8a8a", "trim": "#c9a050",
            "behind": [],
            "arm_back": "M 218 282 C 200 320, 196 360, 206 400",
            "weapon_behind": [shield(doc, 196, 420, "#2a3a6a", GOLD, 74)],
            "arm_front": "M 302 282 C 330 318, 340 350, 346 390",
            "weapon": [staff(doc, 348, 392, "spear", "#c8cfe0", "#4a3424", 470)]}


def cacadora(doc):
    quiver = group(['<rect x="186" y="240" width="30" height="140" rx="10" fill="%s" transform="rotate(-18 200 300)"/>'
                    % doc.shade("#4a3020", 0.3, 0.5),
                    stroke("M 174 232 l -6 -24 M 186 228 l -2 -26 M 198 226 l 4 -24", "#d8d0c0", 3)])
    return {"cloth": "#1e3a2e", "coat": "#243a2c", "broad": 0.94, "legs": "#1e2a24", "skin": SKIN, "pauldrons": False,
            "behind": [quiver], "head": hood(doc, "#1a2e26") + [path("M 282 200 l 12 -2 l -2 5 z", "#9aff9a", 'filter="%s"' % doc.glow_filter(2))],
            "trim": "#9ab070", "rim": "#b8f0c8", "gloves": "#2a1e16",
            "arm_front": "M 302 282 C 336 300, 360 320, 380 330",
            "weapon": [bow(doc, 380, 330)]}


def alquimista(doc):
    hat = [path("M 214 170 C 240 160, 290 156, 320 168 C 300 176, 240 178, 214 170 Z", doc.shade("#1e3a44", 0.3, 0.5)),
           path("M 238 168 C 236 130, 252 110, 272 108 C 290 110, 298 130, 298 166 Z", doc.shade("#244650", 0.3, 0.5)),
           '<rect x="238" y="152" width="60" height="8" fill="%s"/>' % GOLD]
    belt_flasks = [flask(doc, 230, 446, "#4ae0c0", 0.55), flask(doc, 292, 446, "#e04a8a", 0.5)]
    return {"cloth": "#1e3a44", "coat": "#22444e", "legs": "#1e2a30", "skin": SKIN, "pauldrons": False,
            "head": hat, "chest": [stroke("M 230 280 L 296 420", "#5a3a22", 6)] + belt_flasks, "trim": "#d9a640",
            "rim": "#8af0e0", "gloves": "#3a2a20", "eyes": True,
            "arm_front": "M 302 282 C 330 310, 350 320, 372 318",
            "weapon": [flask(doc, 382, 300, "#4ae0c0", 1.2),
                       path("M 370 250 c 8 -20, 24 -30, 20 -54 c 14 16, 10 34, -4 50 z", "#8af0e0",
                            'opacity="0.55" filter="%s"' % doc.glow_filter(4))]}


def oraculo(doc):
    runes = [stroke("M %d %d l 10 -14 l 10 14 m -10 -14 l 0 24" % (x, y), GOLD_LIGHT, 2.5,
                    'filter="%s" opacity="0.9"' % doc.glow_filter(3)) for x, y in ((120, 240), (400, 200), (110, 420), (420, 470))]
    return {"cloth": "#3a1e4a", "robe": True, "robe_colour": "#341a44", "cape": "#241236", "skin": "#d8c0b0",
            "pauldrons": False, "eyes": False, "trim": GOLD, "rim": "#ffe8a0",
            "head": open_hood(doc, "#2a1438") + blindfold(doc, "#d8c9a0")
                    + [circle(262, 168, 8, doc.radial([(0, "#ffffff"), (1, VIOLET_LIGHT)]), 'filter="%s"' % doc.glow_filter(4, 2))],
            "chest": [path("M 240 300 C 250 340, 276 340, 286 300", "none", 'stroke="%s" stroke-width="4"' % GOLD),
                      circle(263, 332, 7, GOLD_LIGHT)],
            "arm_front": "M 302 282 C 330 318, 340 350, 346 390",
            "weapon": [staff(doc, 348, 392, "eye", "#8a2ad0", "#2a1a20", 440)], "front": runes}


def draw():
    hero("aventureira_da_guilda_partida", aventureira, lambda d: [aura(d, GOLD, 0.22)])
    hero("estudante_da_biblioteca_proibida", estudante, lambda d: [aura(d, VIOLET, 0.25)])
    hero("ferreiro_da_forja_negra", ferreiro)
    hero("fiel_da_catedral_afogada", fiel, lambda d: [aura(d, "#3ab0c8", 0.25)])
    hero("mensageiro_das_cinzas", mensageiro)
    hero("vaeltriz", vaeltriz, vaeltriz_under)
    battle_form("vaeltriz_ferida", vaeltriz_wounded, vaeltriz_wounded_under)
    hero("guarda_do_portao_velho", guarda)
    hero("cacadora_de_sombras", cacadora)
    hero("alquimista_das_mares", alquimista, lambda d: [aura(d, "#3ac8b0", 0.18)])
    hero("oraculo_sem_olhos", oraculo, lambda d: [aura(d, VIOLET, 0.3)])
