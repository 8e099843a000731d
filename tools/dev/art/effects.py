"""Pure white lights and particles; the game tints them.

They are soft, so the game never rasterises one larger than the size it has here.
"""

from pen import *


def aura():
    """Light that spills from behind a card, which covers the middle 1 / 1.4 of it."""
    blur = '<filter id="soft" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="4"/></filter>'
    return f'{blur}<g filter="url(#soft)">{flat(WHITE, box(11, 16.8, 78, 106.4, 8.4), opacity=0.9)}</g>'


def pictures():
    beams = clip([rays(256, 256, 300, 14)], fade(circle(256, 256, 256), WHITE, (0, 1), (0.3, 0.8), (0.7, 0.3), (1, 0)))
    return {
        "fx/glow": Picture(halo(128, 128, 128, WHITE), 256, 256),
        "fx/aura": Picture(aura(), 100, 140),
        "fx/rays": Picture(beams, 512, 512),
        "fx/sparkle": halo(64, 64, 44, WHITE, 0.6) + flat(WHITE, twinkle(64, 64, 62)),
        "fx/ring": Picture(
            fade(circle(128, 128, 128), WHITE, (0.62, 0), (0.86, 0.35), (0.9, 1), (0.95, 1), (1, 0)), 256, 256
        ),
        "fx/confetti": Picture(flat(WHITE, box(3, 8, 26, 16, 4)), 32, 32),
    }
