#pragma once
// For tests that open documents through a template: a program identity
// with a given program type and the initials "ABC", and an owner that
// deletes the document when the test lets go of it.

#include "framework/app/QvAppInfo.h"
#include "framework/document/QvDocument.h"

#include <memory>

class CPlainAppInfo : public CQvAppInfo {
public:
    explicit CPlainAppInfo(int nProgramType = 17) : m_nProgramType(nProgramType) {}
    int GetProgramType() const override { return m_nProgramType; }
    CString GetUserInitials() const override { return "ABC"; }

private:
    int m_nProgramType;
    CQvAppInfoScope m_scope{*this};
};

struct DocumentDeleter {
    void operator()(CQvDocument* pDocument) const { delete pDocument; }
};

template <class T>
using DocumentPtr = std::unique_ptr<T, DocumentDeleter>;
