# The everyday commands. Each installs the packages that are missing, builds what it needs, and runs it.

PRESET ?= release
BUILD = build/$(PRESET)
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')
# The scripts, without the packages that the browser tests install.
SCRIPTS = $(shell find src tests tools bench -name node_modules -prune -o \( -name '*.js' -o -name '*.mjs' \) -print)
PYTHON = $(shell find src tests tools bench -name node_modules -prune -o -name '*.py' -print)

.PHONY: run web serve web-build web-test test bench balance screenshots monkey format check-format tidy clean game-packages server-packages all-packages

run: game-packages ## Play. Options go in ARGS: make run ARGS=--help
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target foil-and-fame
	$(BUILD)/bin/foil-and-fame $(ARGS)

web: web-build game-packages server-packages ## Play in a browser, on the backend in its own storage: http://localhost:8000, PORT= picks another
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target foil-server
	@tools/dev/addresses.sh $(or $(PORT),8000)
	$(BUILD)/bin/foil-server --store none --site build/web/site --port $(or $(PORT),8000)

serve: web-build game-packages server-packages ## Serve the page and the backend that its players share: http://localhost:8000, PORT= picks another
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target foil-server
	@mkdir -p build/serve
	@tools/dev/addresses.sh $(or $(PORT),8000)
	$(BUILD)/bin/foil-server --store sqlite:build/serve/backend.sqlite --site build/web/site --port $(or $(PORT),8000)

web-build: web-packages
	tools/build-steps/sqlite-source.sh build/sqlite
	cmake --preset web --log-level=WARNING
	cmake --build --preset web

# The playtest page that web-build made, played in headless Chromium, with a line for each test. Each file starts
# browsers and servers (foil-server, the desktop's playtest) of its own, on ports and folders of its own, so that as
# many files run at once as there are cores; BROWSER_JOBS= says how many. A file ends once its tests have, whatever
# they left open.
# nodejs from other sources than Debian brings its own npm, and conflicts with Debian's.
BROWSER_JOBS ?= $(shell nproc)
define BROWSER_TESTS
	@command -v npm >/dev/null || tools/dev/install-packages.sh npm
	cmake --preset release --log-level=WARNING
	cmake --build --preset release --target foil-server playtest
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	cd tests/web && node --test --test-concurrency=$(BROWSER_JOBS) --test-force-exit --test-reporter=spec
endef

web-test: web-build game-packages server-packages ## The page played in headless Chromium as a phone: touch, saves, installing, the tour
	$(BROWSER_TESTS)

# LeakSanitizer's own tracer now and then crashes as a test program exits, after every test in it passed ("Tracer
# caught signal 11"). Under the sanitizers a failed test runs once more; a test that fails twice still fails.
RETRY_sanitize = --repeat until-pass:2

test: all-packages web-build ## Run every test, the release build's also in the browser. PRESET=sanitize runs them under the sanitizers.
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $(shell nproc) $(RETRY_$(PRESET)) $(ARGS)
ifeq ($(PRESET),release)
	$(BROWSER_TESTS)
endif

bench: all-packages ## Measure speed and memory against the budgets, beside a throw-away PostgreSQL. ARGS picks groups: make bench ARGS=frame
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target ff_bench foil-server
	tools/dev/with-postgres.sh xvfb-run --auto-servernum --server-args="-screen 0 800x1100x24" $(BUILD)/bin/ff_bench $(ARGS)

balance: all-packages ## Let a bot play six games past the first reborn, and rewrite docs/balance.*. Options go in ARGS.
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target bot
	$(BUILD)/bin/bot --docs docs $(ARGS)

monkey: PRESET = sanitize
monkey: all-packages ## Try to break the game: 200,000 random actions and 200 kills. Options go in ARGS.
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target monkey
	printf '%s\n' new middle late | xargs -P 3 -I STAGE $(BUILD)/bin/monkey --from STAGE --actions 66667 --kills 67 $(ARGS)

screenshots: all-packages ## Take the README's pictures anew.
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET) --target tour
	$(BUILD)/bin/tour --leg showcase --out docs/screenshots

format: all-packages ## Format the C++ and the JavaScript (clang-format) and the Python (black).
	@clang-format -i $(SOURCES) $(SCRIPTS)
	@black --quiet $(PYTHON)

check-format: all-packages ## Fail on a file that `make format` would change, and show the change.
	@clang-format --dry-run --Werror $(SOURCES) $(SCRIPTS)
	@black --check --diff --quiet $(PYTHON)

# The build's commands are GCC's, warnings as errors in CI: clang only has to understand the code, not GCC's
# warning options or its precompiled headers.
TIDY_COMPILER_ARGS = -extra-arg=-Wno-error -extra-arg=-Wno-unknown-warning-option

tidy: all-packages ## Check every source file against .clang-tidy; the findings are in build/PRESET/tidy.log.
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build --preset $(PRESET)
	@run-clang-tidy-19 -p $(BUILD) -quiet -j $(shell nproc) $(TIDY_COMPILER_ARGS) '^$(CURDIR)/(src|tests|tools|bench)/' >$(BUILD)/tidy.log 2>&1 \
		|| { grep -E -A4 ': (warning|error):' $(BUILD)/tidy.log; echo 'clang-tidy found the above'; exit 1; }

clean:
	rm -rf build

game-packages:
	@tools/dev/install-packages.sh game

web-packages:
	@tools/dev/install-packages.sh web

server-packages:
	@tools/dev/install-packages.sh server

all-packages:
	@tools/dev/install-packages.sh game development server web
