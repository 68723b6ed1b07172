# make                    build every program into build/default/bin
# make run PROGRAM=name   build one program and run it
# make test               build and run the tests (also with PRESET=strict or PRESET=sanitize)

PRESET = test
JOBS := $(shell getconf _NPROCESSORS_ONLN)
PROGRAMS := $(shell sed -n 's/^add_program(\([^ )]*\).*/\1/p' */CMakeLists.txt)
MAKEFLAGS += --no-print-directory

.PHONY: all run test

all:
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)

# The build reports on standard error, which leaves standard output to the tables.
run:
ifeq ($(words $(PROGRAM)) $(words $(filter $(PROGRAM),$(PROGRAMS))),1 1)
	@cmake --preset default >/dev/null
	@cmake --build --preset default --parallel $(JOBS) --target $(PROGRAM) >&2
	@build/default/bin/$(PROGRAM)
else
	@echo 'usage: make run PROGRAM=name, where name is one of' >&2
	@printf '  %s\n' $(PROGRAMS) >&2
	@exit 1
endif

test:
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS)
	ctest --preset $(PRESET) --parallel $(JOBS)
