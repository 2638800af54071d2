# The reliability campaigns (tools/reliability/campaigns.py): every fuzz target
# FUZZ_SECONDS each, KILLS kills during saves, SOAK_FRAMES frames of soak, the
# damaged package and the hostile files and folders, all under the sanitizers.
RELIABILITY_BUILD ?= build-sanitize
KILLS ?= 1000
SOAK_FRAMES ?= 100000
RELIABILITY_FLAGS ?=
# New fuzz inputs that reach new code join fuzz/corpus/; CI leaves the tree alone.
RELIABILITY_GROW ?= --grow-corpus
# Only the full campaign (the defaults, every package file) writes the
# committed RELIABILITY.md; a shorter one writes its figures into the build
# folder, unless RELIABILITY_REPORT names a file.
RELIABILITY_FULL = $(and $(filter 600,$(FUZZ_SECONDS)),$(filter 1000,$(KILLS)),$(filter 100000,$(SOAK_FRAMES)),$(if \
	$(filter --package-sample,$(RELIABILITY_FLAGS)),,full))
RELIABILITY_REPORT ?= $(if $(RELIABILITY_FULL),RELIABILITY.md,$(RELIABILITY_BUILD)/RELIABILITY-short.md)

.PHONY: reliability reliability-probe

reliability-probe: deps
	@cmake -S . -B $(RELIABILITY_BUILD) -DFIZZLE_WERROR=ON -DFIZZLE_SANITIZE=ON -DFIZZLE_BENCHMARKS=OFF \
		-DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(RELIABILITY_BUILD) -j $(JOBS) --target fizzle_probe

reliability: fuzz reliability-probe
	$(PYTHON) tools/reliability/campaigns.py --probe $(RELIABILITY_BUILD)/tools/reliability/fizzle_probe \
		--fuzz-build $(FUZZ_BUILD) --fuzz-seconds $(FUZZ_SECONDS) --kills $(KILLS) --soak-frames $(SOAK_FRAMES) \
		--jobs $(JOBS) --report $(RELIABILITY_REPORT) $(RELIABILITY_GROW) $(RELIABILITY_FLAGS)
	@echo "reliability: figures written to $(RELIABILITY_REPORT)"
