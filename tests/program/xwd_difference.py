"""Compares three window dumps (xwd, 24 or 32 bits a pixel): two of the same screen taken a moment
apart, and one after an action. Passes when the action changed the picture far more than the screen's
own animation did between the first two."""
import struct
import sys


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, expected 32")
    start = header_size + ncolors * 12
    rows = [data[start + y * bytes_per_line : start + y * bytes_per_line + width * 4] for y in range(height)]
    return width, height, b"".join(rows)


def difference(a, b):
    if a[0] != b[0] or a[1] != b[1]:
        sys.exit("window dumps of different sizes")
    # Every 7th byte keeps the sum quick while still covering the whole window.
    pa, pb = a[2], b[2]
    total = sum(abs(pa[i] - pb[i]) for i in range(0, len(pa), 7))
    return total / (len(pa) / 7)


first, second, after = (pixels(p) for p in sys.argv[1:4])
if first[0] != 1000 or first[1] != 900:
    sys.exit(f"window is {first[0]} x {first[1]}, expected 1000 x 900")
still = difference(first, second)
changed = difference(first, after)
print(f"menu against itself: {still:.2f}; menu against after the click: {changed:.2f}")
# Measured: about 5 between two menu dumps, 9 after a click that missed, 26 once the intro shows.
if changed < 15 or changed < 2.5 * still:
    sys.exit("the click did not change the screen: no game started")
