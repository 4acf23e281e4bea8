#pragma once
// A parsed resource script: the suite's one text format for the resources of
// a program. A script is a sequence of blocks, each opened by its keyword:
//
//     // comment
//     STRINGTABLE
//     BEGIN
//         IDS_NOT_VANTO_FILE   27368   "Dette er ikke en VANTO fil."
//         27012 "1043\nNorsk"
//     END
//
// Ids lie in 1..65535; a symbol before the id is optional and becomes a
// constant of the generated header. Texts are UTF-8 in double quotes with the
// escapes \n \t \r \" \\; quoted pieces that follow each other are joined.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ScriptString {
    unsigned id = 0;
    std::string symbol; // may be empty
    std::string text;   // UTF-8, escapes resolved
    int line = 0;       // where the entry starts
};

struct ResourceScript {
    std::vector<ScriptString> strings; // in script order
    // Every symbol the script defines, whatever block defines it.
    std::map<std::string, unsigned, std::less<>> symbols;
};

// A fault in a script; what() reads "file:line: message".
class ResourceScriptError : public std::runtime_error {
public:
    ResourceScriptError(const std::string& fileName, int line, const std::string& message);
    int Line() const { return m_line; }
    const std::string& Message() const { return m_message; }

private:
    int m_line;
    std::string m_message;
};

// Parses the script text; fileName only names the script in faults.
ResourceScript ParseResourceScript(std::string_view text, const std::string& fileName);
