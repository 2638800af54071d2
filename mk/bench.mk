.PHONY: bench

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done
