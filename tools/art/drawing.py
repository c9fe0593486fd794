"""The shapes, movements and face parts that the emoticons and table animations are put together from.

Everything is drawn in a square from -50 to 50. Every period divides LOOP, so that a drawing loops without a jump.
"""

import math

LOOP = 2.4
INK, WHITE, RED, PINK, BLUE = "#3A2410", "#FFFDF6", "#E5484D", "#FF8FA3", "#62C4F5"
GOLD, GREEN, PURPLE, MOUTH = "#FFC93C", "#5CC56B", "#8E6BE0", "#7A1F24"


def tag(name, content="", **attributes):
    text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>\n{content}</{name}>\n" if content else f"<{name}{text}/>\n"


# Shapes. They are outlined in ink unless they are flat.

def path(d, fill="none", **more):
    return tag("path", d=d, fill=fill, **more)


def oval(x, y, rx, ry, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def disc(x, y, r, fill, **more):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **more)


def flat(*parts):
    return tag("g", "".join(parts), stroke="none")


def line(d, color=None, width=None):
    return path(d, stroke=color, stroke_width=width)


def limb(d, color, width=7):
    return line(d, width=width + 5) + line(d, color, width)


def at(x, y, *parts, scale=1, turn=0):
    transform = f"translate({x} {y})" + (f" rotate({turn})" if turn else "") + (f" scale({scale})" if scale != 1 else "")
    return tag("g", "".join(parts), transform=transform)


def mirrored(*parts):
    return tag("g", "".join(parts), transform="scale(-1 1)")


def pair(*parts):
    return "".join(parts) + mirrored(*parts)


# Movements. A group takes them before its parts; turning and scaling are about the group's origin.

def group(*parts):
    return tag("g", "".join(parts))


def _timing(period, begin, times, mode):
    return dict(dur=f"{period}s", begin=f"{begin}s" if begin else None, keyTimes=times, calcMode=mode,
                repeatCount="indefinite")


def _transform(kind):
    def movement(values, period=LOOP, begin=0, times=None, mode="spline"):
        return tag("animateTransform", attributeName="transform", type=kind, values=values, additive="sum",
                   **_timing(period, begin, times, mode))
    return movement


move, turn, grow = _transform("translate"), _transform("rotate"), _transform("scale")


def fade(values, period=LOOP, begin=0, times=None):
    return tag("animate", attributeName="opacity", values=values, **_timing(period, begin, times, "linear"))


def sway(angle, period=1.2, begin=0):
    return turn(f"{-angle};{angle};{-angle}", period, begin)


def bob(height, period=0.6, begin=0):
    return move(f"0 0;0 {-height};0 0", period, begin)


def hinged(x, y, movement, *parts):
    """Parts that turn or swell about a point, without being drawn around it."""
    return at(x, y, group(movement, at(-x, -y, *parts)))


def drifting(x, y, dx, dy, part, period=1.2, count=2):
    """Copies of a part that set out from a point, one after another, growing and then fading."""
    starts = [round(-period * (n + 0.45) / count, 3) for n in range(count)]
    return "".join(at(x, y, group(move(f"0 0;{dx} {dy}", period, start, mode="linear"),
                                  grow("0.4;1;1.1", period, start), fade("0;1;1;1;0", period, start), part))
                   for start in starts)


def blink(*parts):
    return group(grow("1 1;1 1;1 0.1;1 1;1 1", times="0;0.7;0.75;0.8;1"), *parts)


# Props

def star(r, fill=GOLD, points=5, inner=0.5, **more):
    corners = [(r * (inner if n % 2 else 1), math.pi * n / points) for n in range(2 * points)]
    return path("M" + "L".join(f"{d * math.sin(a):.1f} {-d * math.cos(a):.1f}" for d, a in corners) + "Z", fill, **more)


def sparkle(x, y, r=7, begin=0):
    return at(x, y, group(grow("1;0.15;1", 1.2, begin), flat(star(r, "#FFF1B8", 4, 0.32))))


HEART = path("M0 9C-15-1-8-13 0-5C8-13 15-1 0 9Z", RED, stroke_width=2)
DROP = path("M0-7Q5 0 5 3A5 5 0 0 1-5 3Q-5 0 0-7Z", BLUE, stroke_width=1.6)
PUFF = flat(path("M-6 5A5 5 0 1 1-4-4A5.5 5.5 0 0 1 6-2A4 4 0 0 1 5 5Z", "#E8EDF2"))
VEIN = line("M-7-2Q-2-2-2-7M2-7Q2-2 7-2M7 2Q2 2 2 7M-2 7Q-2 2-7 2", "#FF5D5D", 3)

LETTERS = {
    "O": "M0-6C6-6 6 6 0 6C-6 6-6-6 0-6Z", "H": "M-4-6V6M4-6V6M-4 0H4", "Y": "M-4-6L0 0L4-6M0 0V6",
    "E": "M4-6H-3V6H4M-3 0H3", "A": "M-4.5 6L0-6L4.5 6M-3 3H3", "L": "M-3-6V6H4", "Z": "M-4-5H4L-4 5H4",
    "S": "M4-5C-5-9-6-1 0 0C6 1 5 9-4 5", "R": "M-4 6V-6C6-7 6 1-3 1L4 6", "!": "M0-6V1M0 6V6.1",
    "?": "M-4-3C-4-9 5-8 4-3C3 0 0 0 0 2M0 7V7.1", "♪": "M1 4V-7L6-4M1 4A2.5 2 0 1 1 1 3.9", " ": "",
}


def letter(character, color=WHITE):
    return line(LETTERS[character], width=6.5) + line(LETTERS[character], color, 3)


def word(y, text, color):
    """Letters that jump one after another."""
    return "".join(at(12.5 * (n - (len(text) - 1) / 2), y, group(bob(3, 0.6, round(n * 0.07, 2)), letter(c, color)))
                   for n, c in enumerate(text) if c != " ")


def notes():
    return drifting(-36, -8, -5, -30, letter("♪", BLUE), LOOP) + drifting(36, -2, 5, -34, letter("♪", PINK), 1.2, 1)


def glove(d):
    return path(d, WHITE, stroke_width=2.2)


PALM = glove("M-6 10L-11 0C-13-4-9-6-6-1V-11C-6-14-2-14-2-11C-2-16 3-16 3-11C3-14 7-14 7-9V4Q7 10 4 11Z") + \
    line("M-2-11V-4M3-11V-4", width=1.4)
THUMB = glove("M-9-1L-4-6L-3-15C3-17 4-10 2-5H9C13-5 12 9 6 10H-9Z") + line("M5 0H10M5 5H9", width=1.4)
FINGERS_L = glove("M-8 8V-15C-8-19-2-19-2-15V-1H11C15-1 15 5 11 5H4Q4 11-2 11Q-8 11-8 8Z")
FIST = glove("M-7-3Q-7-7-3-7H4Q8-7 8-2Q8 7 0 7Q-7 7-7-3Z") + line("M-2-7V-3M3-7V-3", width=1.4)

# The face

SKINS = {"sun": ("#FFE680", "#F7B42C"), "rage": ("#FFA45C", "#E5402F")}


def head(*features, skin="sun"):
    return disc(0, 0, 33, f"url(#{skin})") + line("M-23-15Q-18-25-7-27", "#FFF6CF", 2.4) + "".join(features)


def eyes(y=-6, apart=11):
    return at(0, y, blink(flat(pair(oval(apart, 0, 3.6, 5.4, INK), disc(apart + 1, -2, 1.3, WHITE)))))


def wide_eye(x, y, r, movement="", pupil=3.2):
    return at(x, y, disc(0, 0, r, WHITE, stroke_width=2), group(movement, flat(disc(0, 0, pupil, INK))))


GLAD_EYES = pair(line("M6-5Q12-14 18-5"))
CALM_EYES = pair(line("M6-5Q12 1 18-5"))
SHUT_EYES = pair(line("M19-12L8-7L19-3"))
WINK = flat(oval(-11, -6, 3.6, 5.4, INK)) + line("M6-5Q12-11 18-5")
CHEEKS = flat(pair(oval(21, 6, 5.5, 3.6, "#FF7A59", fill_opacity=0.55)))
SMILE = line("M-12 11Q0 23 12 11")
GRIN = path("M-17 6H17Q15 25 0 25Q-15 25-17 6Z", MOUTH) + \
    flat(path("M-15 7.3H15L14 12H-14Z", WHITE), path("M-8 21Q0 14 8 21Q0 26-8 21Z", PINK))
WAIL = hinged(0, 12, grow("1 1;1.1 0.7;1 1", 0.4), path("M-11 23Q-11 6 0 6Q11 6 11 23Q0 19-11 23Z", MOUTH))
SHADES = pair(path("M3-13H25Q25 2 14 2Q4 2 3-13Z", "#1B1F2A"), line("M10-9L8-6", WHITE, 1.6)) + line("M-4-11H4")
SCOWL = eyes(-2) + pair(line("M4-7L21-15", width=4.2)) + path("M-14 22Q-14 10 0 10Q14 10 14 22Z", WHITE) + \
    line("M-13 16H13M-5 11V22M5 11V22", width=1.4)


def document(view_box, body, name=None):
    gradients = "".join(
        tag("radialGradient", tag("stop", offset=0, stop_color=light) + tag("stop", offset=1, stop_color=dark),
            id=skin, cx=0.4, cy=0.3, r=0.8) for skin, (light, dark) in SKINS.items() if f"#{skin}" in body)
    inked = tag("g", body, stroke=INK, stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round")
    return tag("svg", (tag("defs", gradients) if gradients else "") + inked, xmlns="http://www.w3.org/2000/svg",
               id=name, viewBox=view_box)
