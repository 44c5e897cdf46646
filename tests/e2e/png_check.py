"""Checks a screenshot: decodes an 8-bit RGB/RGBA PNG with zlib alone and answers questions
about its pixels. Usage:
  png_check.py FILE varied                      the picture is not blank or a single colour
  png_check.py FILE text X Y W H BX BY BW BH    region X,Y,W,H (fractions of the picture) holds
                                                drawn detail (text), region B is plain
  png_check.py FILE black                       every pixel is black
  png_check.py FILE sides                       strong red lies in the left half, strong blue
                                                in the right half (the marker cars of lanes 0
                                                and 3)
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("only 8-bit RGB or RGBA")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def region_stats(img, fx, fy, fw, fh):
    width, height, channels, rows = img
    x0, y0 = int(fx * width), int(fy * height)
    x1, y1 = max(x0 + 1, int((fx + fw) * width)), max(y0 + 1, int((fy + fh) * height))
    values, colours = [], set()
    for y in range(y0, min(y1, height)):
        row = rows[y]
        for x in range(x0, min(x1, width)):
            r, g, b = row[x * channels:x * channels + 3]
            values.append((r + g + b) / 3)
            colours.add((r, g, b))
    mean = sum(values) / len(values)
    variance = sum((v - mean) ** 2 for v in values) / len(values)
    return mean, variance, len(colours)


def main():
    path, mode = sys.argv[1], sys.argv[2]
    img = read_png(path)
    if mode == "varied":
        _, variance, colours = region_stats(img, 0, 0, 1, 1)
        print(f"{path}: {img[0]}x{img[1]}, {colours} colours, variance {variance:.1f}")
        if colours < 16 or variance < 20:
            print(f"{path}: the picture is blank or nearly a single colour")
            return 1
        return 0
    if mode == "text":
        box = [float(v) for v in sys.argv[3:11]]
        _, text_var, _ = region_stats(img, *box[:4])
        _, plain_var, _ = region_stats(img, *box[4:])
        print(f"{path}: text region variance {text_var:.1f}, plain region variance {plain_var:.1f}")
        if text_var < 400 or text_var < 8 * max(plain_var, 1):
            print(f"{path}: no text where the label should be")
            return 1
        return 0
    if mode == "black":
        mean, _, colours = region_stats(img, 0, 0, 1, 1)
        return 0 if colours == 1 and mean == 0 else 1
    if mode == "sides":
        width, height, channels, rows = img
        counts = {"red": [0, 0], "blue": [0, 0]}
        for row in rows:
            for x in range(width):
                r, g, b = row[x * channels:x * channels + 3]
                half = 0 if x < width // 2 else 1
                if r > 170 and g < 60 and b < 60:
                    counts["red"][half] += 1
                if b > 170 and r < 60 and g < 110:
                    counts["blue"][half] += 1
        print(f"{path}: red left/right {counts['red']}, blue left/right {counts['blue']}")
        red, blue = counts["red"], counts["blue"]
        if red[0] < 500 or red[0] < 4 * red[1] or blue[1] < 500 or blue[1] < 4 * blue[0]:
            print(f"{path}: lane 0 is not on the left of the screen")
            return 1
        return 0
    print("unknown mode " + mode)
    return 2


if __name__ == "__main__":
    sys.exit(main())
