# The levels report: every level played by the automatic player on the noise ladder (noise 1, 3
# and 5 at 3 s a shot) and the pace ladder (1, 2, 3 and 5 s a shot at noise 1), headless, into
# levels/REPORT.md, levels/report.png and levels/report.tsv. LEVELS=3.8,3.9 or AREA=3 plays only
# those levels (their lines are replaced, the rest of the report kept); RUNS=N attempts per level
# and rung (default 5). The attempts run on a Dask cluster: by default a local one of
# LEVELS_JOBS workers (the machine's cores); LEVELS_SCHEDULER=tcp://host:8786 plays them on a
# running cluster instead, whose workers must see this tree at the same path.
.PHONY: levels-report levels-tune levels-deps

LEVELS ?=
AREA ?=
RUNS ?= 5
LEVELS_JOBS ?= $(shell nproc)
LEVELS_SCHEDULER ?=

levels-report: build levels-deps
	LEVELS_SCHEDULER='$(LEVELS_SCHEDULER)' $(PYTHON) tools/levels-report/levels_report.py \
		--fizzlecrate $(BUILD)/fizzlecrate --runs $(RUNS) --jobs $(LEVELS_JOBS) \
		$(if $(LEVELS),--levels '$(LEVELS)') $(if $(AREA),--area '$(AREA)')

# Sets the clock of every level in levels/*.txt by the clock rule of levels/README.md from the
# pace ladder's times in levels/report.tsv.
levels-tune:
	$(PYTHON) tools/levels-report/levels_report.py --tune

levels-deps:
	@scripts/install-deps levels

# The report's tests re-play it and play on a Dask cluster.
test: levels-deps
