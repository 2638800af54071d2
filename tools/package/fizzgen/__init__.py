"""Generator of the Fizzle Crate application package (art, fonts, texts, sounds)."""
