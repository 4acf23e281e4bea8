#pragma once
// A parsed resource script.

#include <string>
#include <vector>

struct ScriptString {
    unsigned id = 0;
    std::string symbol; // may be empty
    std::string text;   // UTF-8, escapes resolved
};

struct ResourceScript {
    std::vector<ScriptString> strings;
};

// Parses the script text; throws std::runtime_error with "line N: ..." on a fault.
ResourceScript ParseResourceScript(const std::string& text);
