#pragma once
// The numbers a help page shows as computed by the programs: each stands in
// a marked span, <span class="verdi" data-verdi="key">12,3</span>, so that a
// test can compute it again and compare it with the page's text.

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
