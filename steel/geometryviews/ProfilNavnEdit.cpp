#include "steel/geometryviews/ProfilNavnEdit.h"

IMPLEMENT_DYNAMIC(CProfilNavnEdit, CQvEdit)

BOOL CProfilNavnEdit::Store()
{
    CString name = GetWindowText();
    name.Trim();
    if (!IsReadOnly() && m_link && m_link(name)) {
        // The link gave the geometry the profile's name; the field shows it.
        SetEdited(FALSE);
        OnRefresh(0, 0);
        return TRUE;
    }
    return CQvEdit::Store();
}
