# The phone's processors: `make cross ARCH=arm64` (or armhf) cross-compiles the library, the
# tools and the tests with Debian's cross compilers and multiarch libraries and runs the whole
# suite under qemu-user. Box2D is built into a cache outside the tree (scripts/build-cross-deps).
ARCH ?= arm64
CROSS_BUILD ?= build-$(ARCH)
CROSS_CACHE ?= $(if $(XDG_CACHE_HOME),$(XDG_CACHE_HOME),$(HOME)/.cache)/fizzlecrate-cross/$(ARCH)
# Every test runs in an emulator: a few at a time keep the machine usable.
CROSS_TEST_JOBS ?= $(if $(filter 1 2 3 4 5 6,$(JOBS)),$(JOBS),6)
CROSS_CMAKE_FLAGS ?=
CROSS_TESTS ?=
CROSS_TARGETS ?=

.PHONY: cross cross-deps cross-build cross-cache-dir determinism-record

cross-deps:
	@case "$(ARCH)" in arm64|armhf) ;; *) echo "cross: ARCH must be arm64 or armhf" >&2; exit 2 ;; esac
	@scripts/install-deps base cross cross-$(ARCH)
	@JOBS=$(JOBS) scripts/build-cross-deps $(ARCH) "$(CROSS_CACHE)"

cross-build: cross-deps
	@cmake -S . -B $(CROSS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/$(ARCH).cmake \
	  -DFIZZLE_CROSS_PREFIX="$(CROSS_CACHE)/prefix" -DFIZZLE_BENCHMARKS=OFF $(CROSS_CMAKE_FLAGS) >/dev/null
	@cmake --build $(CROSS_BUILD) -j $(JOBS) $(if $(CROSS_TARGETS),--target $(CROSS_TARGETS))

# CROSS_TARGETS builds only those targets and CROSS_TESTS runs only the tests whose names match
# (ctest -R): CI's short form builds the player and replays the recorded sessions.
cross: cross-build
	cd $(CROSS_BUILD) && ctest --output-on-failure -j $(CROSS_TEST_JOBS) $(if $(CROSS_TESTS),-R '$(CROSS_TESTS)')

cross-cache-dir:
	@echo "$(CROSS_CACHE)"

# The expected state hashes of tests/determinism, recorded anew on this (x86-64) machine: after
# a change that rightly changes how a session plays (a level, the rules, the scenes' timing).
determinism-record: build
	cmake --build $(BUILD) --target determinism_record
