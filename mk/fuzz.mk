# The libFuzzer targets of fuzz/, built with clang in a folder of their own.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: fuzz

fuzz:
	@scripts/install-deps base fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DFIZZLE_FUZZ=ON -DFIZZLE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$$//')
