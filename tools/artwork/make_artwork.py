#!/usr/bin/env python3
"""Writes the program's icons and bitmaps as SVG files, one per resource
number, into resources/res/ (or into the folder given as the one argument).
All pictures are drawn here from simple shapes; this script is the one source
of the files in resources/res/, and a test checks that it writes them byte for
byte.

Run from anywhere:  python3 tools/artwork/make_artwork.py [FOLDER]
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources", "res")
FONT = "DejaVu Sans, Verdana, Arial, sans-serif"


def svg(w, h, body, defs="", size=None):
    """A picture drawn on a w x h canvas; 'size' is the size it is shown at
    when it differs from the canvas (a square side)."""
    d = f"<defs>{defs}</defs>" if defs else ""
    sw, sh = (size, size) if size else (w, h)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sw}" height="{sh}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def write(out, num, text):
    with open(os.path.join(out, f"{num}.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def grad(gid, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def rgrad(gid, c1, c2):
    return (f'<radialGradient id="{gid}" cx="0.38" cy="0.32" r="0.75">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></radialGradient>')


def text(x, y, s, size, fill, weight="bold", anchor="middle", extra=""):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{extra}>{s}</text>')


# ------------------------------------------------------------------ balls

BALL_COLOURS = [  # by decade: light, dark
    ("#fff3a8", "#e0a800"),  # 1-9 yellow
    ("#a8d4ff", "#1f6fd0"),  # 10-19 blue
    ("#ffb0b0", "#d02828"),  # 20-29 red
    ("#b4f0b4", "#23a040"),  # 30-39 green
    ("#ffd0a0", "#e07000"),  # 40-49 orange
]


def ball(n, digit_colour):
    light, dark = BALL_COLOURS[n // 10]
    defs = rgrad("b", light, dark)
    body = (f'<circle cx="16" cy="16" r="13.8" fill="url(#b)" stroke="#5a5a5a" stroke-width="1"/>'
            f'<circle cx="16" cy="16" r="9.3" fill="#fdfdfd" stroke="#9a9a9a" stroke-width="0.6"/>'
            + text(16, 20, n, 11 if n >= 10 else 12, digit_colour))
    return svg(32, 32, body, defs)


def ball_id(n):
    if n <= 4:
        return [222, 204, 215, 228][n - 1]
    if n <= 8:
        return 224 + n - 5
    if n <= 19:
        return 193 + n - 9
    if n <= 29:
        return 205 + n - 20
    if n <= 35:
        return 216 + n - 30
    if n == 36:
        return 242
    if n <= 48:
        return 230 + n - 37
    return 229


def marked_id(n):
    if n == 1:
        return 267
    if n <= 26:
        return n + 267
    if n <= 47:
        return n + 268
    return 294 if n == 48 else 268


# ------------------------------------------------------------- small icons

def icon(body, defs="", size=None):
    return svg(32, 32, body, defs, size)


def arrow(direction, c1, c2, size=None):
    # A fat arrow pointing right, turned as asked.
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    body = (f'<g transform="rotate({angle} 16 16)">'
            '<path d="M4 12 H17 V5 L29 16 L17 27 V20 H4 Z" fill="url(#a)" stroke="#1d3d1d" '
            'stroke-width="1.2" stroke-linejoin="round"/></g>')
    return icon(body, grad("a", c1, c2), size)


def check(c1, c2, stroke):
    body = (f'<path d="M4 17 L12 25 L28 7 L24 4 L12 18 L8 13 Z" fill="url(#c)" stroke="{stroke}" '
            'stroke-width="1.2" stroke-linejoin="round"/>')
    return icon(body, grad("c", c1, c2))


def folder(extra=""):
    body = ('<path d="M3 8 H12 L14 10 H27 V26 H3 Z" fill="#e8b53a" stroke="#8a6010"/>'
            '<rect x="7" y="5" width="16" height="16" fill="#fdfdfd" stroke="#7a7a7a"/>'
            '<line x1="10" y1="9" x2="20" y2="9" stroke="#9a9a9a"/>'
            '<line x1="10" y1="12" x2="20" y2="12" stroke="#9a9a9a"/>'
            '<path d="M2 14 H28 L26 27 H4 Z" fill="url(#f)" stroke="#8a6010"/>' + extra)
    return icon(body, grad("f", "#ffd970", "#e0a020"))


def shield(digit, fill):
    body = ('<path d="M16 2 L28 6 V15 C28 22 22 27 16 30 C10 27 4 22 4 15 V6 Z" fill="url(#s)" '
            'stroke="#1f3f7a" stroke-width="1.2"/>' + text(16, 22, digit, 15, fill))
    return icon(body, grad("s", "#8fc0ff", "#1f5fb0"))


BADGE_BARS = ('<rect x="1" y="3" width="30" height="4" fill="#1f5fb0"/>'
              '<rect x="1" y="25" width="30" height="4" fill="#1f5fb0"/>')


def number_badge(digits, colour):
    return icon(BADGE_BARS + text(16, 22, digits, 13, colour,
                                  extra=' stroke="#303030" stroke-width="0.5" letter-spacing="-0.5"'))


def outlined_number_badge(digits, colour, outline):
    """Light digits that a dark outline sets off from any face: the digits are
    drawn in the outline's colour one pixel off in each of eight directions,
    then in their own colour on top (a renderer's stroke of text is too thin
    at this size to serve)."""
    spacing = ' letter-spacing="-0.5"'
    rim = "".join(text(16 + dx, 22 + dy, digits, 13, outline, extra=spacing)
                  for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy)
    return icon(BADGE_BARS + rim + text(16, 22, digits, 13, colour, extra=spacing))


def lamp(on):
    """The lit (green, glowing) or dark lamp, shown at 16 pixels."""
    if on:
        defs = rgrad("l", "#d8ffd0", "#10a020")
        glow = '<circle cx="16" cy="16" r="15.5" fill="#30d040" opacity="0.25"/>'
        stroke, shine = "#203020", "0.55"
    else:
        defs = rgrad("l", "#5fa866", "#0c4a16")
        glow = ""
        stroke, shine = "#0a240e", "0.35"
    body = glow + (f'<circle cx="16" cy="16" r="13" fill="url(#l)" stroke="{stroke}" stroke-width="1.2"/>'
                   f'<ellipse cx="12" cy="11" rx="4.6" ry="3" fill="#fdfdfd" opacity="{shine}"/>')
    return icon(body, defs, size=16)


def icons():
    out = {}
    # Application and Close.
    out[179] = icon('<circle cx="16" cy="16" r="14" fill="url(#r)" stroke="#701010" stroke-width="1.2"/>'
                    '<path d="M11 10.5 A8 8 0 1 0 21 10.5" fill="none" stroke="#fdfdfd" stroke-width="3" '
                    'stroke-linecap="round"/>'
                    '<line x1="16" y1="6.5" x2="16" y2="16" stroke="#fdfdfd" stroke-width="3" stroke-linecap="round"/>',
                    rgrad("r", "#ff8a7a", "#c01818"))
    # Load page.
    out[138] = check("#8af08a", "#10901a", "#0a5010")   # Übernehmen, under the pointer
    out[137] = check("#c8d0c8", "#7a8a7a", "#4a504a")   # Übernehmen, at rest
    out[149] = icon('<circle cx="13" cy="13" r="8.5" fill="#d8ecff" stroke="#2a4a6a" stroke-width="3"/>'
                    '<ellipse cx="10.5" cy="10" rx="3" ry="2" fill="#fdfdfd" opacity="0.8"/>'
                    '<line x1="19.5" y1="19.5" x2="28" y2="28" stroke="#5a3a1a" stroke-width="5" '
                    'stroke-linecap="round"/>')
    out[154] = folder()
    out[266] = folder('<path d="M16 1 V11 H12 L18.5 19 L25 11 H21 V1 Z" fill="#30b040" stroke="#105010"/>')
    out[246] = icon('<rect x="3" y="3" width="26" height="26" rx="2" fill="url(#d)" stroke="#102a5a"/>'
                    '<rect x="8" y="3" width="16" height="10" fill="#e8eef8" stroke="#102a5a"/>'
                    '<rect x="19" y="5" width="3" height="6" fill="#102a5a"/>'
                    '<rect x="7" y="17" width="18" height="12" fill="#fdfdfd" stroke="#102a5a"/>'
                    '<line x1="10" y1="21" x2="22" y2="21" stroke="#8a8a8a"/>'
                    '<line x1="10" y1="25" x2="22" y2="25" stroke="#8a8a8a"/>', grad("d", "#5a8ae0", "#1f4fa0"))
    grid = "".join(f'<line x1="{5 + 4 * i}" y1="6" x2="{5 + 4 * i}" y2="28" stroke="#9ab0c8" stroke-width="0.7"/>'
                   for i in range(1, 6))
    grid += "".join(f'<line x1="5" y1="{6 + 4 * i}" x2="27" y2="{6 + 4 * i}" stroke="#9ab0c8" stroke-width="0.7"/>'
                    for i in range(1, 6))
    crosses = "".join(f'<path d="M{x - 1.5} {y - 1.5} L{x + 1.5} {y + 1.5} M{x + 1.5} {y - 1.5} L{x - 1.5} {y + 1.5}" '
                      'stroke="#d02020" stroke-width="1.3"/>'
                      for x, y in [(7, 8), (15, 12), (23, 8), (11, 20), (19, 24), (27 - 2, 16)])
    out[253] = icon('<rect x="4" y="5" width="24" height="24" fill="#fdfdfd" stroke="#3a5a7a"/>' + grid + crosses)
    out[256] = icon('<path d="M16 1 L20 11 L31 11 L22 18 L26 29 L16 22 L6 29 L10 18 L1 11 L12 11 Z" '
                    'fill="url(#t)" stroke="#8a5a00" stroke-width="1"/>' + text(16, 20.5, "10", 9, "#7a1010"),
                    grad("t", "#fff080", "#f0a000"))
    out[186] = arrow("right", "#9af09a", "#108a20")
    out[187] = arrow("left", "#9af09a", "#108a20")
    # Generieren page.
    out[160] = lamp(True)
    out[161] = lamp(False)
    out[247] = number_badge("176", "#168a2e")
    out[248] = number_badge("163", "#e02020")
    out[249] = outlined_number_badge("131", "#ffd800", "#202020")
    out[259] = arrow("down", "#a8ccff", "#1f5fc0", size=16)
    out[262] = arrow("up", "#a8ccff", "#1f5fc0", size=16)
    out[261] = icon('<path d="M6 15 A10 10 0 0 1 24 9" fill="none" stroke="#1f7fd0" stroke-width="3.2"/>'
                    '<path d="M27 4 L27 13 L18 12 Z" fill="#1f7fd0"/>'
                    '<path d="M26 17 A10 10 0 0 1 8 23" fill="none" stroke="#c85f00" stroke-width="3.2"/>'
                    '<path d="M5 28 L5 19 L14 20 Z" fill="#c85f00"/>')
    out[260] = icon('<circle cx="16" cy="6.5" r="4" fill="#e07018" stroke="#8a4a00"/>'
                    '<path d="M16 11 V20 M16 13 L9 17 M16 13 L23 9 M16 20 L11 29 M16 20 L22 28" '
                    'stroke="#c85a00" stroke-width="3.4" stroke-linecap="round" fill="none"/>')
    # Analysis and win pages.
    rows = "".join(f'<rect x="5" y="{8 + 5 * i}" width="22" height="4" fill="{c}"/>'
                   for i, c in enumerate(["#dde8f8", "#fdfdfd", "#dde8f8", "#fdfdfd"]))
    out[264] = icon('<rect x="3" y="3" width="26" height="26" fill="#fdfdfd" stroke="#2a4a7a"/>'
                    '<rect x="3" y="3" width="26" height="5" fill="#2a6ad0"/>' + rows +
                    '<line x1="13" y1="8" x2="13" y2="28" stroke="#7a8aa0" stroke-width="0.7"/>'
                    '<text x="22" y="27" font-family="' + FONT + '" font-size="9" font-weight="bold" '
                    'text-anchor="middle" fill="#108a20">€</text>')
    out[147] = icon('<rect x="3" y="4" width="26" height="22" rx="2" fill="#2a4a7a"/>'
                    '<rect x="5" y="6" width="22" height="17" fill="#e8f2ff"/>'
                    + "".join(f'<line x1="7" y1="{9 + 3 * i}" x2="{25 - 4 * (i % 2)}" y2="{9 + 3 * i}" '
                              'stroke="#2a6ad0" stroke-width="1.4"/>' for i in range(5))
                    + '<rect x="12" y="26" width="8" height="3" fill="#5a6a7a"/>')
    out[142] = icon('<circle cx="16" cy="16" r="14" fill="url(#p)" stroke="#0a5a1a"/>'
                    '<path d="M12 9 L24 16 L12 23 Z" fill="#fdfdfd"/>', rgrad("p", "#9af0a0", "#10902a"))
    out[191] = shield("3", "#fdfdfd")
    out[244] = shield("4", "#fdfdfd")
    out[245] = shield("5", "#fdfdfd")
    out[166] = icon('<path d="M16 2 C9 2 6 7 6 11 C6 16 11 18 11 23 H21 C21 18 26 16 26 11 C26 7 23 2 16 2 Z" '
                    'fill="url(#g)" stroke="#8a6a00"/>'
                    '<rect x="11" y="24" width="10" height="5" rx="1" fill="#9a9a9a" stroke="#5a5a5a"/>'
                    + text(16, 16, "Σ", 10, "#8a4a00"), rgrad("g", "#fffbd0", "#f8c800"))
    return out


# --------------------------------------------------------------- the clock

LCD_BG = "#b6c9a4"
LCD_OFF = "#a7bb95"
LCD_ON = "#1e2a1e"
SEGMENTS = {
    0: "abcdef", 1: "bc", 2: "abdeg", 3: "abcdg", 4: "bcfg",
    5: "acdfg", 6: "acdefg", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}


def hseg(xa, xb, yc, t):
    h = t / 2
    return f"{xa},{yc} {xa + h},{yc - h} {xb - h},{yc - h} {xb},{yc} {xb - h},{yc + h} {xa + h},{yc + h}"


def vseg(xc, ya, yb, t):
    h = t / 2
    return f"{xc},{ya} {xc + h},{ya + h} {xc + h},{yb - h} {xc},{yb} {xc - h},{yb - h} {xc - h},{ya + h}"


def seven_segment(x, y, big, lit):
    """Polygons of one digit cell; 'lit' is the set of segments drawn dark."""
    if big:
        t, L, R, T, M, B, g = 4, x + 5, x + 19, y + 4, y + 17, y + 30, 0.8
    else:
        t, L, R, T, M, B, g = 2, x + 2.5, x + 9.5, y + 2, y + 8.5, y + 15, 0.5
    shapes = {
        "a": hseg(L + g, R - g, T, t), "g": hseg(L + g, R - g, M, t), "d": hseg(L + g, R - g, B, t),
        "f": vseg(L, T + g, M - g, t), "b": vseg(R, T + g, M - g, t),
        "e": vseg(L, M + g, B - g, t), "c": vseg(R, M + g, B - g, t),
    }
    return "".join(f'<polygon points="{p}" fill="{LCD_ON if s in lit else LCD_OFF}"/>' for s, p in shapes.items())


def digit_strip(big):
    w, h = (24, 34) if big else (12, 17)
    body = f'<rect width="{10 * w}" height="{h}" fill="{LCD_BG}"/>'
    for d in range(10):
        body += seven_segment(d * w, 0, big, SEGMENTS[d])
    return svg(10 * w, h, f'<g shape-rendering="geometricPrecision">{body}</g>')


def clock_face():
    body = f'<rect width="151" height="72" fill="{LCD_BG}"/>'
    body += '<rect x="0.5" y="0.5" width="150" height="71" fill="none" stroke="#7d9270"/>'
    for x in (5, 19, 41, 55, 77, 91, 105, 119):
        body += seven_segment(x, 5, False, "")
    for x in (5, 32, 65, 92):
        body += seven_segment(x, 33, True, "")
    for x in (120, 134):
        body += seven_segment(x, 50, False, "")
    # Dashes of the date, colon of the time.
    body += f'<rect x="33" y="12.5" width="6" height="2" fill="{LCD_ON}"/>'
    body += f'<rect x="69" y="12.5" width="6" height="2" fill="{LCD_ON}"/>'
    body += f'<rect x="58.5" y="42" width="4" height="4" fill="{LCD_ON}"/>'
    body += f'<rect x="58.5" y="55" width="4" height="4" fill="{LCD_ON}"/>'
    body += f'<line x1="3" y1="27.5" x2="148" y2="27.5" stroke="#9fb38d" stroke-width="1"/>'
    return svg(151, 72, body)


# ------------------------------------------------------------------ banner

def banner():
    defs = grad("bg", "#0d3f86", "#1b8f9a", vertical=False) + rgrad("y", "#fff3a8", "#e0a800") + \
        rgrad("bl", "#a8d4ff", "#1f6fd0") + rgrad("rd", "#ffb0b0", "#d02828") + \
        rgrad("gr", "#b4f0b4", "#23a040") + rgrad("or", "#ffd0a0", "#e07000")
    body = '<rect width="585" height="100" fill="url(#bg)"/>'
    # A faint number grid in the background.
    for i in range(7):
        for j in range(3):
            body += (f'<rect x="{300 + 40 * i}" y="{8 + 30 * j}" width="30" height="22" rx="3" fill="#fdfdfd" '
                     'opacity="0.07"/>')
    body += text(24, 62, "KAVO", 54, "#fdfdfd", anchor="start",
                 extra=' letter-spacing="3" stroke="#0a2a5a" stroke-width="1"')
    body += text(27, 86, "Lotto 6 aus 49 · Systeme erzeugen, prüfen und auswerten", 13, "#dfeeff",
                 weight="normal", anchor="start")
    balls = [(7, "y"), (15, "bl"), (23, "rd"), (31, "gr"), (42, "or"), (49, "or")]
    for k, (n, g) in enumerate(balls):
        cx = 222 + 56 * k
        cy = 40 if k % 2 == 0 else 50
        body += (f'<circle cx="{cx}" cy="{cy + 3}" r="24" fill="#000000" opacity="0.18"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="24" fill="url(#{g})" stroke="#2a2a2a" stroke-width="1"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="15" fill="#fdfdfd" stroke="#8a8a8a" stroke-width="0.8"/>'
                 + text(cx, cy + 7, n, 19, "#202020"))
    return svg(585, 100, body, defs)


# ----------------------------------------------------------- program icon

APP_ICON = """<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <rect x="1" y="1" width="30" height="30" rx="6" fill="#1f5fa8" stroke="#0d3766" stroke-width="1.5"/>
  <circle cx="11" cy="11" r="5.5" fill="#ffd23f" stroke="#8a6d00"/>
  <circle cx="21" cy="11" r="5.5" fill="#ffffff" stroke="#5a5a5a"/>
  <circle cx="16" cy="21" r="5.5" fill="#e84545" stroke="#7a1b1b"/>
  <text x="11" y="13.5" font-family="DejaVu Sans" font-size="7" font-weight="bold" text-anchor="middle" fill="#333">6</text>
  <text x="21" y="13.5" font-family="DejaVu Sans" font-size="7" font-weight="bold" text-anchor="middle" fill="#333">4</text>
  <text x="16" y="23.5" font-family="DejaVu Sans" font-size="7" font-weight="bold" text-anchor="middle" fill="#fff">9</text>
</svg>
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    write(out, 128, APP_ICON)
    for n in range(1, 50):
        write(out, ball_id(n), ball(n, "#101010"))
        write(out, marked_id(n), ball(n, "#008a1c"))
    for num, content in icons().items():
        write(out, num, content)
    write(out, 168, banner())
    write(out, 250, clock_face())
    write(out, 251, digit_strip(True))
    write(out, 252, digit_strip(False))
    # The progress bar's fill: one pixel.
    write(out, 254, svg(1, 1, '<rect width="1" height="1" fill="#217cff"/>'))


if __name__ == "__main__":
    main()
