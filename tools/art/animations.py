"""The table animations, by name, and the loose parts that the program adds to some of them."""

from drawing import *

SHADOW = flat(oval(0, 45, 28, 4, "#000", fill_opacity=0.3))


def figure(face, left, right, movement, color=GOLD):
    """The emoticons' head on a small body. `left` and `right` are the arms, drawn from the shoulder outward."""
    legs = "".join(side(hinged(6, 24, turn("0;-24;0", 1.2, begin), limb("M6 24L8 39", color, 4),
                               oval(12, 42, 8, 4, RED, stroke_width=2)))
                   for side, begin in ((group, 0), (mirrored, 0.6)))
    return SHADOW + hinged(0, 42, movement, legs, oval(0, 18, 13, 13, "#3E8EDE"), at(0, -10, face, scale=0.7),
                           mirrored(at(12, 15, left)), at(12, 15, right))


def arm(movement, hand=FIST, color=GOLD):
    return group(movement, limb("M0 0Q14 2 18-9", color, 3.5), at(19, -14, hand, scale=0.8))


def dancer(color, tail, face, middle=""):
    """An animal that dances on its hind legs."""
    def both(x, y, angle, d, width):
        return "".join(side(hinged(x, y, turn(f"0;{angle};0", 1.2, begin), limb(d, color, width)))
                       for side, begin in ((group, 0), (mirrored, 0.6)))
    return SHADOW + notes() + hinged(
        0, 42, bob(4) + sway(7), tail, both(8, 28, -45, "M8 28L10 41H14", 8), both(12, 10, -55, "M12 10L29 13", 6.5),
        oval(0, 19, 17, 18, color), flat(oval(0, 21, 10, 11, WHITE, fill_opacity=0.4)), middle,
        at(0, -15, group(sway(8, begin=0.3), face)))


def alien():
    beam = group(fade("0.5;0.2;0.5", 0.8), flat(path("M-12 6H12L30 46H-30Z", "#C9FFB0")))
    chip = disc(0, 0, 7, RED, stroke_width=1.6) + disc(0, 0, 4.6, "none", stroke=WHITE, stroke_width=2,
                                                       stroke_dasharray="2.4 2.4", stroke_linecap="butt")
    pilot = pair(line("M5-31L10-39", GREEN, 2), disc(10, -40, 2.4, GREEN, stroke_width=1.2)) + \
        path("M0-4C-20-16-17-33 0-33C17-33 20-16 0-4Z", "#8BE06A", stroke_width=2) + \
        at(0, -20, blink(flat(pair(at(6.5, 0, oval(0, 0, 5, 3.2, INK), disc(1, -1, 1, WHITE), turn=-35))))) + \
        line("M-3-12Q0-10 3-12", width=1.4)
    lights = "".join(group(fade("1;0.2;1", 0.6, n * 0.12), flat(disc(14 * n - 28, 4 - (n - 2) ** 2 * 0.9, 2.8, GOLD)))
                     for n in range(5))
    return group(move("-5 2;5 0;-5 2"), beam, drifting(0, 44, 0, -34, chip, 1.2), group(
        sway(6, LOOP), pilot, path("M-24-6C-28-56 28-56 24-6Z", BLUE, fill_opacity=0.25, stroke="#CDEBFA", stroke_width=1.6),
        path("M-41 0Q-30-9 0-8Q30-9 41 0Q32 13 0 13Q-32 13-41 0Z", "#A9B8C9"), lights))


def bulldog():
    fur, muzzle = "#C99562", "#F6E7D0"
    jaw = group(move("0 0;0 7;0 0;0 7;0 0;0 0", 1.2, times="0;0.15;0.3;0.45;0.6;1"),
                path("M-15 10Q-16 24 0 24Q16 24 15 10Q0 16-15 10Z", muzzle),
                pair(path("M7 14L10 5L13 12Z", WHITE, stroke_width=1.6)))
    face = pair(path("M17-27Q36-37 39-14L27-14Z", "#7A4F2C")) + \
        path("M-30 2Q-33-30 0-30Q33-30 30 2Q30 20 0 20Q-30 20-30 2Z", fur) + \
        flat(path("M-4-28H4L8-4H-8Z", muzzle)) + oval(0, 14, 13, 9, MOUTH) + \
        pair(wide_eye(15, -11, 5.5, pupil=2.8), line("M7-13L22-20", width=4),
             path("M0-4Q20-8 26 10Q27 24 16 19Q13 7 0 7Z", muzzle)) + jaw + oval(0, -3, 7, 4.5, INK)
    collar = path("M-27 14Q0 34 27 14V23Q0 43-27 23Z", RED) + \
        "".join(disc(x, y, 2, WHITE, stroke_width=1) for x, y in ((-20, 23), (-8, 28), (8, 28), (20, 23)))
    return SHADOW + oval(0, 26, 27, 18, fur) + pair(oval(17, 41, 10, 5.5, muzzle), line("M14 42V46M20 42V46", width=1.4)) + \
        collar + at(0, -8, group(sway(5), face)) + \
        pair(group(fade("0;1;0;1;0;0", 1.2, times="0;0.15;0.3;0.45;0.6;1"), line("M37 2L45-2M38 10H47M37 18L45 22", WHITE)))


def cobra():
    scales, belly = "#59B04F", "#F3E3A1"
    tongue = at(0, -17, group(grow("1 1;1 0.1;1 1;1 0.1;1 0.1;1 1", 1.2), line("M0 0V9L-3 13M0 9L3 13", RED, 2)))
    hood = limb("M0 32Q-12 18 0 4", scales, 11) + path("M0-42C34-40 28-8 7 9H-7C-28-8-34-40 0-42Z", "#3F8F45") + \
        path("M-9-22H9L5 9H-5Z", belly, stroke_width=1.6) + line("M-7-10H7M-6-4H6M-5 2H5", width=1.2) + \
        path("M-15-32Q-14-44 0-44Q14-44 15-32Q12-16 0-15Q-12-16-15-32Z", scales) + \
        pair(oval(7, -32, 4.4, 4, GOLD, stroke_width=1.4), line("M7-34V-30M2-34L12-39", width=2),
             path("M3-22L5-15L7-23Z", WHITE, stroke_width=1)) + line("M-9-24Q0-19 9-24", width=1.8) + tongue
    return SHADOW + hinged(24, 38, sway(14, 0.4), limb("M24 38Q40 38 39 22", scales, 4)) + oval(0, 38, 29, 8, scales) + \
        hinged(0, 32, sway(11, LOOP), hood) + path("M-21 28Q0 34 21 28Q26 39 0 40Q-26 39-21 28Z", scales)


def hippo():
    hide = "#A79BD6"
    face = pair(disc(14, -19, 5, hide), flat(disc(14, -19, 2.2, PINK))) + oval(0, -6, 17, 15, hide) + \
        pair(wide_eye(6.5, -9, 4.2, pupil=2)) + pair(path("M5 16V22H10V16Z", WHITE, stroke_width=1.5)) + \
        oval(0, 7, 22, 12, "#BFB4E8") + flat(pair(oval(8, 2, 2, 2.8, INK))) + line("M-13 10Q0 18 13 10", width=2)
    tutu = hinged(0, 24, sway(6, 0.6), path("M-17 21Q0 27 17 21L30 28Q28 35 20 33Q16 39 9 35Q0 41-9 35"
                                            "Q-16 39-20 33Q-28 35-30 28Z", PINK, stroke_width=2))
    return dancer(hide, "", face, tutu)


def dog():
    fur, patch = "#F2D3A0", "#9A6234"
    face = oval(0, -3, 19, 18, fur) + flat(oval(8, -7, 7, 8, patch)) + at(0, -7, eyes(0), scale=0.68) + \
        hinged(0, 9, sway(12, 0.4), path("M-4 9V16A4 4 0 0 0 4 16V9Z", PINK, stroke_width=1.6)) + \
        path("M0 0C14-2 14 14 0 9C-14 14-14-2 0 0Z", WHITE, stroke_width=1.6) + oval(0, 2, 3.5, 2.2, INK) + \
        pair(hinged(14, -17, turn("0;-35;0", 0.6), path("M13-18Q29-20 28 3Q19 9 16-6Z", patch)))
    return dancer(fur, hinged(12, 30, sway(16, 0.3), limb("M12 30Q30 34 32 22", patch, 4)), face,
                  limb("M-11 5Q0 11 11 5", RED, 2) + disc(0, 12, 3, GOLD, stroke_width=1.4))


def eye():
    outline = "M-44 0Q0-46 44 0Q0 46-44 0Z"
    iris = disc(0, 0, 15, "#3E9BDE") + flat(disc(0, 0, 10.5, BLUE), group(grow("1;1;1.35;1"), disc(0, 0, 6.5, INK)),
                                           disc(-5, -6, 3.2, WHITE))
    lid = tag("path", tag("animate", attributeName="d", dur=f"{LOOP}s", keyTimes="0;0.82;0.89;0.96;1",
                          repeatCount="indefinite",
                          values=";".join(f"M-44 0Q0 -50 44 0Q0 {y} -44 0Z" for y in (-34, -34, 46, -34, -34))), fill=GOLD)
    return at(0, 8, pair(limb("M9-25L11-32M22-20L27-27M33-12L40-18", GOLD, 1)), path(outline, WHITE),
              group(move("0 2;-16 1;-16 1;16 1;16 1;0 2;0 2"), iris), lid,
              group(bob(4, 1.2), limb("M-30-36Q0-52 30-38", "#C98F4E", 3)))


def moon():
    crescent = path("M8-37A38 38 0 1 0 37 16Q18 26 5 16Q0 11-1 5L5 1L-3-6Q-5-24 8-37Z", "url(#sun)") + \
        line("M-21-8Q-15-2-9-8M-14 13Q-7 20 1 16") + \
        flat(oval(-20, 5, 5, 3.4, "#FF7A59", fill_opacity=0.55), disc(-6, 28, 3, "#E5A224"), disc(-28, -6, 2, "#E5A224"))
    cap = path("M-24-26Q-18-48 8-45Q22-43 27-32Q14-38 8-33Z", "#3E8EDE") + limb("M-25-25Q-10-35 7-33", WHITE, 3) + \
        disc(28, -30, 4.5, WHITE, stroke_width=2)
    return at(0, 4, group(sway(8, LOOP), crescent, cap)) + drifting(14, 6, 26, -22, letter("Z"), LOOP) + \
        sparkle(-41, -34) + sparkle(42, 36, 6, 0.5) + sparkle(-40, 38, 5, 0.8)


def pig():
    skin, snout = "#FFB3C1", "#FF8FA3"
    face = pair(hinged(14, -18, sway(9, 0.6), path("M8-21L26-31Q30-19 22-9Z", snout))) + oval(0, 0, 26, 23, skin) + \
        at(0, -7, eyes(0), scale=0.9) + line("M-8 15Q0 21 8 15", width=2) + \
        at(0, 5, group(grow("1;1.18;1;1.18;1;1;1", 1.2), oval(0, 0, 10, 7, snout), flat(pair(oval(3.8, 0, 1.7, 2.8, INK)))))
    return SHADOW + hinged(0, 44, bob(9) + grow("1.05 0.94;0.98 1.02;1.05 0.94", 0.6),
                           hinged(32, 10, sway(15, 0.4), limb("M32 10C48 10 44-4 39 1Q37 7 46 5", skin, 1.5)),
                           limb("M-12 30V41M2 32V42M16 32V42M27 26V39", snout, 5), oval(7, 15, 29, 23, skin),
                           at(-12, -2, group(sway(6), face)))


def crying():
    puddle = at(0, 42, group(grow("0.85;1.1;0.85"), oval(0, 0, 40, 5, BLUE, stroke_width=1.6)))
    fountains = pair(*[at(14, -14, group(move("0 0;10 -12;20 -8;27 16;29 52", 1.2, n * 0.2, mode="linear"),
                                         at(0, 0, DROP, scale=0.7))) for n in range(6)])
    rub = arm(turn("-40;-56;-40", 0.4))
    return puddle + figure(head(SHUT_EYES, pair(line("M7-21L20-17")), WAIL), rub, rub, bob(2, 0.4)) + fountains


def smoking():
    hat = path("M-21-20L-17-42Q0-34 17-42L21-20Z", "#4B5563") + path("M-21-20L-20-27H20L21-20Z", RED, stroke_width=2) + \
        path("M-38-19Q0-27 38-19Q0-9-38-19Z", "#4B5563")
    cigar = hinged(6, 17, sway(5), limb("M8 17L34 12", "#8A5A32", 5), line("M17 15.3H18", GOLD, 5),
                   group(fade("1;0.4;1", 1.2), flat(disc(35, 12, 3.2, "#FF6A2B"))))
    ring = oval(0, 0, 7, 4, "none", stroke="#E8EDF2", stroke_width=2.6)
    return at(-8, 10, group(sway(3, LOOP), head(at(0, 4, SHADES), line("M-10 17Q0 22 10 16"), hat, cigar))) + \
        drifting(31, 14, 8, -56, ring, LOOP, 4)


def stamping():
    shake = arm(turn("-15;15;-15", 0.3), color="#F0703F")
    flames = at(0, -22, group(grow("1 1;0.92 1.15;1 1", 0.3), flat(
        path("M-21 0Q-27-12-17-20L-13-12Q-12-22 0-23Q1-14 8-13L14-22Q27-12 21 0Z", "#FF8A2B"),
        path("M-12 0L-9-14L-4-10L0-18L6-10L11-14L12 0Z", GOLD))))
    return flames + figure(head(SCOWL, skin="rage"), shake, shake, bob(3, 0.3), "#F0703F") + \
        pair(drifting(24, -14, 18, -14, PUFF, 0.6), drifting(18, 42, 20, -4, PUFF, 0.6, 1))


DISCO_BALL = line("M0-49V-44", WHITE, 1.4) + disc(0, -40, 6.5, "#CFD8E3", stroke_width=1.4) + \
    line("M-6-42H6M-6-38H6M-2-46V-34M2-46V-34", "#7C8CA0", 0.8)
RAYS = at(0, 6, group(turn("0;60", mode="linear"), flat(*[
    at(0, 0, path("M0 0L-8-42H8Z", "#FFF1B8", fill_opacity=0.28), turn=60 * n) for n in range(6)])))

ANIMATIONS = {
    "Alien": alien(),
    "Angry": stamping(),
    "Buldog": bulldog(),
    "Cobra": cobra(),
    "Crying": crying(),
    "Dance": DISCO_BALL + sparkle(-14, -42, 5) + sparkle(14, -40, 5, 0.6) + notes() + figure(
        head(GLAD_EYES, CHEEKS, GRIN), arm(turn("70;-10;70", 1.2), PALM), arm(turn("-10;70;-10", 1.2), PALM), sway(9) + bob(2)),
    "DancingHippo": hippo(),
    "DogDance": dog(),
    "Eye": eye(),
    "Loser": word(-39, "LOSER", RED) + at(0, 5, figure(
        head(SHUT_EYES, GRIN, at(0, -21, FINGERS_L, scale=1.1)), arm(turn("60;75;60", 0.4)),
        arm(turn("10;30;10", 0.4), at(0, 0, THUMB, turn=180)), sway(7)), scale=0.88),
    "Moon": moon(),
    "OhYeah": RAYS + word(-39, "OH YEAH", GOLD) + at(0, 5, figure(
        head(SHADES, GRIN), *[arm(turn("25;-12;25", 0.6), THUMB)] * 2, bob(5)), scale=0.88),
    "Pig": pig(),
    "Smoking": smoking(),
    "Star": at(0, 3, group(sway(10), grow("1;1.08;1", 0.6), star(40, "url(#sun)", inner=0.58),
                           at(0, 0, eyes(), CHEEKS, GRIN, scale=0.62))),

    # In no list. The program adds the eyes, the drop and the smoke.
    "Dancer": at(0, -15, figure(head(CHEEKS, SMILE), arm(turn("70;-10;70", 1.2)), arm(turn("-10;70;-10", 1.2)), bob(1))),
    "Beer": limb("M18-14C42-16 42 22 18 20", "#DDE7EE", 4) + path("M-24-26H20V34Q-2 40-24 34Z", "#F5AE2B") +
    drifting(-12, 28, 0, -44, flat(disc(0, 0, 2.5, WHITE)), LOOP, 3) +
    path("M-25-20C-36-32-20-42-12-36C-6-46 8-44 10-36C24-42 30-24 20-20Z", WHITE),
    "Cigarx": limb("M-36-6L42-44", "#8A5A32", 7) + line("M-20-14L-18-15", GOLD, 7) +
    group(fade("1;0.4;1", 1.2), flat(disc(43, -44, 4, "#FF6A2B"))),
}

PARTS = {
    "star": ("-12 -12 24 24", group(grow("0.2;1;0.2", 1.6), turn("0;90", 1.6), flat(star(11, "#FFF1B8", 4, 0.32)))),
    "drop": ("-8 -9 16 18", flat(path("M0-7Q5 0 5 3A5 5 0 0 1-5 3Q-5 0 0-7Z", "#F5AE2B"))),
    "eyes": ("-16 -7 32 14", group(grow("1 1;1 0.1;1 1", 0.24), flat(pair(oval(10.8, 0, 3.5, 5.3, INK))))),
    "smokeCloud": ("-36 -36 72 72", group(turn("0;360", 1.2, mode="linear"), fade("0.4;0.4", 1.2), at(0, 0, PUFF, scale=3))),
}
