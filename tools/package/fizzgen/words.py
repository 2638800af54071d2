"""The generator's record of the words it draws into the art.

Every line of text painted into a picture passes through drawn(); the generator keeps
what each job drew in art-words.txt beside itself, and the package's check reads it
back per language. The art carries no words a player must read in a language: only
the names below, which stay the same in every language.
"""

# The game's title and the studio's and publisher's logos.
NAMES = {"FIZZLE", "CRATE", "NARWELL", "GAMES", "QUILLON", "INTERACTIVE"}

_drawn = []


def drawn(text):
    """Notes a line of text painted into the picture being made."""
    _drawn.append(text)


def take():
    """The lines noted since the last call, in drawing order; clears the list."""
    out = list(_drawn)
    _drawn.clear()
    return out
