#pragma once
// SStalProfilShape: how one steel shape plugs into the profile tables: its
// group, the table class (whose list id names it), the holder class, the
// profile class of each of its tables and its clipboard formats. The
// registry holds one entry per shape group and one for everything else;
// adding a shape is adding its entry.

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <memory>
#include <vector>


struct SStalProfilShape {
    // A table number whose profiles are of a class of their own.
    struct SProfilClass {
        int nTable;
        const CRuntimeClass* pClass;
    };
    static constexpr int kMaxOwnClasses = 3;

    int nGroup;                 // -1 for the entry of every other group
    int nListId;                // 710 + 1 + group; 710 for the generic table
    int nDefaultTable;          // the number of a holder before its code is set
    const CRuntimeClass* pHolderClass;
    const CRuntimeClass* pTableClass;
    const CRuntimeClass* pProfilClass;   // the profiles of other tables
    SProfilClass ownClasses[kMaxOwnClasses];
    // "I" gives "QMTW RizoRiv I-profiltabell" and "QMTW RizoRiv I-profil";
    // null for a table without clipboard formats.
    const char* pszFormatTag;
    // A table with formats of its own (monosymmetric I, double angles),
    // -1 for none.
    int nOwnFormatTable;
    const char* pszOwnFormatTag;

    // The profile class of a table of this shape; null when the shape has
    // none yet.
    const CRuntimeClass* ProfilClassOf(int nTable) const;
    // The table and profile clipboard formats of a table; the format tag
    // of its own for nOwnFormatTable. Empty without formats.
    CString TableFormat(int nTable) const;
    CString ProfilFormat(int nTable) const;
};

class CStalProfilShapes {
public:
    // The entry of the group; the generic entry for any other number.
    static const SStalProfilShape& ByGroup(int nGroup);
    // The entry whose table class has the list id; null for none.
    static const SStalProfilShape* ByListId(int nListId);
    // The twenty clipboard formats in their registration order: for every
    // shape the table format, then the profile format, the monosymmetric
    // I and the double angle following their shape.
    static const std::vector<CString>& ClipboardFormats();
    // Whether the format (an entry of ClipboardFormats) carries a whole
    // table rather than one profile.
    static bool IsTableFormat(const CString& strFormat);
    // A new object of the class as a T; null for no class or one that is
    // not a creatable T.
    template <class T>
    static T* Create(const CRuntimeClass* pClass)
    {
        std::unique_ptr<CObject> pObject(pClass ? pClass->CreateObject() : nullptr);
        T* pResult = dynamic_cast<T*>(pObject.get());
        if (pResult)
            pObject.release();
        return pResult;
    }
};
