// The small windowed program the tmux test runs on the terminal desktop.
#pragma once

// Runs the program until its main window closes; ends the process.
[[noreturn]] void RunDemoProgram();
