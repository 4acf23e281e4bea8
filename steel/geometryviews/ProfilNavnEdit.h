#pragma once
// CProfilNavnEdit: the name field of a steel geometry form. A typed name
// that some profile of the open profile tables carries links that profile
// (as the profile tree does); any other name renames the geometry.

#include "framework/forms/QvEdit.h"

#include <functional>

class CProfilNavnEdit : public CQvEdit {
    DECLARE_DYNAMIC(CProfilNavnEdit)
public:
    // Links the profile of the typed name; FALSE when no profile of the
    // open tables carries it (the name is then stored as typed).
    using CLinkByName = std::function<BOOL(const CString&)>;

    explicit CProfilNavnEdit(CLinkByName link) : m_link(std::move(link)) {}

    BOOL Store() override;

private:
    CLinkByName m_link;
};
