#!/usr/bin/env python3
"""Writes the cat's face textures: assets/Textures/<skin>/<face>.png.

The cat wears its face as a texture on the skin's colour: two eyes and a
mouth drawn with flat shapes, one picture per face name and skin folder.
Only the standard library is used (the PNG is written by hand).
"""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 128, 96

# The skin folders and the fur colour each face is drawn on.
SKINS = {
    "Skin_1": (217, 217, 224),
    "Skin_2": (255, 179, 204),
    "Skin_3": (153, 191, 255),
}

INK = (30, 22, 22)
MOUTH = (150, 30, 40)
CHEEK = (255, 140, 160)
BROW = (60, 40, 35)


def png(pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Canvas:
    def __init__(self, fur):
        self.px = [[fur] * WIDTH for _ in range(HEIGHT)]

    def dot(self, x, y, c):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width, width, c)

    def arc(self, cx, cy, r, start, end, c, width=2):
        # Angles in degrees, 0 to the right, 90 down (image rows grow down).
        steps = 40
        pts = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            self.line(x0, y0, x1, y1, c, width)


EYES_Y, LEFT_X, RIGHT_X, MOUTH_Y = 38, 40, 88, 70


def open_eyes(cv, size=9):
    for x in (LEFT_X, RIGHT_X):
        cv.ellipse(x, EYES_Y, size, size + 2, INK)
        cv.ellipse(x + 3, EYES_Y - 4, 3, 3, (255, 255, 255))


def closed_eyes(cv):
    for x in (LEFT_X, RIGHT_X):
        cv.arc(x, EYES_Y + 4, 9, 200, 340, INK, 2)


def brows(cv, inner_down):
    # Inner ends down reads as cross; inner ends up as worried.
    d = 8 if inner_down else -8
    cv.line(LEFT_X - 12, EYES_Y - 18 - d / 2, LEFT_X + 10, EYES_Y - 18 + d / 2, BROW, 2)
    cv.line(RIGHT_X - 10, EYES_Y - 18 + d / 2, RIGHT_X + 12, EYES_Y - 18 - d / 2, BROW, 2)


NOSE = (240, 130, 150)


def nose(cv):
    for row in range(7):
        cv.line(64 - 7 + row, 52 + row, 64 + 7 - row, 52 + row, NOSE, 1)


def face(name, fur):
    cv = Canvas(fur)
    nose(cv)
    if name == "Common":
        open_eyes(cv)
        cv.arc(56, MOUTH_Y - 6, 8, 20, 160, INK, 2)
        cv.arc(72, MOUTH_Y - 6, 8, 20, 160, INK, 2)
    elif name == "Sad":
        open_eyes(cv, 8)
        brows(cv, inner_down=False)
        cv.arc(64, MOUTH_Y + 10, 14, 200, 340, INK, 2)
    elif name == "Angry":
        open_eyes(cv, 8)
        brows(cv, inner_down=True)
        cv.line(50, MOUTH_Y, 78, MOUTH_Y, INK, 2)
    elif name == "Angry_1":
        # A sly look: one eye half shut and a crooked grin.
        cv.ellipse(LEFT_X, EYES_Y, 9, 11, INK)
        cv.line(RIGHT_X - 10, EYES_Y, RIGHT_X + 10, EYES_Y, INK, 2)
        brows(cv, inner_down=True)
        cv.line(52, MOUTH_Y + 2, 78, MOUTH_Y - 6, INK, 2)
    elif name == "Angry_3":
        open_eyes(cv, 6)
        brows(cv, inner_down=True)
        cv.ellipse(64, MOUTH_Y + 2, 12, 7, MOUTH)
        for x in range(54, 76, 5):
            cv.line(x, MOUTH_Y - 3, x + 2, MOUTH_Y + 1, (255, 255, 255), 1)
    elif name == "CloseEyes_1":
        closed_eyes(cv)
        cv.ellipse(LEFT_X - 6, EYES_Y + 16, 8, 5, CHEEK)
        cv.ellipse(RIGHT_X + 6, EYES_Y + 16, 8, 5, CHEEK)
        cv.ellipse(64, MOUTH_Y, 12, 9, MOUTH)
        cv.ellipse(64, MOUTH_Y - 5, 13, 5, fur)
    elif name == "Scared":
        for x in (LEFT_X, RIGHT_X):
            cv.ellipse(x, EYES_Y, 12, 13, (255, 255, 255))
            cv.ellipse(x, EYES_Y, 4, 4, INK)
        brows(cv, inner_down=False)
        cv.ellipse(64, MOUTH_Y + 2, 8, 11, MOUTH)
    else:
        raise ValueError(name)
    return cv.px


FACES = ["Common", "Sad", "Angry", "Angry_1", "Angry_3", "CloseEyes_1", "Scared"]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "Textures")
    for skin, fur in SKINS.items():
        folder = os.path.join(root, skin)
        os.makedirs(folder, exist_ok=True)
        for name in FACES:
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(png(face(name, fur)))


if __name__ == "__main__":
    main()
