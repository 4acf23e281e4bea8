#pragma once
// A printed PDF file looked at: its pages rendered by pdftoppm and its text
// read by pdftotext (poppler-utils; scripts/install-deps installs them).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The output of a command line, empty when it could not run.
inline std::string CommandOutput(const std::string& command)
{
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    return text;
}

// The share of a grey picture (binary PGM) darker than white; -1 for
// another file.
inline double InkShare(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int cx = 0, cy = 0, maxValue = 0;
    in >> magic >> cx >> cy >> maxValue;
    in.get();
    if (magic != "P5" || cx <= 0 || cy <= 0 || maxValue != 255)
        return -1.0;
    std::vector<char> pixels(std::size_t(cx) * std::size_t(cy));
    in.read(pixels.data(), std::streamsize(pixels.size()));
    long ink = 0;
    for (const char pixel : pixels)
        ink += static_cast<unsigned char>(pixel) < 250;
    return double(ink) / double(pixels.size());
}

// The pages rendered as pictures <pngPrefix>-<n>.png for a person to look
// at, and the ink share of each (rendered grey into the empty folder
// greyFolder), in page order; empty when pdftoppm did not run.
inline std::vector<double> PageInk(const std::string& pdf, const std::string& pngPrefix, const std::string& greyFolder)
{
    if (CommandOutput("pdftoppm -r 60 -png '" + pdf + "' '" + pngPrefix + "' && echo ok") != "ok\n" ||
        CommandOutput("pdftoppm -r 20 -gray '" + pdf + "' '" + greyFolder + "/page' && echo ok") != "ok\n")
        return {};
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(greyFolder))
        if (entry.path().extension() == ".pgm")
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    std::vector<double> ink;
    for (const auto& page : pages)
        ink.push_back(InkShare(page.string()));
    return ink;
}

// The text of the pages as pdftotext lays it out.
inline std::string PdfText(const std::string& pdf)
{
    return CommandOutput("pdftotext -layout '" + pdf + "' -");
}

// Whether every page of the text (pdftotext ends each with a form feed)
// holds the part, as a page header does; false for no page.
inline bool OnEveryPage(const std::string& text, const std::string& part)
{
    int nPages = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\f', start), text.size());
        if (text.substr(start, end - start).find_first_not_of(" \n") != std::string::npos) {
            if (text.substr(start, end - start).find(part) == std::string::npos)
                return false;
            ++nPages;
        }
        start = end + 1;
    }
    return nPages > 0;
}

// Where each part stands in the text, searched from the end of the one
// before; npos from the first part that is missing on.
inline std::vector<std::size_t> PlacesInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    std::vector<std::size_t> places;
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = at == std::string::npos ? at : text.find(part, at);
        places.push_back(found);
        at = found == std::string::npos ? found : found + part.size();
    }
    return places;
}

// A line of a table as pdftotext lays it out, whatever the widths of its
// columns: every run of blanks made one blank, none at either end, and no
// page break before it.
inline std::string Collapsed(std::string_view line)
{
    std::string collapsed;
    for (const char ch : line) {
        if (ch != ' ' && ch != '\f')
            collapsed += ch;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    return collapsed;
}

// From the place on, the first line that, collapsed, starts with the
// start given and a blank (or ends there), collapsed; the place is then
// the end of that line. Empty, and the place the end of the text, when
// there is no such line.
inline std::string NextLineStartingWith(const std::string& text, std::size_t& rAt, const std::string& start)
{
    while (rAt < text.size()) {
        const std::size_t end = std::min(text.find('\n', rAt), text.size());
        std::string line = Collapsed(std::string_view(text).substr(rAt, end - rAt));
        rAt = std::min(end + 1, text.size());
        if (line == start || line.starts_with(start + ' '))
            return line;
    }
    return {};
}
