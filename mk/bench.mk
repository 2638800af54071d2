.PHONY: bench

# Runs every benchmark program under $(BUILD)/bench (programs only, not CMake's
# folders), shows each one's output, then one table of every figure against its
# goal with the machine and the date; fails when a program fails or a figure
# misses its goal. The window's frame pacing is measured under Xvfb.
bench: build
	@scripts/install-deps window
	@status=0; logs=$$(mktemp -d); \
	for b in $(BUILD)/bench/*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  name=$$(basename "$$b"); echo "== $$name"; \
	  if "$$b" > "$$logs/$$name.log" 2>&1; then :; else echo "** $$name failed"; status=1; fi; \
	  grep -v '^D/' "$$logs/$$name.log"; \
	done; \
	echo; \
	echo "Machine: $$(nproc) cores, $$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1); $$(date -u +%Y-%m-%d)"; \
	echo; \
	echo "| figure | measured | goal | |"; \
	echo "|---|---|---|---|"; \
	cat "$$logs"/*.log | grep '^| ' | sort; \
	rm -rf "$$logs"; \
	exit $$status
