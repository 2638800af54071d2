# The desktop product: install in the Debian layout, uninstall, the package as
# one zip archive, and the desktop checks that need the "desktop" package group.
PREFIX ?= /usr/local

.PHONY: install uninstall package-zip desktop-check

install: build
	desktop/install.sh $(BUILD) $(PREFIX) $(BUILD)/install_folders.txt

# Removes what the last `make install` from this build wrote, and the folders it made.
uninstall:
	desktop/uninstall.sh $(BUILD)/install_manifest.txt $(BUILD)/install_folders.txt

# build/fizzlecrate.zip: the package folder as the archive a phone reads it from.
package-zip: build
	$(PYTHON) desktop/package-zip.py package $(BUILD)/fizzlecrate.zip
	@echo "wrote $(BUILD)/fizzlecrate.zip"

# The .desktop file and the metainfo through their validators, then every desktop test.
desktop-check: build
	@scripts/install-deps desktop
	cd $(BUILD) && ctest -R '^Desktop' --output-on-failure -j $(JOBS)
