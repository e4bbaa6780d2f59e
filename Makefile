# One-command entry points. Every target installs what is missing through scripts/bootstrap.sh first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja
GL_TESTS   := Gl*:Window*
# Whole races of every level: minutes under the sanitizers, so they run in the optimised build only.
SLOW_TESTS := EveryLevel*

.PHONY: run test asan-test bench window-bench bootstrap build clean

bootstrap:
	@./scripts/bootstrap.sh

$(BUILD)/build.ninja: | bootstrap
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

build: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/hoverline $(ARGS)

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

asan-test: bootstrap
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DHOVERLINE_SANITIZE=ON -DHOVERLINE_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target hl_tests
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(ASAN_BUILD)/hl_tests --gtest_brief=1 --gtest_filter='-$(GL_TESTS):$(SLOW_TESTS)'
	@# Mesa's GL driver leaks a few bytes from modules it has already unloaded; its tests run without the
	@# leak check, everything else in them still checked.
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(ASAN_BUILD)/hl_tests --gtest_brief=1 --gtest_filter='$(GL_TESTS)'


bench: build
	for b in $(BUILD)/*_bench; do $$b; done

# Frame time of a six-car race in the real window under Xvfb, pinned to two cores (see docs/performance.md).
window-bench: build
	BUILD=$(BUILD) ./bench/window_frame_bench.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
