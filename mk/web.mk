# The game in the browser: `make web` builds $(WEB_BUILD)/ (index.html, index.js,
# index.wasm, the packs under assets/, their compressed copies, the manifest and the
# service worker) with Debian's Emscripten; `make web-test` plays it in headless
# Chromium as phones and a tablet and compares it with the native headless run.
WEB_BUILD ?= build-web
WEB_CACHE ?= $(if $(XDG_CACHE_HOME),$(XDG_CACHE_HOME),$(HOME)/.cache)/fizzlecrate-web
WEB_CMAKE_FLAGS ?=
# Debian's Emscripten runs its optimiser with the machine's node; Debian's node
# modules (acorn) must be found even when that node is not Debian's own.
web web-deps web-test: export NODE_PATH ?= /usr/share/nodejs
# Debian's Emscripten keeps its system libraries in a frozen cache of its own.
unexport EM_CACHE

.PHONY: web web-deps web-test web-cache-dir

web-deps:
	@scripts/install-deps base web
	@JOBS=$(JOBS) scripts/build-web-deps "$(WEB_CACHE)"

web: web-deps
	@emcmake cmake -S src/host/web -B $(WEB_BUILD) -DFIZZLE_WEB_PREFIX="$(WEB_CACHE)/prefix" \
	  -DFIZZLE_NATIVE_PLAYER="$(abspath $(BUILD))/fizzlecrate" $(WEB_CMAKE_FLAGS) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "web: serve $(WEB_BUILD)/ with its compressed copies: python3 web/serve.py $(WEB_BUILD)"

web-test: web build
	cd $(WEB_BUILD) && ctest -L web --output-on-failure

web-cache-dir:
	@echo "$(WEB_CACHE)"
