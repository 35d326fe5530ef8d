"""A standing fighter in three-quarter view, facing right, built from layered shaded parts.

Heroes and the human-shaped enemies share it: each passes its colours, build, garments, headgear and
weapon, and may add its own pieces before (behind) or after (in front of) the body. Enemies are the
same figure mirrored so they face the heroes.
"""

from svg_kit import *

GROUND = 728


def figure(doc, p):
    """p: dict of the figure's looks. Returns the SVG group, in a 512 × 768 frame."""
    cloth = p.get("cloth", "#2b2f66")
    armour = p.get("armour", "#5a5f7a")
    cape = p.get("cape")
    skin = p.get("skin", SKIN)
    trim = p.get("trim", GOLD)
    boots = p.get("boots", "#241a22")
    broad = p.get("broad", 1.0)
    parts = []
    parts += p.get("behind", [])

    if cape:
        parts.append(path("M 212 262 C 160 330, 128 500, 104 706 Q 140 690 164 712 Q 192 690 222 716 "
                          "Q 250 696 280 712 L 300 300 Z", doc.shade(cape, 0.25, 0.65, "ur")))
        parts.append(stroke("M 150 420 C 140 520, 128 620, 122 700 M 190 380 C 186 480, 184 600, 186 700",
                            darken(cape, 0.45), 3, 'opacity="0.6"'))

    parts += p.get("over_cape", [])

    body = []
    # Back arm first, so the torso covers its shoulder.
    arm_back = p.get("arm_back", "M 218 282 C 196 320, 190 370, 204 430")
    body.append(stroke(arm_back, darken(p.get("sleeve", cloth), 0.35), 30))
    body.append(circle(*_end(arm_back), 13, darken(skin if not p.get("gloves") else p["gloves"], 0.3)))

    if p.get("robe"):
        body.append(path("M 214 410 C 200 520, 178 640, 164 718 L 352 718 C 336 640, 316 520, 304 410 Z",
                         doc.shade(p.get("robe_colour", cloth), 0.3, 0.6)))
        body.append(stroke("M 240 440 C 232 560, 220 650, 214 716 M 276 440 C 282 560, 292 650, 300 716",
                           darken(p.get("robe_colour", cloth), 0.4), 3, 'opacity="0.7"'))
        body.append(path("M 164 718 L 352 718 L 349 706 L 167 706 Z", trim, 'opacity="0.85"'))
    elif p.get("bone_legs"):
        # Bare bones: thigh, knee and shin, with the feet splayed.
        for hip, knee, ankle, toe in (((238, 540), (228, 630), (222, 712), (200, 724)),
                                      ((284, 540), (296, 630), (308, 712), (334, 724))):
            d = "M %d %d L %d %d L %d %d L %d %d" % (hip + knee + ankle + toe)
            body.append(stroke(d, darken(BONE, 0.5), 16))
            body.append(stroke(d, doc.shade(BONE, 0.3, 0.4), 10))
            body.append(circle(knee[0], knee[1], 10, doc.shade(BONE, 0.4, 0.4)))
        body.append(stroke("M 262 430 L 262 520", BONE, 9, 'stroke-dasharray="9 3"'))
        body.append(path("M 216 500 C 230 540, 294 540, 306 500 L 300 530 C 280 560, 240 560, 222 530 Z",
                         doc.shade(BONE, 0.3, 0.5)))
    else:
        legs = p.get("legs", "#2a2438")
        body.append(path("M 236 520 L 218 690 L 200 724 L 248 726 L 254 694 L 266 530 Z", doc.shade(legs, 0.2, 0.6)))
        body.append(path("M 262 520 L 286 690 L 284 726 L 340 726 L 326 690 L 304 520 Z", doc.shade(legs, 0.3, 0.5)))
        body.append(path("M 216 664 L 200 724 L 248 726 L 252 664 Z M 284 664 L 284 726 L 342 726 L 326 664 Z",
                         doc.shade(boots, 0.25, 0.5)))
        body.append(stroke("M 218 670 L 250 670 M 286 670 L 324 670", trim, 3, 'opacity="0.7"'))
        # Hips and the skirt of the tunic, so the belt never floats above the legs.
        tunic = p.get("tunic", darken(cloth, 0.15))
        body.append(path("M 216 424 L 304 424 L 314 548 C 290 556, 276 552, 262 540 C 248 552, 230 556, 208 548 Z",
                         doc.shade(tunic, 0.3, 0.55)))
        body.append(stroke("M 212 544 C 230 552, 248 550, 262 538 C 276 550, 292 552, 312 544", p.get("trim", GOLD), 2.5,
                           'opacity="0.6"'))
        if p.get("coat"):
            body.append(path("M 214 410 C 204 470, 190 540, 184 600 L 238 580 L 262 520 L 290 580 L 330 596 "
                             "C 322 530, 312 470, 304 410 Z", doc.shade(p["coat"], 0.3, 0.6)))

    torso = ("M 212 262 C 200 320, 208 380, 218 432 L 302 432 C 310 380, 320 320, 308 262 "
             "Q 260 246 212 262 Z")
    body.append(path(torso, doc.shade(p.get("torso", armour if p.get("armoured") else cloth), 0.4, 0.55)))
    if p.get("armoured"):
        body.append(path("M 226 280 C 240 300, 282 300, 296 280 L 292 330 C 276 350, 246 350, 230 330 Z",
                         doc.shade(lighten(armour, 0.15), 0.45, 0.4)))
        body.append(stroke("M 262 290 L 262 420", darken(armour, 0.4), 3))
    for extra in p.get("chest", []):
        body.append(extra)
    body.append('<rect x="214" y="416" width="92" height="18" rx="4" fill="%s"/>' % doc.shade(p.get("belt", "#3a2618"), 0.3, 0.5))
    body.append('<rect x="252" y="414" width="18" height="22" rx="3" fill="none" stroke="%s" stroke-width="4"/>' % trim)
    # Pauldrons.
    if p.get("pauldrons", True):
        for cx in (214, 304):
            body.append(path("M %d 258 c 26 -14, 50 4, 46 30 c -16 -8, -34 -8, -50 2 c -6 -12, -4 -24, 4 -32 z"
                             % (cx - 22), doc.shade(p.get("pauldron_colour", armour), 0.5, 0.5)))
            body.append(stroke("M %d 286 c 14 -8, 32 -8, 46 0" % (cx - 24), trim, 3))

    # Neck and head, the face turned to the right.
    body.append('<rect x="248" y="228" width="26" height="36" fill="%s"/>' % darken(skin, 0.25))
    if not p.get("no_face"):
        body.append(path("M 232 196 C 230 160, 256 148, 276 154 C 296 160, 304 186, 300 206 L 306 218 L 298 222 "
                         "C 298 236, 290 248, 270 250 C 246 250, 234 232, 232 196 Z",
                         doc.shade(skin, 0.35, 0.45, "ur")))
        body.append(ellipse(250, 206, 7, 10, darken(skin, 0.2)))
        body.append(stroke("M 280 232 L 292 230", darken(skin, 0.4), 2))
        if p.get("eyes", True):
            body.append(stroke("M 278 190 L 296 188", darken(skin, 0.5), 2.5))
            body.append(path("M 282 198 l 12 -2 l -2 5 z", p.get("eye_colour", "#1a1020")))
        if p.get("beard"):
            body.append(path("M 240 222 C 250 262, 300 260, 302 220 C 290 232, 260 238, 240 222 Z",
                             doc.shade(p["beard"], 0.3, 0.4)))
    for piece in p.get("head", []):
        body.append(piece)

    # Front arm and the held weapon.
    weapon_behind = p.get("weapon_behind", [])
    body = weapon_behind + body
    arm_front = p.get("arm_front", "M 302 282 C 330 318, 344 360, 352 410")
    body.append(stroke(arm_front, p.get("sleeve", cloth), 30))
    body.append(stroke(arm_front, lighten(p.get("sleeve", cloth), 0.25), 8, 'opacity="0.45" transform="translate(5 -3)"'))
    body.append(circle(*_end(arm_front), 14, p.get("gloves", skin)))
    body += p.get("weapon", [])

    parts.append(group(body, 'transform="translate(260 0) scale(%s 1) translate(-260 0)"' % broad))
    parts += p.get("front", [])
    return group(parts, 'filter="%s"' % doc.rim_filter(p.get("rim", VIOLET_LIGHT)))


def _end(d):
    nums = d.replace(",", " ").split()
    vals = [n for n in nums if n.lstrip("-").replace(".", "").isdigit()]
    return float(vals[-2]), float(vals[-1])


def ground_shadow(doc, cx=256, cy=GROUND, rx=150, ry=24, opacity=0.75):
    return ellipse(cx, cy, rx, ry, doc.radial([(0, "#000000", opacity), (0.6, "#000000", opacity * 0.5),
                                                (1, "#000000", 0)]))


# Weapons and held things, placed at the front hand (352, 410) unless moved.

def sword(doc, x=352, y=410, blade="#c8cfe0", length=250, angle=-35):
    return group([
        path("M -6 0 L -6 %d L 0 %d L 6 %d L 6 0 Z" % (-length, -length - 18, -length), doc.shade(blade, 0.5, 0.45, "r")),
        stroke("M 0 -8 L 0 %d" % (-length + 10), lighten(blade, 0.6), 1.5, 'opacity="0.7"'),
        '<rect x="-26" y="-6" width="52" height="10" rx="4" fill="%s"/>' % doc.shade(GOLD, 0.5, 0.5),
        '<rect x="-5" y="4" width="10" height="36" rx="3" fill="#3a2416"/>',
        circle(0, 44, 8, doc.shade(GOLD, 0.5, 0.5)),
    ], 'transform="translate(%s %s) rotate(%s)"' % (x, y, angle))


def hammer(doc, x=352, y=410):
    return group([
        '<rect x="-6" y="-170" width="12" height="250" rx="4" fill="%s"/>' % doc.shade("#4a3020", 0.3, 0.5, "r"),
        '<rect x="-50" y="-220" width="100" height="62" rx="8" fill="%s"/>' % doc.shade("#4a4e5c", 0.5, 0.6),
        '<rect x="-50" y="-220" width="14" height="62" rx="4" fill="#2a2c36"/>',
        path("M 36 -214 l 14 0 l 0 50 l -14 0 z", "#ff8a3a", 'filter="%s" opacity="0.9"' % doc.glow_filter(6, 2)),
        stroke("M -6 -150 L 6 -140 M -6 -120 L 6 -110", GOLD, 3),
    ], 'transform="translate(%s %s) rotate(6)"' % (x, y))


def staff(doc, x=352, y=410, top="orb", colour="#b48cff", wood="#3a2a24", length=420):
    parts = ['<rect x="-6" y="%d" width="12" height="%d" rx="5" fill="%s"/>' % (-length + 120, length, doc.shade(wood, 0.35, 0.5, "r"))]
    ty = -length + 120
    if top == "orb":
        parts += [stroke("M -18 %d C -28 %d, -20 %d, 0 %d C 20 %d, 28 %d, 18 %d" % (ty + 20, ty - 10, ty - 40, ty - 50, ty - 40, ty - 10, ty + 20), GOLD, 5),
                  circle(0, ty - 18, 20, doc.radial([(0, "#ffffff"), (0.4, colour), (1, darken(colour, 0.5))], fx=0.6, fy=0.35),
                         'filter="%s"' % doc.glow_filter(8, 2))]
    elif top == "eye":
        parts += [circle(0, ty - 20, 30, "none", 'stroke="%s" stroke-width="6"' % GOLD),
                  path("M -24 %d Q 0 %d 24 %d Q 0 %d -24 %d Z" % (ty - 20, ty - 40, ty - 20, ty, ty - 20), "#f6f0ff",
                       'filter="%s"' % doc.glow_filter(6, 2)),
                  circle(0, ty - 20, 7, colour)]
    elif top == "lantern":
        parts += [stroke("M 0 %d C 30 %d, 60 %d, 60 %d" % (ty, ty - 30, ty - 20, ty + 10), "#2a2030", 8),
                  stroke("M 60 %d L 60 %d" % (ty + 10, ty + 30), "#1a1420", 3),
                  circle(60, ty + 52, 40, doc.radial([(0, colour, 0.6), (1, colour, 0)])),
                  '<rect x="46" y="%d" width="28" height="40" rx="6" fill="%s" stroke="%s" stroke-width="4"/>'
                  % (ty + 30, doc.radial([(0, "#ffffff"), (0.5, colour), (1, darken(colour, 0.4))]), GOLD)]
    elif top == "spear":
        parts += [path("M -10 %d L 0 %d L 10 %d L 4 %d L -4 %d Z" % (ty, ty - 80, ty, ty + 10, ty + 10),
                       doc.shade("#c8cfe0", 0.5, 0.45, "r")),
                  path("M -24 %d L 24 %d L 18 %d L -18 %d Z" % (ty + 14, ty + 14, ty + 26, ty + 26), doc.shade(GOLD, 0.4, 0.5)),
                  path("M 6 %d C 30 %d, 36 %d, 40 %d L 8 %d Z" % (ty + 30, ty + 40, ty + 70, ty + 110, ty + 90), "#7a2a3a")]
    elif top == "scythe":
        parts += [path("M 0 %d C -60 %d, -150 %d, -190 %d C -140 %d, -70 %d, 0 %d Z"
                       % (ty + 10, ty - 40, ty - 20, ty + 60, ty + 10, ty - 6, ty + 34),
                       doc.linear([(0, "#e8dcff"), (0.5, "#9a7ad8"), (1, "#3a2470")], 0, 0, 1, 1),
                       'filter="%s"' % doc.glow_filter(5)),
                  circle(0, ty + 20, 12, doc.shade(GOLD, 0.5, 0.5))]
    return group(parts, 'transform="translate(%s %s) rotate(12)"' % (x, y))


def book(doc, x=352, y=410, glow="#b48cff"):
    return group([
        ellipse(0, -30, 70, 50, doc.radial([(0, glow, 0.55), (1, glow, 0)])),
        path("M -56 -10 L 0 4 L 56 -10 L 56 -56 L 0 -44 L -56 -56 Z", doc.shade("#3a1e4e", 0.3, 0.5)),
        path("M -50 -16 L 0 -4 L 50 -16 L 50 -60 Q 24 -70 0 -50 Q -24 -70 -50 -60 Z", "#efe4c8"),
        stroke("M -40 -52 Q -20 -58 -6 -46 M -40 -40 Q -20 -46 -6 -34 M 40 -52 Q 20 -58 6 -46 M 40 -40 Q 20 -46 6 -34",
               "#7a5a3a", 2),
        path("M -6 -70 l 6 -30 l 6 30 l 20 -10 l -18 22 z", glow, 'filter="%s"' % doc.glow_filter(5, 2)),
    ], 'transform="translate(%s %s) rotate(-8)"' % (x, y))


def flask(doc, x, y, colour, scale=1.0):
    return group([
        circle(0, 0, 34, doc.radial([(0, colour, 0.5), (1, colour, 0)])),
        path("M -6 -34 L 6 -34 L 6 -16 C 22 -10, 26 8, 18 20 C 10 30, -10 30, -18 20 C -26 8, -22 -10, -6 -16 Z",
             "#cfe4ee", 'opacity="0.5"'),
        path("M -22 4 C -20 18, -10 26, 0 26 C 10 26, 20 18, 22 4 Z", doc.radial([(0, lighten(colour, 0.5)), (1, colour)], fy=0.3)),
        '<rect x="-8" y="-42" width="16" height="10" rx="2" fill="#6a4a2a"/>',
        ellipse(-8, -2, 4, 9, "#ffffff", 'opacity="0.6"'),
    ], 'transform="translate(%s %s) scale(%s)"' % (x, y, scale))


def dagger(doc, x, y, angle=-60, blade="#c8cfe0"):
    return group([
        path("M -4 0 L -4 -80 L 0 -96 L 4 -80 L 4 0 Z", doc.shade(blade, 0.5, 0.4, "r")),
        '<rect x="-14" y="-4" width="28" height="7" rx="3" fill="%s"/>' % GOLD,
        '<rect x="-3" y="3" width="6" height="24" rx="2" fill="#2a1a16"/>',
    ], 'transform="translate(%s %s) rotate(%s)"' % (x, y, angle))


def bow(doc, x=352, y=410):
    return group([
        stroke("M 10 -190 C 80 -120, 80 120, 10 190", doc.shade("#5a3a26", 0.4, 0.5), 10),
        stroke("M 10 -190 L 10 190", "#d8d0c0", 1.5),
        stroke("M 10 -186 C 24 -190, 30 -180, 26 -170 M 10 186 C 24 190, 30 180, 26 170", GOLD, 4),
    ], 'transform="translate(%s %s)"' % (x, y))


def shield(doc, x, y, colour, emblem=GOLD, r=70):
    return group([
        circle(0, 0, r, doc.shade(colour, 0.4, 0.6)),
        circle(0, 0, r, "none", 'stroke="%s" stroke-width="8"' % doc.shade(GOLD, 0.5, 0.5)),
        circle(0, 0, r * 0.25, doc.shade(emblem, 0.5, 0.5)),
        stroke("M 0 %s L 0 %s M %s 0 L %s 0" % (-r * 0.85, r * 0.85, -r * 0.85, r * 0.85), darken(colour, 0.4), 5),
    ], 'transform="translate(%s %s)"' % (x, y))


def open_hood(doc, colour):
    """A hood pushed back enough to show the face: it wraps the crown and the back of the head."""
    return [path("M 222 220 C 212 160, 238 126, 272 128 C 306 130, 320 166, 312 200 C 304 176, 290 162, 268 160 "
                 "C 250 162, 242 180, 244 204 C 244 230, 246 250, 252 268 L 226 276 C 236 256, 232 240, 222 220 Z",
                 doc.shade(colour, 0.35, 0.6)),
            stroke("M 312 200 C 304 176, 290 162, 268 160 C 250 162, 242 180, 244 204", lighten(colour, 0.25), 3)]


def hood(doc, colour, deep=True):
    return [path("M 222 220 C 214 160, 238 128, 272 130 C 306 132, 318 168, 312 206 C 306 236, 300 250, 306 276 "
                 "L 226 276 C 236 256, 232 240, 222 220 Z", doc.shade(colour, 0.35, 0.6)),
            path("M 276 160 C 296 166, 304 190, 300 214 C 296 230, 290 240, 280 246 C 284 220, 286 190, 276 160 Z",
                 darken(colour, 0.7) if deep else darken(colour, 0.3))]


def helmet(doc, colour, plume=None):
    parts = [path("M 228 206 C 224 160, 248 140, 270 140 C 296 140, 310 166, 308 200 L 308 222 L 290 222 "
                  "L 290 206 L 302 206 L 300 196 L 276 196 L 276 236 L 232 236 Z", doc.shade(colour, 0.5, 0.55)),
             stroke("M 270 142 L 270 196", darken(colour, 0.4), 4)]
    if plume:
        parts.insert(0, path("M 262 146 C 230 110, 190 120, 170 160 C 200 140, 230 146, 250 160 Z", doc.shade(plume, 0.3, 0.5)))
    return parts


def hair(doc, colour, long=False):
    back = ("M 236 196 C 220 240, 214 300, 206 330 C 230 320, 240 300, 244 250 Z" if long
            else "M 236 200 C 228 220, 228 240, 236 250 Z")
    return [path(back, doc.shade(colour, 0.3, 0.5)),
            path("M 230 200 C 224 160, 252 140, 278 148 C 298 154, 306 172, 302 186 C 290 170, 272 166, 258 172 "
                 "C 252 190, 246 200, 240 214 Z", doc.shade(colour, 0.4, 0.5))]


def crown(doc, colour=GOLD, y=150, points=5, height=40):
    pts = [(232, y + 12)]
    for i in range(points):
        x0 = 232 + i * (72 / points)
        pts += [(x0 + 36 / points, y - height + (i % 2) * 14), (x0 + 72 / points, y + 4)]
    pts += [(304, y + 12), (304, y + 24), (232, y + 24)]
    return [path(pts_path(pts), doc.shade(colour, 0.5, 0.5)),
            circle(268, y + 14, 5, "#c0304a")]


def veil(doc, colour, opacity=0.85):
    return [path("M 228 210 C 216 150, 244 120, 274 124 C 306 128, 318 160, 312 196 C 322 260, 330 320, 336 360 "
                 "L 200 360 C 212 310, 224 260, 228 210 Z", doc.shade(colour, 0.3, 0.6), 'opacity="%s"' % opacity)]


def blindfold(doc, colour):
    return [path("M 232 184 L 304 180 L 304 204 L 232 206 Z", doc.shade(colour, 0.4, 0.5)),
            path("M 232 190 C 214 200, 206 222, 200 246 L 214 240 C 218 222, 226 206, 236 200 Z", colour)]
