#ifndef DECKDEALER_DECK_ANSWER_H_
#define DECKDEALER_DECK_ANSWER_H_

// Reads one integer answer from standard input into `target` with the
// standard formatted extraction. A read that finds no number (letters, the
// end of input, or a stream that has already failed) leaves `target` as it
// was; a number beyond the range of int stores the nearest int. Either way
// the stream is left failed, and every later read fails at once.
void readAnswer(int& target);

#endif  // DECKDEALER_DECK_ANSWER_H_
