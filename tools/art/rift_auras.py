"""The two glows the Rift presentation lays behind a hero's battle sprite, white so the game tints them:
a soft round glow and a thin ring, each 128 pixels across. Their alpha follows the distance d from the
centre (1 at the edge): the glow (1 - d)^2 * 0.8, the ring 1 - 18 |d - 0.82| (at least 0) * 0.8."""

from svg_kit import *


def glow_stops():
    return [(d / 10, "#ffffff", round((1 - d / 10) ** 2 * 0.8, 4)) for d in range(11)]


def ring_stops():
    inner, outer = 0.82 - 1 / 18, 0.82 + 1 / 18
    return [(0, "#ffffff", 0), (round(inner, 4), "#ffffff", 0), (0.82, "#ffffff", 0.8), (round(outer, 4), "#ffffff", 0),
            (1, "#ffffff", 0)]


def disc(name, stops):
    doc = Doc(128, 128)
    doc.add(circle(64, 64, 64, doc.radial(stops)))
    save(doc, "rift/%s.svg" % name)


def draw():
    disc("aura_glow", glow_stops())
    disc("aura_ring", ring_stops())
