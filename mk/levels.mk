# The levels report: every level played by the automatic player at noise 1, 3
# and 5, headless and on every core, into levels/REPORT.md, levels/report.png
# and levels/report.tsv. LEVELS=3.8,3.9 or AREA=3 plays only those levels
# (their lines are replaced, the rest of the report kept); RUNS=N attempts per
# level and rung (default 5).
.PHONY: levels-report

LEVELS ?=
AREA ?=
RUNS ?= 5

levels-report: build
	$(PYTHON) tools/levels-report/levels_report.py --fizzlecrate $(BUILD)/fizzlecrate --runs $(RUNS) \
		--jobs $(shell nproc) $(if $(LEVELS),--levels '$(LEVELS)') $(if $(AREA),--area '$(AREA)')

# Sets the clock of every level in levels/*.txt by the tuning rule of
# levels/README.md from the careful player's times in levels/report.tsv.
.PHONY: levels-tune
levels-tune:
	$(PYTHON) tools/levels-report/levels_report.py --tune
