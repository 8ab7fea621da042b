#ifndef DECKDEALER_TESTS_DIALOGUE_H_
#define DECKDEALER_TESTS_DIALOGUE_H_

// What the game writes around its deck listing, as every test on this side
// expects it: the questions and lines of a run, in their order. A reworded
// text is changed here once for the unit tests, the interactive tests, the
// fuzzer and the benchmark's baseline. The transcripts' model keeps its own
// copy, as it is written from the game's rules and shares no text with the
// code or with these tests.
namespace dialogue {

constexpr char shuffleQuestion[] =
    "How many times should the deck be shuffled? (0 - 100) ";
constexpr char shuffling[] = "Shuffling now...\n";
constexpr char shuffleFinished[] = "Shuffling finished.\n";
constexpr char playersQuestion[] = "How many players? (2 - 4) ";
constexpr char cardsQuestion[] =
    "Deal how many cards to each player? (1 - 13) ";
constexpr char dealing[] = "\nDealing now...\n";
constexpr char dealFinished[] = "Dealing finished.\n";
constexpr char secondPlayersQuestion[] = "\n\nHow many players? (2 - 4): ";
constexpr char secondCardsQuestion[] =
    "How many cards per player? (2 - (52 / number of players)): ";

// Said where a test finds a line of cards other than the model's: the
// listing writes each card's text, of the deck that is the fill's order
// shuffled by exchanges whose positions the random sequence gives.
constexpr char whatMakesTheDeck[] =
    "The cards differ: the lines are written by the listing "
    "(deck/listing.cpp), of the deck that fill (deck/fill.cpp), the "
    "shuffle's exchanges (deck/shuffle.cpp) and the random sequence "
    "(platform/random.cpp) make; the model's decks stand in "
    "tests/transcripts/decks.txt, written by tests/transcripts/model.py.";

// Said where a test finds another text than these.
constexpr char whereTheTextsStand[] =
    "The tests' texts stand in tests/dialogue.h. Where the change is meant, "
    "follow \"Changing what the game writes\" in CONTRIBUTING.md.";

}  // namespace dialogue

#endif  // DECKDEALER_TESTS_DIALOGUE_H_
