#pragma once
// CProLibProfilCopies: the copies of library profiles that a model
// document keeps in its run record (list 710). Model records refer to these
// copies, never to a table's records, so a model stays complete when no
// table is open; a copy nobody refers to is dropped before the model is
// stored.

class CProLibProfil;
class CQvRecordList;

class CProLibProfilCopies {
public:
    CProLibProfilCopies() = delete;

    // The first copy in the list equal to the library profile; else a new
    // record of the profile's class appended to the list and filled from
    // it. None without a list or profile, or when no record could be made.
    static CProLibProfil* FindOrAddProfilCopy(CQvRecordList* pCopies, CProLibProfil* pLibrary);
    // Removes every copy that no record refers to, without change notices:
    // the document's calculation status stays as it was and the views are
    // not told. Answers the number removed.
    static int RemoveUnreferencedCopies(CQvRecordList* pCopies);
};
