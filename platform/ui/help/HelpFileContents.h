#pragma once
// CHelpFileContents: compiled help files read as the help window reads
// them, for the checks of the manuals: each file's pages and pictures, the
// keywords of the index and the pages of keyword ids. The files are read
// together, so that a link from one manual into another resolves.

#include "platform/core/String.h"

#include <memory>
#include <string>
#include <vector>

class CHelpFileContents {
public:
    // The files (paths to .qch files); one that cannot be read is left out.
    explicit CHelpFileContents(const std::vector<CString>& files);
    ~CHelpFileContents();
    CHelpFileContents(const CHelpFileContents&) = delete;
    CHelpFileContents& operator=(const CHelpFileContents&) = delete;

    // The namespaces of the files that were read, in the order given.
    std::vector<CString> Namespaces() const;
    // The namespace of one of the files given; empty when it was not read.
    CString NamespaceOf(const CString& file) const;
    // Every file of a manual as its address (qthelp://<namespace>/...).
    std::vector<CString> Files(const CString& nameSpace) const;
    // A file's bytes; empty when the manuals have no such file.
    std::string FileData(const CString& url) const;
    // The keywords of a manual's index (their names).
    std::vector<CString> IndexKeywords(const CString& nameSpace) const;
    // The pages of an index keyword, of a keyword id, in a manual.
    std::vector<CString> PagesOfKeyword(const CString& nameSpace, const CString& keyword) const;
    std::vector<CString> PagesOfId(const CString& nameSpace, const CString& id) const;
    // The pages of a manual's contents, in their order.
    std::vector<CString> ContentsPages(const CString& nameSpace) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
