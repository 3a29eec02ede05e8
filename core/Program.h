#pragma once

// The whole life of vellum: start-up, the engine's loop and shutdown. Returns main's exit status
// when the console menu cannot be started (or SDL cannot be initialised).
int run_program(const char* console_menu);
