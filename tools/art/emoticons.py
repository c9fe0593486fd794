"""The emoticons, by name. The first moment of each is its still picture."""

from drawing import *

TEARS = pair(flat(path("M10-3H19V26Q15 30 10 30Z", BLUE)), drifting(22, -3, 20, 18, DROP, 0.8))
WIZARD_HAT = path("M-22-19L-2-52Q8-54 13-46L6-45L22-19Z", PURPLE) + oval(0, -19, 31, 5.5, "#6C4BC4") + \
    at(-1, -32, flat(star(6)))
FLAG = tag("path", tag("animate", attributeName="d", dur="0.8s", calcMode="spline", repeatCount="indefinite",
                       values="M0 -62Q-8 -68 -16 -62T-32 -62V-42Q-24 -36 -16 -42T0 -42Z;"
                              "M0 -62Q-8 -56 -16 -62T-30 -62V-42Q-23 -48 -16 -42T0 -42Z;"
                              "M0 -62Q-8 -68 -16 -62T-32 -62V-42Q-24 -36 -16 -42T0 -42Z"), fill=WHITE, stroke_width=2)

EMOTICONS = {
    "Angry": pair(drifting(30, -8, 10, -26, PUFF, 0.8)) + at(0, 4, group(
        move("0 0;-2 0;2 0;0 0", 0.2), head(SCOWL, skin="rage"), at(22, -31, group(grow("1;1.35;1", 0.4), VEIN)))),

    "Applause": at(0, -9, group(bob(2, 0.4), head(GLAD_EYES, CHEEKS, at(0, -2, GRIN, scale=0.8)))) +
    pair(at(17, 30, group(move("0 0;-10 0;0 0", 0.4), turn("14;-6;14", 0.4), at(0, 0, mirrored(PALM), scale=1.2)))) +
    group(fade("1;0.2;1", 0.4), pair(line("M36 20L43 15M38 30H46M36 39L42 44", GOLD))),

    "Confused": at(-4, 7, group(sway(9, LOOP), head(
        wide_eye(-12, -4, 8.5, move("-2 -2;3 -2;-2 -2")), wide_eye(12, -3, 6, move("-1 -2;2 -2;-1 -2"), 2.5),
        line("M-21-17Q-14-23-6-18M6-12L19-15"), line("M-13 18Q-8 11-3 16T7 16T14 14")))) +
    at(33, -30, group(sway(14), at(0, 0, letter("?", BLUE), scale=1.7))) +
    at(-38, -32, group(sway(14, begin=0.6), letter("?"))),

    "Cry": group(bob(2.5, 0.4), head(TEARS, CALM_EYES, pair(line("M7-18L20-12")), at(0, 2, WAIL, scale=0.85))),

    "Great": at(-6, -3, group(sway(5), head(WINK, CHEEKS, GRIN))) +
    at(28, 24, group(grow("1.35;1.6;1.35", 0.6), sway(7, 0.6), THUMB)) + sparkle(37, -20, 10) + sparkle(-40, 32, begin=0.5),

    "Happy": at(0, 36, group(bob(9), grow("1.04 0.96;0.97 1.03;1.04 0.96", 0.6),
                             at(0, -33, group(sway(6), head(GLAD_EYES, CHEEKS, GRIN))))),

    "Loser": at(0, 9, group(sway(6), head(
        pair(flat(path("M7-2H17A5 5 0 0 1 7-2Z", INK)), line("M4-2H20")),
        hinged(4, 16, grow("1 1;1 0.5;1 1", 0.4), path("M-2 17V23A6 6 0 0 0 10 23V15Z", PINK, stroke_width=2)),
        line("M-12 15Q2 20 16 12"), at(0, -26, group(sway(9, 0.6), at(0, 0, FINGERS_L, scale=1.45)))))),

    "Magic": at(-8, 12, head(eyes(-2), CHEEKS, SMILE, WIZARD_HAT), scale=0.92) +
    at(30, 30, group(turn("8;-14;8", 0.8), limb("M0 0V-34", PURPLE, 2), at(0, -40, star(10, stroke_width=2)), FIST)) +
    sparkle(38, -34, 9) + sparkle(20, -38, 5, 0.4) + sparkle(-38, -26, 7, 0.9),

    "Relaxed": at(-2, 6, group(turn("-12;-6;-12"), grow("1;1.04;1"), pair(at(33, -14, FIST, turn=50)),
                               head(CALM_EYES, CHEEKS, pair(line("M7-16Q13-19 19-15", width=2)), SMILE))) +
    drifting(22, -22, 18, -22, letter("Z", BLUE), LOOP),

    "Rolling": group(move("-6 2;6 2;-6 2", 1.2), turn("-50;50;-50", 1.2), head(
        SHUT_EYES, GRIN, pair(at(27, 4, DROP, turn=-40, scale=1.2), drifting(30, 0, 9, 5, DROP, 0.6, 1)))),

    "Sendlove": at(-9, 6, group(sway(5), head(WINK, CHEEKS, hinged(
        3, 16, grow("1;1.3;1", 1.2), line("M1 9C11 8 11 15 4 16C11 17 11 24 1 23"))))) +
    drifting(12, 22, 24, -58, at(0, 0, HEART, scale=1.15), LOOP, 3),

    "Shock": pair(group(fade("1;0.2;1", 0.4), line("M31-33L38-41M39-21L46-25M19-40L22-47", GOLD))) + at(0, 4, group(
        move("0 0;1 0;-1 0;0 0", 0.2), grow("1 1.04;1.03 0.96;1 1.04", 1.2), head(
            pair(wide_eye(12, -7, 9.5, grow("1;0.55;1", 0.6), 2.8), line("M6-22Q12-26 18-21", width=2)),
            at(0, 17, group(grow("1 1;0.85 0.7;1 1", 1.2), oval(0, 0, 7, 10, MOUTH))),
            pair(at(28, 21, mirrored(PALM), turn=14))))),

    "Surrender": at(-11, 13, head(eyes(-3), pair(line("M6-17L19-11")), line("M-10 19Q0 10 10 19"),
                                  drifting(-25, -18, -2, 20, DROP, 1.2, 1)), scale=0.92) +
    at(33, 24, group(turn("4;-14;4", 1.2), limb("M0 8V-63", "#C98F4E", 1.5), FLAG, FIST)),

    "Think": at(-8, 8, group(sway(4, LOOP), head(
        *[wide_eye(x, -5, 7, move("2 -3;-2 -3;2 -3")) for x in (-11, 11)], line("M-19-16H-6M5-18Q12-25 19-18"),
        line("M-4 15L11 12"), at(-10, 28, group(sway(8, 0.6), FINGERS_L), scale=0.95))), scale=0.95) +
    disc(27, -15, 2.5, WHITE, stroke_width=1.5) + oval(30, -34, 17, 11.5, WHITE, stroke_width=2) +
    "".join(group(bob(3, 1.2, n * 0.25), flat(disc(22 + 8 * n, -33, 2.4, INK))) for n in range(3)),

    "Wacky": group(sway(16), head(
        at(-12, -7, disc(0, 0, 11, WHITE, stroke_width=2),
           group(turn("0;360", 0.8, mode="linear"), flat(disc(0, -5, 4, INK)))),
        at(13, -6, disc(0, 0, 7, WHITE, stroke_width=2),
           group(turn("360;0", 0.6, mode="linear"), flat(disc(0, 3, 2.8, INK)))),
        path("M-18 9Q0 14 18 7Q14 24 0 24Q-14 24-18 9Z", MOUTH),
        hinged(2, 17, sway(18, 0.4), path("M-5 17Q2 14 10 17V29A7.5 7.5 0 0 1-5 29Z", PINK, stroke_width=2),
               line("M2.5 19V28", RED, 1.6)))),
}
