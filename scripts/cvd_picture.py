#!/usr/bin/env python3
"""Shows a screenshot as players with a colour-vision deficiency see it. Usage:
  cvd_picture.py IN.png OUT.png     OUT holds IN at half size (top left) beside the same picture
                                    under simulated protanopia (top right), deuteranopia (bottom
                                    left) and tritanopia (bottom right)
  cvd_picture.py --palette          prints how far apart the pickups' colours stay under each
                                    simulation (distance in linear RGB, 0 the same, 1.73 the
                                    most)
The simulations are Machado, Oliveira and Fernandes (2009) at severity 1.0, applied to linear
light (sRGB decoded first, encoded again after). Python and zlib only.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from png_check import read_png  # noqa: E402

MACHADO = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.313900)),
}

# The pickups' body colours as the game paints them (linear values).
PALETTE = {
    "coin": (1, 0.78, 0.1),
    "bolt": (0.3, 0.8, 1),
    "magnet": (0.9, 0.15, 0.2),
    "nitro": (0.2, 0.6, 1),
    "auto nitro": (0.9, 0.2, 1),
    "time gate": (0.2, 0.95, 0.45),
}

DECODE = [((c / 255) / 12.92 if c <= 10 else (((c / 255) + 0.055) / 1.055) ** 2.4)
          for c in range(256)]


def encode(v):
    v = min(1.0, max(0.0, v))
    v = v * 12.92 if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return int(round(v * 255))


def simulate(rgb, matrix):
    return tuple(sum(m * c for m, c in zip(row, rgb)) for row in matrix)


def half_size(img):
    width, height, channels, rows = img
    out = []
    for y in range(0, height - 1, 2):
        a, b = rows[y], rows[y + 1]
        line = []
        for x in range(0, width - 1, 2):
            p = []
            for k in range(3):
                i, j = x * channels + k, (x + 1) * channels + k
                p.append((DECODE[a[i]] + DECODE[a[j]] + DECODE[b[i]] + DECODE[b[j]]) / 4)
            line.append(tuple(p))
        out.append(line)
    return out


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for line in rows:
        raw.append(0)
        for p in line:
            raw.extend(p)
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def picture(src, dst):
    small = half_size(read_png(src))
    tiles = [[tuple(encode(c) for c in p) for p in line] for line in small]
    sims = []
    for name in ("protanopia", "deuteranopia", "tritanopia"):
        m = MACHADO[name]
        sims.append([[tuple(encode(c) for c in simulate(p, m)) for p in line] for line in small])
    top = [a + b for a, b in zip(tiles, sims[0])]
    bottom = [a + b for a, b in zip(sims[1], sims[2])]
    write_png(dst, top + bottom)


def palette():
    names = list(PALETTE)
    for sim in ("normal",) + tuple(MACHADO):
        colours = {n: (PALETTE[n] if sim == "normal" else simulate(PALETTE[n], MACHADO[sim]))
                   for n in names}
        pairs = []
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                d = sum((x - y) ** 2 for x, y in zip(colours[a], colours[b])) ** 0.5
                pairs.append((d, a, b))
        pairs.sort()
        print("%-13s closest: %s" % (sim, ", ".join("%s/%s %.2f" % (a, b, d)
                                                    for d, a, b in pairs[:3])))


if __name__ == "__main__":
    if sys.argv[1:] == ["--palette"]:
        palette()
    elif len(sys.argv) == 3:
        picture(sys.argv[1], sys.argv[2])
    else:
        print(__doc__)
        sys.exit(2)
