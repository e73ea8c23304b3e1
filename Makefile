# kelvaro: the two set-up commands are `make run` and `make test`.
# Both install what is missing, configure with CMake and Ninja, and build.

BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
JOBS       ?= $(shell nproc)
WERROR     ?= $(if $(CI),ON,OFF)
CMAKE_ARGS ?=

.PHONY: all deps configure build run catalogue test test-main test-asan test-tsan format-check bench shots clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DKELVARO_WERROR=$(WERROR) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/kelvaro

# The design kit's component catalogue.
catalogue: build
	@$(BUILD)/orvia-catalogue

# Every test: the full build (engine, kit, application) with the kit's and the
# application's tests, then the engine with its unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the walker, hashing,
# scan, compare and delete tests under ThreadSanitizer.
test: test-main test-asan test-tsan

# The C++ layout (.clang-format), the kit imports and the one-way order of
# every layer (scripts/layer-order --check), and qmllint over every QML
# module of the kit and the application fail the run on any difference or
# warning. The tests that draw on the run's own X server come and go; with
# -noreset that server is never regenerated between them.
test-main: build
	@bash scripts/check-format
	@python3 scripts/layer-order --check
	@cmake --build $(BUILD) --target all_qmllint
	@cd $(BUILD) && xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j $(JOBS)

# Line tables only (-g1): the reports keep their files and lines, and the
# build takes about a fifth less time than with full debug information.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DKELVARO_ENGINE_ONLY=ON -DKELVARO_WERROR=$(WERROR) \
	  -DKELVARO_SANITIZE=address,undefined -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -E '^c_interface\.'

# Only the test programs of the threaded areas are built for it.
TSAN_AREAS := options|walk|hash|scan|compare|delete
TSAN_TESTS := $(sort $(basename $(notdir $(foreach a,$(subst |, ,$(TSAN_AREAS)),$(wildcard engine/tests/$(a)_*test.cpp)))))

test-tsan: deps
	@cmake -S . -B $(TSAN_BUILD) -G Ninja -DKELVARO_ENGINE_ONLY=ON -DKELVARO_WERROR=$(WERROR) \
	  -DKELVARO_SANITIZE=thread -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS)
	@cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -R '^($(TSAN_AREAS))_'

# Every C and C++ file against .clang-format (`bash scripts/check-format --fix`
# rewrites what differs).
format-check: deps
	@bash scripts/check-format

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	@bash bench/run --build $(BUILD) $(BENCH_ARGS)
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bench/kelvaro_spacemap_bench
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bench/orvia_charts_bench
	@xvfb-run -a -s "-screen 0 1600x1200x24" $(BUILD)/bench/orvia_table_bench

shots: build
	@bash shots/run $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD)
