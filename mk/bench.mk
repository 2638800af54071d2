.PHONY: bench

# Runs every benchmark program under $(BUILD)/bench (programs only, not CMake's
# folders), shows each one's output, then one table of every figure against its
# goal with the machine, its load and the date; fails when a program fails or a
# figure misses its goal. Ratios are judged against references timed in the
# same run, whatever the load; a figure against an absolute goal (real time, a
# share of a core, milliseconds) carries the load average, and on a machine
# loaded beyond its cores is "not judged (load N)" (bench/support/Figures.h). The window's frame pacing
# is measured under Xvfb. Debian's Google Benchmark library is built without
# NDEBUG and warns so at every start; every figure here is timed by the
# programs' own clocks (manual time), so the warning is shown once, as a note.
bench: build
	@scripts/install-deps window
	@status=0; logs=$$(mktemp -d); \
	for b in $(BUILD)/bench/*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  name=$$(basename "$$b"); echo "== $$name"; \
	  if "$$b" > "$$logs/$$name.log" 2>&1; then :; else echo "** $$name failed"; status=1; fi; \
	  grep -v -e '^D/' -e 'Library was built as DEBUG' "$$logs/$$name.log"; \
	done; \
		echo; \
	if cat "$$logs"/*.log | grep -q 'Library was built as DEBUG'; then \
	  echo "Note: Debian's Google Benchmark library is a debug build; the figures are timed by the programs' own clocks."; fi; \
	echo "Machine: $$(nproc) cores, $$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1); load average $$(cut -d' ' -f1 /proc/loadavg); $$(date -u +%Y-%m-%d)"; \
	echo; \
	echo "| figure | measured | goal | |"; \
	echo "|---|---|---|---|"; \
	cat "$$logs"/*.log | grep '^| ' | sort; \
	rm -rf "$$logs"; \
	exit $$status
