"""Small helpers for drawing the game's SVG art: colours, shaded gradients, shared filters, documents.

Every picture is written by code in this folder so the look (night blue, gold and violet, light from the
upper right where the rift glows) stays one across the whole set. Run tools/art/draw_all.py to redraw.
"""

import math
import os
import re

NIGHT = "#0b1026"
NIGHT_2 = "#161f45"
NIGHT_3 = "#26336b"
VIOLET = "#6b3fb0"
VIOLET_LIGHT = "#b48cff"
GOLD = "#d9a640"
GOLD_LIGHT = "#f6dc8c"
GOLD_DARK = "#8a5a1c"
BONE = "#d8cfb8"
SKIN = "#c99a7c"
SKIN_PALE = "#d9c3b5"


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


class Doc:
    """One SVG document: collects definitions once by id and the body in drawing order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = {}
        self.body = []
        self._n = 0

    def uid(self, prefix):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, *parts):
        self.body.extend(parts)

    def define(self, key, text):
        if key not in self.defs:
            self.defs[key] = text
        return key

    # A fill lit from the upper right: light edge, the colour, then a deep shadow at the lower left.
    def shade(self, colour, light=0.35, dark=0.55, angle="ur"):
        key = "sh_%s_%s_%s_%s" % (colour.lstrip("#"), int(light * 100), int(dark * 100), angle)
        x1, y1, x2, y2 = {"ur": (1, 0, 0, 1), "r": (1, 0, 0, 0), "u": (0, 0, 0, 1), "ul": (0, 0, 1, 1)}[angle]
        self.define(key, '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></linearGradient>'
                    % (key, x1, y1, x2, y2, lighten(colour, light), colour, darken(colour, dark)))
        return "url(#%s)" % key

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        key = self.uid("lg")
        extra = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
        self.define(key, '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                    % (key, x1, y1, x2, y2, extra, _stops(stops)))
        return "url(#%s)" % key

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
        key = self.uid("rg")
        extra = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
        focus = ' fx="%s" fy="%s"' % (fx, fy) if fx is not None else ""
        self.define(key, '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                    % (key, cx, cy, r, focus, extra, _stops(stops)))
        return "url(#%s)" % key

    # Rim light: the figure's own edge facing the light, tinted and slightly blurred, laid over it.
    def rim_filter(self, colour=VIOLET_LIGHT, dx=-6, dy=5, opacity=0.95, blur=1.6):
        key = "rim_%s_%s_%s" % (colour.lstrip("#"), abs(dx), abs(dy))
        self.define(key, '<filter id="%s" x="-15%%" y="-15%%" width="130%%" height="130%%" '
                         'color-interpolation-filters="sRGB">'
                         '<feOffset in="SourceAlpha" dx="%s" dy="%s" result="moved"/>'
                         '<feComposite in="SourceAlpha" in2="moved" operator="out" result="edge"/>'
                         '<feGaussianBlur in="edge" stdDeviation="%s" result="soft"/>'
                         '<feFlood flood-color="%s" flood-opacity="%s"/>'
                         '<feComposite in2="soft" operator="in" result="rim"/>'
                         '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="rim"/></feMerge>'
                         '</filter>' % (key, dx, dy, blur, colour, opacity))
        return "url(#%s)" % key

    def glow_filter(self, blur=8, strength=1):
        key = "glow_%s_%s" % (blur, strength)
        nodes = '<feMergeNode in="b"/>' * strength
        self.define(key, '<filter id="%s" x="-60%%" y="-60%%" width="220%%" height="220%%">'
                         '<feGaussianBlur in="SourceGraphic" stdDeviation="%s" result="b"/>'
                         '<feMerge>%s<feMergeNode in="SourceGraphic"/></feMerge></filter>'
                    % (key, blur, nodes))
        return "url(#%s)" % key

    def blur_filter(self, blur):
        key = "blur_%s" % str(blur).replace(".", "_")
        self.define(key, '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (key, blur))
        return "url(#%s)" % key

    # Grain and mottling for stone, ash and parchment, kept faint.
    def grain_filter(self, freq=0.9, opacity=0.18, seed=3):
        key = "grain_%s_%s" % (str(freq).replace(".", "_"), seed)
        self.define(key, '<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
                         '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="3" seed="%s" result="n"/>'
                         '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 %s 0"'
                         ' result="dark"/>'
                         '<feComposite in="dark" in2="SourceGraphic" operator="in"/></filter>'
                    % (key, freq, seed, opacity * 3))
        return "url(#%s)" % key

    def text(self):
        defs = "".join(self.defs.values())
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (self.width, self.height, self.width, self.height, defs, "\n".join(self.body)))


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (offset, colour, opacity))
    return "".join(out)


def _paint_opacity(extra, fill, stroked=False):
    """A shape's `opacity` as the opacity of its one paint, which looks the same: the renderer draws an
    element with `opacity` into a scratch surface the size of the whole picture and blends that in, so a
    backdrop of a few hundred faint stars took most of a second to rasterise. With a filter or two paints
    the two differ, and the attribute stays."""
    stroked = stroked or re.search(r'(^|\s)stroke="(?!none")', extra) is not None
    if "filter=" in extra or (stroked and fill != "none"):
        return extra
    return re.sub(r'(^|\s)opacity="', r'\1%s-opacity="' % ("stroke" if stroked else "fill"), extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, _paint_opacity(extra, fill))


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % (cx, cy, rx, ry, fill,
                                                                         _paint_opacity(extra, fill))


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (cx, cy, r, fill, _paint_opacity(extra, fill))


def stroke(d, colour, width, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round" %s/>' % (d, colour, width, _paint_opacity(extra, "none", stroked=True)))


# Glows without a filter. A filter's glow blurs a surface twice its shape's box, and the two backdrops,
# rasterised at full screen before the sign-in screen's and the lobby's first frames, spent most of their
# time in such blurs. Around strokes, filled outlines and small lights the same falloff is drawn by many
# wider, fainter copies or by a radial gradient, at next to no cost.
def _falloff_strokes(d, colour, half_widths, profile, opacity):
    """Strokes along d whose stacked coverage at each distance from the line follows profile(distance):
    each band between two half-widths takes the profile at its middle."""
    strokes, covered = [], 0.0
    outer = sorted(half_widths, reverse=True)
    for k, h in enumerate(outer):
        inner = outer[k + 1] if k + 1 < len(outer) else 0.0
        target = min(0.999, profile((h + inner) / 2) * opacity)
        if target <= covered:
            continue
        alpha = 1 - (1 - target) / (1 - covered)
        covered = target
        strokes.append(stroke(d, colour, "%.2f" % (2 * h), 'opacity="%.3f"' % alpha))
    return strokes


def _blurred_edge(distance, blur):
    """How much of a wide shape's blurred copy lies at a distance past its edge."""
    return 0.5 * math.erfc(distance / (blur * math.sqrt(2)))


def soft_glow_stroke(d, colour, width, blur, opacity=1.0, steps=6):
    """What glow_filter(blur) lays under a stroke: its blurred copy."""
    def profile(x):
        return 0.5 * (math.erf((x + width / 2) / (blur * math.sqrt(2))) - math.erf((x - width / 2) / (blur * math.sqrt(2))))
    return _falloff_strokes(d, colour, [width / 2 + 2.5 * blur * (k + 1) / steps for k in range(steps)], profile,
                            opacity)


def soft_glow_outline(d, colour, blur, opacity=1.0, steps=8):
    """What blur_filter(blur) makes of a filled shape drawn under its own sharp copy: the light past its
    edge, halving at the edge and gone about two and a half blurs out."""
    return _falloff_strokes(d, colour, [2.5 * blur * (k + 1) / steps for k in range(steps)],
                            lambda x: _blurred_edge(x, blur), opacity)


def soft_glow_light(doc, cx, cy, rx, ry, colour, blur, opacity=1.0):
    """What glow_filter(blur) lays under a small light of the given radii: a radial falloff reaching two
    and a half blurs past it, as bright at its heart as the blur leaves a light of that size."""
    key = "halo_%s" % colour.lstrip("#")
    doc.define(key, '<radialGradient id="%s">%s</radialGradient>'
               % (key, _stops([(0, colour, 1), (0.3, colour, 0.6), (0.6, colour, 0.2), (1, colour, 0)])))
    heart = 1 - math.exp(-(rx * ry) / (2 * blur * blur))
    return ellipse("%.1f" % cx, "%.1f" % cy, "%.1f" % (rx + 2.5 * blur), "%.1f" % (ry + 2.5 * blur),
                   "url(#%s)" % key, 'opacity="%.3f"' % (heart * opacity))


def group(parts, extra=""):
    return "<g %s>%s</g>" % (extra, "".join(parts))


def polygon_points(cx, cy, r, n, start=-90):
    pts = []
    for i in range(n):
        a = math.radians(start + 360.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def pts_path(pts, close=True):
    d = "M " + " L ".join("%.1f %.1f" % p for p in pts)
    return d + (" Z" if close else "")


def star_path(cx, cy, outer, inner, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts_path(pts)


def rng(seed):
    """A tiny repeatable generator so the scattered stars and embers stay put between redraws."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_value():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648.0
    return next_value


ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "art"))


def save(doc, relative):
    target = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write(doc.text())
    return target
