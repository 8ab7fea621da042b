#!/usr/bin/env python3
"""An independent model of deckdealer's whole standard output, for one pass count.

Every answer after the shuffle question changes nothing that is written, so
the transcript of a run depends on the shuffle's pass count alone. This model
is written from the game's rules, not from its code, and writes the expected
transcripts of the end-to-end suite, and the deck listed for each pass
count from 0 to 100:

    python3 tests/transcripts/model.py --all       # every passes_N.out
                                                   # there is, and decks.txt
    python3 tests/transcripts/model.py 4           # a new passes_4.out
"""
import argparse
from pathlib import Path

SUITS = [("clubs", "c"), ("spades", "s"), ("diamonds", "d"), ("hearts", "h")]
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]


def unseeded_draws():
    """The Microsoft C runtime's rand() from its start state of 1."""
    state = 1
    while True:
        state = (state * 214013 + 2531011) % 2**32
        yield (state >> 16) & 0x7FFF


def shuffled_deck(passes):
    deck = [rank + letter for _, letter in SUITS for rank in RANKS]
    draws = unseeded_draws()
    for _ in range(passes * 52):
        first = next(draws) % 52
        second = next(draws) % 52
        deck[first], deck[second] = deck[second], deck[first]
    return deck


def card_lines(passes):
    deck = shuffled_deck(passes)
    return ["".join(" " + card for card in deck[i:i + 13]) + "\n"
            for i in range(0, 52, 13)]


def transcript(passes):
    lines = card_lines(passes)
    return ("How many times should the deck be shuffled? (0 - 100) "
            "Shuffling now...\n"
            "Shuffling finished.\n"
            "\n" + "".join(lines) + "\n"
            "How many players? (2 - 4) "
            "Deal how many cards to each player? (1 - 13) "
            "\nDealing now...\n"
            "Dealing finished.\n"
            "\n\nHow many players? (2 - 4): "
            "How many cards per player? (2 - (52 / number of players)): ")


def decks():
    """The four card lines for each pass count from 0 to 100, each group
    headed by a line "passes N"."""
    return "".join(f"passes {passes}\n" + "".join(card_lines(passes))
                   for passes in range(101))


def pass_count(text):
    """A pass count for the command line: a whole number, 0 or more."""
    try:
        passes = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a whole number: {text!r}")
    if passes < 0:
        raise argparse.ArgumentTypeError(f"not 0 or more: {text}")
    return passes


def main():
    parser = argparse.ArgumentParser(
        description="Write the expected transcripts of deckdealer's end-to-end "
        "suite (passes_N.out) and, with --decks, decks.txt, beside this "
        "script.")
    parser.add_argument("passes", nargs="*", type=pass_count, metavar="N",
                        help="a pass count whose transcript to write")
    parser.add_argument("--decks", action="store_true",
                        help="write decks.txt: the deck listed for each "
                        "pass count from 0 to 100")
    parser.add_argument("--all", action="store_true",
                        help="write decks.txt and every passes_N.out that "
                        "is there again")
    arguments = parser.parse_args()
    if not (arguments.all or arguments.decks or arguments.passes):
        parser.error("give the pass counts to write, --decks or --all")
    here = Path(__file__).parent
    if arguments.all:
        arguments.decks = True
        arguments.passes += [int(path.stem[len("passes_"):])
                             for path in here.glob("passes_*.out")
                             if path.stem[len("passes_"):].isdigit()]
    if arguments.decks:
        (here / "decks.txt").write_bytes(decks().encode())
    for passes in arguments.passes:
        (here / f"passes_{passes}.out").write_bytes(transcript(passes).encode())


if __name__ == "__main__":
    main()
