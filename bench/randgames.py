#!/usr/bin/env python3
"""randgames.py: writes small random games for bench/compare.sh.

    randgames.py SEED COUNT DIR

Writes COUNT case folders DIR/r00000, DIR/r00001, ... Each holds `in/` with
GAME.T and a few files that it may include, and `args` (the one argument,
game.t). The
games mix the texts the checker reacts to (verb headers, verb, doAction,
ioAction and action lines, calls of every form, pass, strings, comments,
backslashes, include directives) with the bytes that test the line reader and
the scanner's edges: CR, Ctrl-Z, NUL, tabs, bytes above 127, and lines of
about 198 bytes, the size of one line piece. Some games are then mutated byte
by byte. The same seed always gives the same folders.
"""
import os
import random
import sys

ACTIONS = ["Take", "Drop", "PutIn", "Look", "A", "Ab", "T1", "x_y", "", "Go On", "Take2"]
VERBS = ["takeVerb", "dropVerb", "Verb", "obj.putVerb", "lookVerb", "xVerb", "askverb"]
PREFIXES = ["do", "io", "verDo", "verIo"]
NOISE = [' ', ' ', '  ', '\t', '"', '"', '\\', '\\"', '/', '//', '/*', '*/', '*', ':', ';', '(', ')',
         ',', "'", '#', 'pass ', 'bypass ', 'undo', 'window', 'dobj', 'iobj', 'io', 'do', 'ver',
         'verD', 'D', 'o', '\r', '\x1a', '\x00', '\xe9', '%', '%d', '%s', '1', 'a1', 'actor', '=',
         'verb', 'action', 'doAction', 'ioAction', 'include', '<', '>', 'x', 'abc', 'Verb']
FILES = ["A.T", "b.t", "Sub.T", "GAME.T", "missing.t"]


def call(r):
    p = r.choice(PREFIXES)
    name = r.choice(ACTIONS + ["Nope", "TakeAll"])
    args = r.choice(["(actor)", "(actor, dobj)", "(actor, iobj, x)", "()", "(actor, 1)", "(1)",
                     " (actor)", ";", "", "(", ")(a)", "(a,b", "(a , b)", "(a,,b)"])
    lead = r.choice(["", "", "obj.", "pass ", "x.pass ", "bypass ", "passs", "\t", "if ("])
    return lead + p + name + args


def definition(r):
    k = r.randrange(9)
    if k == 0:
        return r.choice(["", "class ", " ", "\t"]) + r.choice(VERBS) + r.choice([":", " :", "  : ", "::"]) + " deepverb"
    if k == 1:
        words = " ".join("'" + r.choice(["take", "pick up", " x ", "drop", "l", "take", "look"] * 5 + [""]) + "'"
                         for _ in range(r.randrange(0, 4)))
        return r.choice(["", " ", "   ", "\t"]) + r.choice(["verb = ", "verb=", "verb =", "verbs = "]) + words
    if k == 2:
        q = r.choice(["'"] * 8 + [""])
        return r.choice(["", " "]) + r.choice(["doAction", "ioAction"]) + " = " + q + r.choice(ACTIONS) + q
    if k == 3:
        return r.choice(["", " "]) + "action(" + r.choice(["actor", "actor, x", "", "1", "a b"]) + r.choice([")", ""]) + " = { }"
    if k == 4 and r.random() < 0.3:
        return "#" + r.choice(["", " ", "  "]) + r.choice(["include", "INCLUDE", "Include", "define", "inc"]) + \
            r.choice([" ", "", "\t", " <", ' "', ' <"']) + r.choice(FILES + [""]) + r.choice([">", '"', " ", "", "\n"])
    return call(r)


def line(r):
    parts = []
    for _ in range(r.randrange(0, 8)):
        k = r.randrange(10)
        if k < 3:
            parts.append(r.choice(NOISE))
        elif k < 5:
            parts.append(call(r))
        elif k < 6:
            parts.append(definition(r))
        else:
            parts.append(r.choice(["x", "a b", "the", "location", "window", "' '", '"str"', "/* c */", " "]))
    s = "".join(parts)
    if r.random() < 0.05:
        # A line about one piece long, so that its end falls near the piece limit.
        target = r.choice([196, 197, 198, 199, 200, 396, 397, 398, 399])
        fill = r.choice(["x", " ", "do", "a", "\\", '"', "/", "*"])
        while len(s) < target:
            s += fill
        s = s[:target]
    return s


# Well-formed definitions, so that most calls of a game can match an action.
PREAMBLE = ["takeVerb: deepverb", " verb = 'take' 'pick up'", " doAction = 'Take'",
            "putVerb: deepverb", " verb = 'put'", " ioAction = 'PutIn'", " doAction = 'A'",
            "lookVerb: deepverb", "verb='look' 'l'", "doAction = 'T1'", "ioAction = 'Ab'",
            " action(actor) = { }"]


def game(r):
    lines = []
    if r.random() < 0.8:
        lines += r.sample(PREAMBLE, r.randrange(len(PREAMBLE) + 1))
    for _ in range(r.randrange(1, 40)):
        k = r.randrange(10)
        lines.append(definition(r) if k < 4 else line(r))
    end = r.choice(["\n", "\n", "\r\n", "\n\r", "\r"])
    text = end.join(lines)
    if r.random() < 0.7:
        text += end
    return text


def mutate(r, data):
    data = bytearray(data)
    for _ in range(r.randrange(1, 6)):
        k = r.randrange(4)
        at = r.randrange(len(data) + 1)
        if k == 0 and data:
            del data[min(at, len(data) - 1)]
        elif k == 1:
            data[at:at] = bytes([r.randrange(256)])
        elif k == 2:
            data[at:at] = r.choice([b"\r", b"\x1a", b"\x00", b"\n", b'"', b"\\", b"/*", b"*/", b"//"])
        else:
            data[at:at] = bytes(r.randrange(256) for _ in range(r.randrange(1, 20)))
    return bytes(data)


def main():
    seed, count, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    r = random.Random(seed)
    for i in range(count):
        d = os.path.join(out, "r%05d" % i)
        os.makedirs(os.path.join(d, "in"), exist_ok=True)
        names = ["GAME.T"] + [f.upper() for f in FILES[:3] if r.random() < 0.6]
        for name in names:
            data = game(r).encode("latin-1")
            if r.random() < 0.3:
                data = mutate(r, data)
            with open(os.path.join(d, "in", name), "wb") as f:
                f.write(data)
        with open(os.path.join(d, "args"), "w") as f:
            f.write("game.t\n")


if __name__ == "__main__":
    main()
