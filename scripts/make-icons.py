#!/usr/bin/env python3
"""Draws the program's own icons (application icon, the setup wizard's logo
and the four logon pictures, the live view's state icons, its logo and busy
animations, the camera list's state legend, buttons and idle picture) and writes them into resources/. Run it again after changing a
design; the results are committed."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
SS = 4  # supersampling per axis


def render(size, shapes):
    """shapes: list of (inside(x, y) -> bool, (r, g, b, a)) in unit coordinates."""
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / size
                    y = (py + (sy + 0.5) / SS) / size
                    colour = (0, 0, 0, 0)
                    for inside, c in shapes:
                        if inside(x, y):
                            colour = c
                    a = colour[3] / 255.0
                    acc[0] += colour[0] * a
                    acc[1] += colour[1] * a
                    acc[2] += colour[2] * a
                    acc[3] += a
            n = SS * SS
            alpha = acc[3] / n
            if alpha > 0:
                row.append(tuple(int(round(acc[i] / acc[3])) for i in range(3)) + (int(round(alpha * 255)),))
            else:
                row.append((0, 0, 0, 0))
        pixels.append(row)
    return pixels


def rounded_square(margin, radius):
    def inside(x, y):
        lo, hi = margin, 1 - margin
        if x < lo or x > hi or y < lo or y > hi:
            return False
        cx = min(max(x, lo + radius), hi - radius)
        cy = min(max(y, lo + radius), hi - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def person(cx, head_r, body_w, colour):
    head = circle(cx, 0.36, head_r)
    def body(x, y):
        return y >= 0.56 and ((x - cx) / body_w) ** 2 + ((y - 0.92) / 0.36) ** 2 <= 1 and y <= 0.9
    return [(head, colour), (body, colour)]


def png_bytes(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico_bytes(pixels):
    """One 32-bit BMP image in an ICO container."""
    size = len(pixels)
    xor = b"".join(b"".join(struct.pack("BBBB", p[2], p[1], p[0], p[3]) for p in row) for row in reversed(pixels))
    mask_row = ((size + 31) // 32) * 4
    and_mask = b"\x00" * (mask_row * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = info + xor + and_mask
    dim = 0 if size >= 256 else size
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(image), 22) + image


def app_icon(size):
    navy = (22, 54, 92, 255)
    white = (245, 248, 252, 255)
    teal = (38, 166, 154, 255)
    dark = (10, 24, 40, 255)
    return render(size, [
        (rounded_square(0.04, 0.2), navy),
        (circle(0.5, 0.5, 0.32), white),
        (circle(0.5, 0.5, 0.24), dark),
        (ring(0.5, 0.5, 0.2, 0.14), teal),
        (circle(0.42, 0.42, 0.05), white),
        (circle(0.78, 0.2, 0.05), teal),
    ])


def wizard_logo(size):
    """The setup wizard's logo: the program's lens on a light tile, with a
    tick badge for a camera that is set up."""
    tile = (236, 240, 245, 255)
    navy = (22, 54, 92, 255)
    white = (245, 248, 252, 255)
    teal = (38, 166, 154, 255)
    dark = (10, 24, 40, 255)
    tick = polygon([(0.66, 0.80), (0.74, 0.72), (0.79, 0.77), (0.90, 0.64), (0.96, 0.70), (0.79, 0.89)])
    return render(size, [
        (rounded_square(0.02, 0.18), tile),
        (circle(0.44, 0.44, 0.34), navy),
        (circle(0.44, 0.44, 0.26), white),
        (circle(0.44, 0.44, 0.2), dark),
        (ring(0.44, 0.44, 0.16, 0.11), teal),
        (circle(0.37, 0.37, 0.04), white),
        (circle(0.79, 0.77, 0.2), white),
        (circle(0.79, 0.77, 0.17), teal),
        (tick, white),
    ])


def logon_icon(size, colour):
    background = (236, 240, 245, 255)
    return render(size, [(circle(0.5, 0.5, 0.48), background)] + person(0.5, 0.16, 0.3, colour))



# --- Preferences dialog: page list, warning and event images ---------------

def polygon(points):
    """Even-odd point-in-polygon test in unit coordinates."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def browser_icon(size):
    blue = (40, 110, 190, 255)
    light = (225, 238, 250, 255)
    return render(size, [
        (circle(0.5, 0.5, 0.46), blue),
        (ring(0.5, 0.5, 0.4, 0.33), light),
        (lambda x, y: abs(x - 0.5) <= 0.035 and (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.4 ** 2, light),
        (lambda x, y: abs(y - 0.5) <= 0.035 and (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.4 ** 2, light),
        (lambda x, y: 0.16 <= (((x - 0.5) / 0.2) ** 2 + ((y - 0.5) / 0.4) ** 2) <= 1.0
         and ((x - 0.5) / 0.2) ** 2 + ((y - 0.5) / 0.4) ** 2 >= 0.72, light),
    ])


def watchdog_icon(size):
    orange = (230, 130, 30, 255)
    white = (255, 255, 255, 255)
    shield = polygon([(0.5, 0.04), (0.9, 0.18), (0.84, 0.62), (0.5, 0.96), (0.16, 0.62), (0.1, 0.18)])
    return render(size, [
        (shield, orange),
        (ellipse(0.5, 0.46, 0.26, 0.15), white),
        (circle(0.5, 0.46, 0.1), (60, 40, 20, 255)),
    ])


def doorstation_icon(size):
    grey = (120, 128, 138, 255)
    panel = (210, 214, 220, 255)
    dark = (50, 56, 64, 255)
    shapes = [(rounded_square(0.14, 0.12), grey),
              (rect(0.26, 0.22, 0.74, 0.78), panel)]
    for gx in (0.38, 0.5, 0.62):
        for gy in (0.34, 0.46):
            shapes.append((circle(gx, gy, 0.045), dark))
    shapes.append((circle(0.5, 0.66, 0.08), dark))
    return render(size, shapes)


def warning_icon(size):
    yellow = (245, 190, 30, 255)
    black = (30, 30, 30, 255)
    return render(size, [
        (polygon([(0.5, 0.04), (0.97, 0.92), (0.03, 0.92)]), yellow),
        (polygon([(0.45, 0.32), (0.55, 0.32), (0.53, 0.66), (0.47, 0.66)]), black),
        (circle(0.5, 0.78, 0.055), black),
    ])


def flash_icon(size):
    red = (215, 40, 40, 255)
    return render(size, [
        (polygon([(0.58, 0.02), (0.2, 0.56), (0.46, 0.56), (0.36, 0.98), (0.82, 0.4), (0.54, 0.4), (0.7, 0.02)]), red),
    ])


def bell_icon(size):
    gold = (225, 170, 30, 255)
    dark = (150, 100, 10, 255)
    body = polygon([(0.5, 0.1), (0.66, 0.18), (0.72, 0.4), (0.76, 0.66), (0.9, 0.78),
                    (0.1, 0.78), (0.24, 0.66), (0.28, 0.4), (0.34, 0.18)])
    return render(size, [
        (circle(0.5, 0.1, 0.07), dark),
        (body, gold),
        (circle(0.5, 0.86, 0.09), dark),
    ])


def prefs_icons():
    folder = os.path.join(ROOT, "prefs")
    os.makedirs(folder, exist_ok=True)
    icons = {
        "tqhub_logo.png": app_icon(32),
        "browser_16.png": browser_icon(16),
        "watchdog_16.png": watchdog_icon(16),
        "watchdog_32.png": watchdog_icon(32),
        "signal_output_2s_off_16.png": doorstation_icon(16),
        "warning_16.png": warning_icon(16),
        "ico_eventFlash.png": flash_icon(16),
        "ico_eventBell.png": bell_icon(16),
    }
    for name, pixels in icons.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png_bytes(pixels))


# The colours of the live view's state icons: off, off by time table,
# waiting, on (or error).
STATE_COLOURS = {"Blue": (52, 101, 164, 255), "Green": (78, 154, 6, 255),
                 "Yellow": (237, 212, 0, 255), "Red": (204, 0, 0, 255)}


def live_icon(size, colour):
    """Recording state: a camera lens in the state's colour."""
    dark = (46, 52, 54, 255)
    return render(size, [
        (rounded_square(0.06, 0.18), dark),
        (circle(0.5, 0.5, 0.32), colour),
        (circle(0.5, 0.5, 0.14), dark),
    ])


def event_icon(size, colour):
    """Recording target: a storage card in the target's colour."""
    dark = (46, 52, 54, 255)
    return render(size, [
        (polygon([(0.2, 0.1), (0.62, 0.1), (0.8, 0.28), (0.8, 0.9), (0.2, 0.9)]), dark),
        (rect(0.28, 0.36, 0.72, 0.82), colour),
    ])


def bandwidth_icon(size, level):
    """Bandwidth class 0 to 3: one to four rising bars."""
    dark = (46, 52, 54, 255)
    lit = (52, 101, 164, 255)
    shapes = []
    for i in range(4):
        x0 = 0.1 + i * 0.21
        top = 0.75 - i * 0.2
        shapes.append((rect(x0, top, x0 + 0.16, 0.9), lit if i <= level else dark))
    return render(size, shapes)


def control_icon(size, mode):
    """Control mode 0 full, 1 image only, 2 viewer: a lock, open for full
    control, in green, yellow or red."""
    colours = [(78, 154, 6, 255), (237, 212, 0, 255), (204, 0, 0, 255)]
    dark = (46, 52, 54, 255)
    shackle = ring(0.66, 0.3, 0.22, 0.12) if mode == 0 else ring(0.5, 0.38, 0.24, 0.14)
    return render(size, [(shackle, dark), (rect(0.18, 0.45, 0.82, 0.9), colours[mode])])


def view_icons():
    folder = os.path.join(ROOT, "view")
    os.makedirs(folder, exist_ok=True)
    icons = {}
    for name, colour in STATE_COLOURS.items():
        icons["ico_live%s.png" % name] = live_icon(16, colour)
        icons["ico_event%s.png" % name] = event_icon(16, colour)
    for level in range(4):
        icons["ico_bandwidth%d.png" % level] = bandwidth_icon(16, level)
    for mode in range(3):
        icons["ico_control%d.png" % mode] = control_icon(16, mode)
    for name, pixels in icons.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png_bytes(pixels))
    return sorted(icons)


def preset_icon(size):
    """The mark of a memory button that holds a stored view: a small dot."""
    return render(size, [(circle(0.5, 0.5, 0.46), (255, 255, 255, 255)),
                         (circle(0.5, 0.5, 0.32), (52, 101, 164, 255))])


def gauge_icons(size):
    """The marks of the image-setting gauges: sharpness, brightness,
    contrast (also for the backlight) and saturation."""
    white = (255, 255, 255, 255)
    grey = (120, 120, 120, 255)
    return {
        "ico_gSharpness.png": render(size, [(polygon([(0.5, 0.08), (0.92, 0.5), (0.5, 0.92), (0.08, 0.5)]), white),
                                            (polygon([(0.5, 0.3), (0.7, 0.5), (0.5, 0.7), (0.3, 0.5)]), grey)]),
        "ico_gBrightness.png": render(size, [(ring(0.5, 0.5, 0.46, 0.36), white), (circle(0.5, 0.5, 0.24), white)]),
        "ico_gContrast.png": render(size, [(circle(0.5, 0.5, 0.44), white),
                                           (lambda x, y: circle(0.5, 0.5, 0.36)(x, y) and x > 0.5, grey)]),
        "ico_gSaturation.png": render(size, [(circle(0.32, 0.38, 0.22), (204, 0, 0, 255)),
                                             (circle(0.68, 0.38, 0.22), (78, 154, 6, 255)),
                                             (circle(0.5, 0.68, 0.22), (52, 101, 164, 255))]),
    }


def orvane_icons():
    folder = os.path.join(ROOT, "orvane")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "ico_preset.png"), "wb") as f:
        f.write(png_bytes(preset_icon(8)))
    for name, pixels in gauge_icons(24).items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png_bytes(pixels))


# --- On-screen correction controls (":/orvane/", resources/correction.qrc) ---

def _button(pressed, glyph):
    """A round on-screen button with a white glyph; pressed ones are lit."""
    face = (230, 150, 40, 235) if pressed else (60, 60, 60, 200)
    return [(circle(0.5, 0.5, 0.47), (255, 255, 255, 200)), (circle(0.5, 0.5, 0.42), face)] + \
        [(shape, (255, 255, 255, 255)) for shape in glyph]


def _arrow(direction, spread=0.0):
    """A triangle pointing up, down, left or right (spread: shifted apart)."""
    tri = {"up": [(0.5, 0.22), (0.75, 0.62), (0.25, 0.62)],
           "down": [(0.5, 0.78), (0.75, 0.38), (0.25, 0.38)],
           "left": [(0.22 - spread, 0.5), (0.62 - spread, 0.25), (0.62 - spread, 0.75)],
           "right": [(0.78 + spread, 0.5), (0.38 + spread, 0.25), (0.38 + spread, 0.75)]}[direction]
    return polygon(tri)


def _turn(clockwise):
    """An open ring with an arrow head: rotate left or right."""
    arc = ring(0.5, 0.5, 0.3, 0.2)
    def glyph(x, y):
        return arc(x, y) and not (y < 0.5 and abs(x - 0.5) < 0.12)
    head = polygon([(0.62, 0.14), (0.62, 0.42), (0.78, 0.28)]) if clockwise else \
        polygon([(0.38, 0.14), (0.38, 0.42), (0.22, 0.28)])
    return [glyph, head]


def _screens(which, lit):
    """Two image windows side by side; the chosen ones filled."""
    colour = (250, 220, 60, 255) if lit else (255, 255, 255, 255)
    shapes = [(rect(0.12, 0.3, 0.46, 0.7), (255, 255, 255, 255)), (rect(0.54, 0.3, 0.88, 0.7), (255, 255, 255, 255)),
              (rect(0.16, 0.34, 0.42, 0.66), (40, 40, 40, 255)), (rect(0.58, 0.34, 0.84, 0.66), (40, 40, 40, 255))]
    if which in ("left", "dual"):
        shapes.append((rect(0.16, 0.34, 0.42, 0.66), colour))
    if which in ("right", "dual"):
        shapes.append((rect(0.58, 0.34, 0.84, 0.66), colour))
    return [(rounded_square(0.02, 0.12), (0, 0, 0, 160))] + shapes


def correction_icons():
    folder = os.path.join(ROOT, "orvane")
    os.makedirs(folder, exist_ok=True)
    pictures = {}
    for number, pressed in (("01", False), ("02", True)):
        for direction in ("up", "down", "left", "right"):
            pictures["OSC_direction_%s_%s" % (direction, number)] = render(24, _button(pressed, [_arrow(direction)]))
        for direction in ("left", "right"):
            pictures["OSC_direction_%s_%s_dual" % (direction, number)] = render(
                24, _button(pressed, [_arrow(direction, 0.06), rect(0.47, 0.3, 0.53, 0.7)]))
        pictures["OSC_center_" + number] = render(24, _button(pressed, [circle(0.5, 0.5, 0.12)]))
        pictures["OSC_zoom_in_" + number] = render(24, _button(pressed, [rect(0.28, 0.45, 0.72, 0.55),
                                                                         rect(0.45, 0.28, 0.55, 0.72)]))
        pictures["OSC_zoom_out_" + number] = render(24, _button(pressed, [rect(0.28, 0.45, 0.72, 0.55)]))
        pictures["OSC_turn_left_" + number] = render(24, _button(pressed, _turn(False)))
        pictures["OSC_turn_right_" + number] = render(24, _button(pressed, _turn(True)))
    for which in ("left", "dual", "right"):
        pictures["OSC_screen_%s_01" % which] = render(28, _screens(which, False))
        pictures["OSC_screen_%s_03" % which] = render(28, _screens(which, True))
    needle = [(polygon([(0.5, 0.12), (0.6, 0.5), (0.4, 0.5)]), (200, 50, 50, 255)),
              (polygon([(0.5, 0.88), (0.6, 0.5), (0.4, 0.5)]), (255, 255, 255, 255))]
    pictures["ico_compass"] = render(40, [(ring(0.5, 0.5, 0.48, 0.4), (255, 255, 255, 230))] + needle)
    for side, pressed, suffix in (("left", False, ""), ("left", True, "_pr"), ("right", False, ""),
                                  ("right", True, "_pr")):
        turn = _turn(side == "right")
        pictures["ico_compass_%s%s" % (side, suffix)] = render(32, _button(pressed, turn))
        edge = [_arrow(side), rect(0.2, 0.2, 0.8, 0.26) if side == "left" else rect(0.2, 0.74, 0.8, 0.8)]
        pictures["ico_horizont_%s%s" % (side, suffix)] = render(32, _button(pressed, edge))
    for edge, pressed, suffix in (("top", False, ""), ("top", True, "_pr"), ("bottom", False, ""),
                                  ("bottom", True, "_pr")):
        trapezoid = polygon([(0.3, 0.3), (0.7, 0.3), (0.8, 0.7), (0.2, 0.7)]) if edge == "top" else \
            polygon([(0.2, 0.3), (0.8, 0.3), (0.7, 0.7), (0.3, 0.7)])
        pictures["ico_trapez_%s%s" % (edge, suffix)] = render(32, _button(pressed, [trapezoid]))
    for name, pixels in pictures.items():
        with open(os.path.join(folder, name + ".png"), "wb") as f:
            f.write(png_bytes(pixels))
    entries = "".join('    <file alias="%s.png">orvane/%s.png</file>\n' % (name, name) for name in sorted(pictures))
    with open(os.path.join(ROOT, "correction.qrc"), "w") as f:
        f.write('<RCC>\n  <qresource prefix="/orvane">\n%s  </qresource>\n</RCC>\n' % entries)


# --- Animations (GIF, played by QMovie) -----------------------------------

def gif_bytes(frames, delay_cs):
    """An endlessly looping GIF of same-sized frames of RGBA rows. A pixel
    is transparent below half coverage; colours share one palette of at
    most 127 entries (index 0 transparent)."""
    size = len(frames[0])
    step = 8
    while True:
        palette = [(0, 0, 0)]
        index = {}
        for frame in frames:
            for row in frame:
                for p in row:
                    if p[3] >= 128:
                        c = tuple(min(255, (v // step) * step + step // 2) for v in p[:3])
                        if c not in index:
                            index[c] = len(palette)
                            palette.append(c)
        if len(palette) <= 128:
            break
        step *= 2
    palette += [(0, 0, 0)] * (128 - len(palette))

    def pixel_index(p):
        if p[3] < 128:
            return 0
        return index[tuple(min(255, (v // step) * step + step // 2) for v in p[:3])]

    def lzw(indices):
        # Code size 8 throughout: a clear code before the table would grow.
        clear, end = 128, 129
        codes = []
        for i, v in enumerate(indices):
            if i % 100 == 0:
                codes.append(clear)
            codes.append(v)
        codes.append(end)
        out, acc, bits = bytearray(), 0, 0
        for code in codes:
            acc |= code << bits
            bits += 8
            while bits >= 8:
                out.append(acc & 0xFF)
                acc >>= 8
                bits -= 8
        blocks = bytearray()
        for i in range(0, len(out), 255):
            chunk = out[i:i + 255]
            blocks += bytes([len(chunk)]) + chunk
        return bytes([7]) + bytes(blocks) + b"\x00"

    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF6, 0, 0))
    for c in palette:
        data += bytes(c)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        data += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, delay_cs, 0, 0)
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        data += lzw([pixel_index(p) for row in frame for p in row])
    data += b"\x3B"
    return bytes(data)


def busy_frame(size, turn):
    """Eight dots on a circle, the brightest one at position turn."""
    shapes = []
    for i in range(8):
        angle = 2 * math.pi * i / 8
        age = (turn - i) % 8
        level = max(0.25, 1.0 - age * 0.12)
        colour = (int(52 * level + 200 * (1 - level) * 0.3), int(101 * level + 120 * (1 - level) * 0.3),
                  int(164 + (255 - 164) * (1 - level) * 0.2), 255)
        shapes.append((circle(0.5 + 0.34 * math.cos(angle), 0.5 + 0.34 * math.sin(angle), 0.1), colour))
    return render(size, shapes)


def busy_background_frame(size, phase):
    """A ring that slowly brightens and dims: the camera works in the
    background."""
    level = 0.5 + 0.5 * math.sin(2 * math.pi * phase / 8)
    colour = (int(90 + 60 * level), int(100 + 60 * level), int(110 + 60 * level), 255)
    return render(size, [(ring(0.5, 0.5, 0.4, 0.28), colour)])


def logo_icon(size):
    """The logo in the corner of the live view: the application icon."""
    return app_icon(size)


def live_view_pictures():
    folder = os.path.join(ROOT, "view")
    with open(os.path.join(folder, "logo.png"), "wb") as f:
        f.write(png_bytes(logo_icon(24)))
    with open(os.path.join(folder, "busy.gif"), "wb") as f:
        f.write(gif_bytes([busy_frame(24, turn) for turn in range(8)], 10))
    with open(os.path.join(folder, "busy_background.gif"), "wb") as f:
        f.write(gif_bytes([busy_background_frame(24, phase) for phase in range(8)], 15))


# --- The camera list of the setup wizard ---------------------------------

WHITE = (255, 255, 255, 255)


def bar(x0, y0, x1, y1):
    return rect(x0, y0, x1, y1)


def badge(colour, marks):
    """A camera state: a round badge in the state's colour with white marks."""
    return [(circle(0.5, 0.5, 0.46), colour)] + [(mark, WHITE) for mark in marks]


def state_icons(size):
    """One badge per node state of the legend."""
    question = [ring(0.5, 0.36, 0.17, 0.09), bar(0.45, 0.44, 0.55, 0.62),
                circle(0.5, 0.75, 0.06)]
    tick = polygon([(0.24, 0.52), (0.34, 0.42), (0.45, 0.55), (0.68, 0.28), (0.78, 0.38), (0.45, 0.74)])
    cross = polygon([(0.3, 0.24), (0.5, 0.44), (0.7, 0.24), (0.76, 0.3), (0.56, 0.5), (0.76, 0.7),
                     (0.7, 0.76), (0.5, 0.56), (0.3, 0.76), (0.24, 0.7), (0.44, 0.5), (0.24, 0.3)])
    key = [ring(0.36, 0.5, 0.14, 0.06), bar(0.48, 0.46, 0.8, 0.54), bar(0.68, 0.54, 0.74, 0.66)]
    eye_shut = [bar(0.2, 0.46, 0.8, 0.54), bar(0.3, 0.54, 0.36, 0.68), bar(0.47, 0.54, 0.53, 0.72),
                bar(0.64, 0.54, 0.7, 0.68)]
    network = [bar(0.2, 0.62, 0.8, 0.7), bar(0.46, 0.3, 0.54, 0.62), bar(0.22, 0.7, 0.3, 0.8),
               bar(0.46, 0.7, 0.54, 0.8), bar(0.7, 0.7, 0.78, 0.8), rect(0.36, 0.2, 0.64, 0.36)]
    bang = [bar(0.45, 0.2, 0.55, 0.6), circle(0.5, 0.74, 0.07)]
    found = [circle(0.5, 0.5, 0.12), ring(0.5, 0.5, 0.3, 0.22)]
    return {
        "stateUnknown.png": render(size, badge((136, 138, 133, 255), question)),
        "stateDetected.png": render(size, badge((52, 101, 164, 255), found)),
        "stateOK.png": render(size, badge((78, 154, 6, 255), [tick])),
        "stateLogin.png": render(size, badge((245, 121, 0, 255), key)),
        "statePrivacy.png": render(size, badge((117, 80, 123, 255), eye_shut)),
        "stateNetwork.png": render(size, badge((196, 160, 0, 255), network)),
        "stateError.png": render(size, badge((204, 0, 0, 255), [cross])),
    }


def list_button_icons(size):
    """The camera list's buttons: add, remove, edit, the filter and its reset."""
    blue = (52, 101, 164, 255)
    dark = (46, 52, 54, 255)
    grey = (136, 138, 133, 255)
    pencil = polygon([(0.2, 0.8), (0.24, 0.62), (0.66, 0.2), (0.8, 0.34), (0.38, 0.76)])
    tip = polygon([(0.2, 0.8), (0.24, 0.62), (0.38, 0.76)])
    funnel = polygon([(0.14, 0.2), (0.86, 0.2), (0.58, 0.52), (0.58, 0.84), (0.42, 0.74), (0.42, 0.52)])
    cross = polygon([(0.3, 0.24), (0.5, 0.44), (0.7, 0.24), (0.76, 0.3), (0.56, 0.5), (0.76, 0.7),
                     (0.7, 0.76), (0.5, 0.56), (0.3, 0.76), (0.24, 0.7), (0.44, 0.5), (0.24, 0.3)])
    return {
        "add.png": render(size, [(circle(0.5, 0.5, 0.44), (78, 154, 6, 255)), (bar(0.44, 0.22, 0.56, 0.78), WHITE),
                                 (bar(0.22, 0.44, 0.78, 0.56), WHITE)]),
        "minus.png": render(size, [(circle(0.5, 0.5, 0.44), (204, 0, 0, 255)), (bar(0.22, 0.44, 0.78, 0.56), WHITE)]),
        "edit.png": render(size, [(pencil, blue), (tip, dark)]),
        "filter.png": render(size, [(funnel, grey)]),
        "resetFilter.png": render(size, [(circle(0.5, 0.5, 0.44), grey), (cross, WHITE)]),
    }


def camera_list_pictures():
    states = os.path.join(ROOT, "states")
    os.makedirs(states, exist_ok=True)
    for name, pixels in state_icons(20).items():
        with open(os.path.join(states, name), "wb") as f:
            f.write(png_bytes(pixels))
    view = os.path.join(ROOT, "view")
    for name, pixels in list_button_icons(20).items():
        with open(os.path.join(view, name), "wb") as f:
            f.write(png_bytes(pixels))
    # The preview's idle picture: the maker's logo, the drawing of the live
    # view's corner logo.
    with open(os.path.join(view, "velmora_logo.png"), "wb") as f:
        f.write(png_bytes(logo_icon(128)))


def main():
    for size in (16, 32, 48, 64, 128, 256):
        with open(os.path.join(ROOT, "core", "icon%d.ico" % size), "wb") as f:
            f.write(ico_bytes(app_icon(size)))
    with open(os.path.join(ROOT, "core", "orvane.png"), "wb") as f:
        f.write(png_bytes(app_icon(128)))
    users = {"guest": (140, 150, 160, 255), "user": (38, 166, 154, 255),
             "owner": (230, 150, 40, 255), "admin": (200, 60, 60, 255)}
    for name, colour in users.items():
        with open(os.path.join(ROOT, "logon", "logon_%s.png" % name), "wb") as f:
            f.write(png_bytes(logon_icon(64, colour)))
    with open(os.path.join(ROOT, "core", "wizard_logo.png"), "wb") as f:
        f.write(png_bytes(wizard_logo(64)))
    prefs_icons()
    view_icons()
    orvane_icons()
    correction_icons()
    live_view_pictures()
    camera_list_pictures()


if __name__ == "__main__":
    main()
