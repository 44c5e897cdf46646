# Prints a backtrace for every heap block a benchmark asks for in its measured frames, leaving
# out the warm-up and the teardown of each repetition:
#   gdb -batch -x bench/allocation_backtraces.gdb --args build/bench/bench/endless_bench \
#       --benchmark_filter=EndlessFrame --benchmark_min_time=0.5
set pagination off
set print frame-arguments none
set breakpoint pending on
break malloc
commands
silent
bt 24
continue
end
disable 1
break benchmark::State::StartKeepRunning
commands
silent
enable 1
continue
end
break benchmark::State::FinishKeepRunning
commands
silent
disable 1
continue
end
run
