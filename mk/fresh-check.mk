# The README's commands on a fresh minimal Debian (a debootstrap chroot kept in
# ~/.cache/fizzlecrate-fresh), run as a new user would: needs root and debootstrap.
.PHONY: fresh-check

fresh-check:
	@scripts/install-deps fresh
	scripts/fresh-check
