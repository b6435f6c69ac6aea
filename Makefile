# The two commands for a fresh Debian 12 machine (as root):
#   make run   installs what is missing, builds and starts Lorvane
#   make test  installs what is missing, builds and runs every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize format-check bench fuzz screenshots install package clean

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
	@$(MAKE) --no-print-directory format-check
	@tests/e2e/run-with-cups.sh ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize

# Every C++ file of the tree follows .clang-format.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	@echo "format-check: every C++ file follows .clang-format"

# The rooms below the widgets once more under AddressSanitizer and UBSan.
test-sanitize: deps
	@cmake -S . -B $(BUILD_DIR)-sanitize -DCMAKE_BUILD_TYPE=Debug -DLORVANE_SANITIZE=ON -DLORVANE_PURE_ONLY=ON >/dev/null
	@cmake --build $(BUILD_DIR)-sanitize -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(BUILD_DIR)-sanitize --output-on-failure -j $(JOBS)

# Fuzzes every reader of outside text for FUZZ_SECONDS each (not part of make test).
FUZZ_SECONDS ?= 60
fuzz:
	@dpkg-query -W -f='$${Status}' clang libclang-rt-14-dev 2>/dev/null | grep -c 'install ok installed' | grep -q 2 || \
	  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq clang libclang-rt-14-dev
	@cmake -S fuzz -B $(BUILD_DIR)-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(BUILD_DIR)-fuzz -j $(JOBS)
	@for t in fuzz_records fuzz_scheme_files fuzz_holiday_line fuzz_range_text fuzz_ics_import fuzz_vcard_import; do \
	  mkdir -p $(BUILD_DIR)-fuzz/corpus/$$t && cp tests/data/* tests/data/import/* $(BUILD_DIR)-fuzz/corpus/$$t/ 2>/dev/null; \
	  echo "== $$t"; \
	  $(BUILD_DIR)-fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=1 \
	    -artifact_prefix=$(BUILD_DIR)-fuzz/$$t- $(BUILD_DIR)-fuzz/corpus/$$t > $(BUILD_DIR)-fuzz/$$t.log 2>&1; \
	  status=$$?; \
	  grep -E "stat::number_of_executed_units|ERROR|SUMMARY|Test unit written" $(BUILD_DIR)-fuzz/$$t.log; \
	  [ $$status = 0 ] || exit 1; \
	done

bench: build
	@bench/run.sh $(BUILD_DIR)

# Screenshots of every window in the three control fonts (virtual X screen);
# the Tahoma set goes to docs/screenshots.
screenshots: build
	@scripts/refresh-screenshots.sh $(BUILD_DIR)

install: build
	@cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package $(BUILD_DIR)/lorvane_<version>_<arch>.deb.
package: build
	@cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-fuzz
