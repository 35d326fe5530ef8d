#!/usr/bin/env python3
"""Draws the pictures of the server's live catalogue as SVG and renders them to the small PNGs under
content/server/live-media (the client downloads PNG or JPEG only). Needs rsvg-convert."""

import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "server" / "live-media"

HERO = """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <defs>
    <radialGradient id="sky" cx="50%" cy="35%" r="70%">
      <stop offset="0" stop-color="#3b5570"/><stop offset="1" stop-color="#0d1524"/>
    </radialGradient>
  </defs>
  <rect width="128" height="128" rx="18" fill="url(#sky)"/>
  <path d="M0 96 Q32 86 64 96 T128 96 V128 H0 Z" fill="#1d3346"/>
  <path d="M0 106 Q32 98 64 106 T128 106 V128 H0 Z" fill="#274a60" opacity="0.8"/>
  <path d="M44 112 L50 58 Q64 44 78 58 L84 112 Z" fill="#5d6b7a"/>
  <path d="M50 58 Q64 30 78 58 Q64 50 50 58 Z" fill="#3e4a58"/>
  <circle cx="64" cy="56" r="11" fill="#d8c7a4"/>
  <path d="M53 52 Q64 38 75 52 Q64 47 53 52 Z" fill="#3e4a58"/>
  <rect x="86" y="40" width="4" height="70" rx="2" fill="#8a6d45"/>
  <circle cx="88" cy="38" r="7" fill="#f3c879" opacity="0.9"/>
  <circle cx="88" cy="38" r="13" fill="#f3c879" opacity="0.25"/>
</svg>"""

ITEM = """<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <rect width="96" height="96" rx="14" fill="#141a2b"/>
  <circle cx="48" cy="50" r="30" fill="#f3c879" opacity="0.18"/>
  <rect x="40" y="14" width="16" height="8" rx="3" fill="#8a6d45"/>
  <path d="M30 26 H66 L60 74 H36 Z" fill="#2b3a4d" stroke="#c9a060" stroke-width="3"/>
  <path d="M38 34 H58 L54 66 H42 Z" fill="#f6d58f"/>
  <path d="M48 40 Q54 50 48 60 Q42 50 48 40 Z" fill="#fff3d0"/>
  <rect x="32" y="74" width="32" height="7" rx="3" fill="#8a6d45"/>
</svg>"""

BANNER = """<svg xmlns="http://www.w3.org/2000/svg" width="320" height="120" viewBox="0 0 320 120">
  <defs>
    <linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2a1f4a"/><stop offset="1" stop-color="#0b0f1e"/>
    </linearGradient>
  </defs>
  <rect width="320" height="120" rx="12" fill="url(#dusk)"/>
  <circle cx="250" cy="44" r="22" fill="#f3c879" opacity="0.85"/>
  <path d="M0 92 Q80 76 160 92 T320 92 V120 H0 Z" fill="#1d3346"/>
  <path d="M40 92 L52 40 H60 L72 92 Z" fill="#3e4a58"/>
  <rect x="50" y="30" width="12" height="12" fill="#f6d58f"/>
  <path d="M62 36 L150 20 L150 52 Z" fill="#f6d58f" opacity="0.25"/>
</svg>"""

PICTURES = {
    "heroes/vigia_da_mare_cinzenta.png": HERO,
    "items/lanterna_do_farol_afogado.png": ITEM,
    "banners/noite_do_farol.png": BANNER,
}


def main():
    with tempfile.TemporaryDirectory() as scratch:
        for name, svg in PICTURES.items():
            source = pathlib.Path(scratch) / (pathlib.Path(name).stem + ".svg")
            source.write_text(svg, encoding="utf-8")
            target = OUT / name
            target.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["rsvg-convert", "-f", "png", "-o", str(target), str(source)], check=True)
            print(target.relative_to(ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
