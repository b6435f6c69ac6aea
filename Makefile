# The two commands for a fresh Debian 12 machine (as root):
#   make run   installs what is missing, builds and starts Lorvane
#   make test  installs what is missing, builds and runs every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench install clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display found: starting Lorvane on a virtual display (Xvfb :99)."; \
	  (Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &); sleep 1; \
	  DISPLAY=:99 $(BUILD_DIR)/bin/lorvane; \
	else $(BUILD_DIR)/bin/lorvane; fi

test: build
	@tests/e2e/run-with-cups.sh ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	@bench/run.sh $(BUILD_DIR)

install: build
	@cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD_DIR)
