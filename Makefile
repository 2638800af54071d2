# The two commands of the README: `make play` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS ?=

# cmake's own makes would print every folder they enter and leave.
MAKEFLAGS += --no-print-directory

# Debian's interpreter: it has python3-pil, which the package generator draws with.
PYTHON ?= /usr/bin/python3

.PHONY: all deps configure build play test package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/fizzlecrate $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: deps
	$(PYTHON) tools/package/generate.py

clean:
	rm -rf $(BUILD)

# Further targets (benchmarks, campaigns, reports, install, web), one file a concern.
include $(sort $(wildcard mk/*.mk))
