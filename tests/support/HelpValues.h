#pragma once
// The numbers a help page shows as computed by the programs: each stands in
// a marked span, <span class="verdi" data-verdi="key">12,3</span>, so that a
// test can compute it again and compare it with the page's text.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

inline std::map<std::string, std::string> ReadHelpValues(const std::filesystem::path& page)
{
    std::ifstream in(page, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the help page " + page.string());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string html = text.str();

    static const std::regex kMarked(R"re(<span class="verdi" data-verdi="([^"]+)">([^<]*)</span>)re");
    std::map<std::string, std::string> values;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kMarked); it != std::sregex_iterator(); ++it) {
        if (!values.emplace((*it)[1].str(), (*it)[2].str()).second)
            throw std::runtime_error("the help page " + page.string() + " marks " + (*it)[1].str() + " twice");
    }
    return values;
}

// The page's text of the key; a key the page does not mark says so.
inline std::string MarkedValue(const std::map<std::string, std::string>& values, const std::string& key)
{
    const auto it = values.find(key);
    return it == values.end() ? "(not marked on the page)" : it->second;
}

// A number as the programs show it: the format's digits, a decimal comma.
inline std::string AsShown(const char* pszFormat, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pszFormat, value);
    std::string shown = text;
    for (char& c : shown)
        if (c == '.')
            c = ',';
    return shown;
}
