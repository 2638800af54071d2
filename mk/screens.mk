# `make screens`: the whole-game runs (and the scene-switch runs, for the pause
# and the story repeats) photographed at three window sizes in the six
# languages, under $(SCREENS)/<size>/<language>/, and one contact sheet per
# size and language ($(SCREENS)/sheet-<size>-<language>.png). Every text on a
# photographed screen is measured against what surrounds it; a run fails naming
# any text under 3:1 (4.5:1 for small text) and where it is.
SCREENS ?= $(BUILD)/screens
SCREEN_SIZES ?= 640x960 480x800 768x1024
SCREEN_LANGUAGES ?= en it de fr es pt

.PHONY: screens screenshots

screens: build
	@rm -rf $(SCREENS)
	@mkdir -p $(SCREENS)
	@for size in $(SCREEN_SIZES); do for lang in $(SCREEN_LANGUAGES); do echo "$$size $$lang"; done; done | \
	  xargs -P $(JOBS) -L 1 sh -c 'FIZZLE_SCREENS_DIR=$(SCREENS)/$$0/$$1 FIZZLE_SCREENS_SIZE=$$0 FIZZLE_SCREENS_LANG=$$1 \
	    $(BUILD)/tests/game_tests --gtest_filter="*WholeGame*Absolute:SceneSwitches*" >$(SCREENS)/run-$$0-$$1.log 2>&1 \
	    && echo "screens: $$0 $$1" || { echo "screens: the run at $$0 in $$1 failed, see $(SCREENS)/run-$$0-$$1.log"; exit 255; }'
	@$(PYTHON) tools/screens/sheets.py $(SCREENS)

# The software centres' screenshots the AppStream metainfo names (desktop/screenshots/),
# from the English run at 640x960.
screenshots:
	@$(MAKE) --no-print-directory screens SCREEN_SIZES=640x960 SCREEN_LANGUAGES=en
	@$(PYTHON) tools/screens/screenshots.py $(SCREENS)
