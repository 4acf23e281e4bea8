#pragma once
// What the steel tests share:
// - CSteelTestRoot, CSteelCodeGroup, CSteelCodeHolder, CSteelRootDocument:
//   a profile-table tree whose records take their codes as given;
// - CStalTableDocument: a document of the steel profile tables;
// - CSteelTableDocument: a profile-table document with one group and one
//   table whose holder carries the steel tables' flags (rolled, and
//   hot-finished); the origin decides whether the table computes its
//   section values (the user's own table) or keeps them (a standard table);
// - CSteelTestPoint: a cross-section point under one combination, its force
//   record linked to its point result, which owns the corner stresses, in a
//   steel of fy 235 (eps = 1 for every thickness);
// - CSteelDocumentTest: a program with its strings, a settings root in a
//   scratch folder, scripted dialogs and a document template, for the tests
//   that open and save documents;
// - small helpers: a catalogue comparison, typed values, table lines read
//   back, and texts of a given length.

#include "framework/document/QmtDocument.h"
#include "framework/document/QvMultiDocTemplate.h"
#include "platform/core/ScriptedResponder.h"
#include "platform/core/StringTable.h"
#include "steel/checks/HjorneSpenning.h"
#include "steel/checks/StaalKapSnittRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapTverrResult.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilKjoringRec.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"
#include "tests/framework/DocumentTestSupport.h"
#include "tests/framework/TypedValueFlags.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TempConfigRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

const CResourceModule& QvFrameworkResources();

class CArchive;
class CStlProfil;

// A holder with the steel tables' flags: field 3 rolled, field 4
// hot-finished.
class CSteelTestHolder : public CProLibProfilTabellHolder {
    DECLARE_SERIAL(CSteelTestHolder)
public:
    enum : int { fldRolled = 3, fldHotFinished = 4 };
    void DoFieldExchange(CQvDataExchange* pDX) override;

    BOOL m_bRolled = FALSE;
    BOOL m_bHotFinished = FALSE;
};

// A table root whose editing switch the test sets, as the application does
// once the user confirmed; it refuses group codes with "AVVIS". With
// bCodeGroups its groups are CSteelCodeGroup; the profiles of their tables
// are of pProfilClass (none: the table makes none of its own).
class CSteelTestRoot : public CProLibProfilKjoringRec {
    DECLARE_SERIAL(CSteelTestRoot)
public:
    void SetEditingAllowed(BOOL bAllowed) override { SetEditingAllowedFlag(bAllowed); }
    BOOL IsGroupCodeRejected(const char* pszGroupCode) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;

    BOOL bCodeGroups = FALSE;
    const CRuntimeClass* pProfilClass = nullptr;
};

// A group that takes its code as given, named "Gruppe" and the code; its
// tables are CSteelCodeHolder.
class CSteelCodeGroup : public CProLibProfilGruppeHolder {
    DECLARE_SERIAL(CSteelCodeGroup)
public:
    BOOL SetCode(const char* pszCode) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
};

// A holder that takes its code as given, named after the code's last part;
// a new one gets table number 12; its profiles are of its root's class.
class CSteelCodeHolder : public CProLibProfilTabellHolder {
    DECLARE_SERIAL(CSteelCodeHolder)
public:
    CSteelCodeHolder() { m_nDefaultTableNumber = 12; }
    BOOL SetCode(const char* pszCode) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
};

// A document of the steel profile tables.
class CStalTableDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CStalTableDocument)
public:
    CStalTableDocument();
    CStalProfilKjoringRec* Root() const { return static_cast<CStalProfilKjoringRec*>(GetRootRecord()); }
};

// A document whose root is a CSteelTestRoot.
class CSteelRootDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CSteelRootDocument)
public:
    CSteelRootDocument();
    CSteelTestRoot* Root() const { return static_cast<CSteelTestRoot*>(GetRootRecord()); }
};

class CSteelTableDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CSteelTableDocument)
public:
    explicit CSteelTableDocument(int nOrigin = CProLibProfilKjoringRec::originWelded, bool bRolled = false,
                                 bool bHotFinished = false);

    CProLibProfilKjoringRec* Root() const;
    CSteelTestHolder* Holder() const { return m_pHolder; }
    CProLibProfilTabell* Table() const;

    // A new profile of the class at the end of the table.
    template <class T>
    T* Add(const char* pszName = "")
    {
        auto* pProfil = new T;
        Table()->AddTail(pProfil);
        pProfil->SetFieldString(pszName, T::fldName);
        return pProfil;
    }
    // A profile with its fields set plainly (as a table line does), then
    // its derived and section values computed.
    template <class T>
    T* AddProfil(std::initializer_list<std::pair<int, double>> values)
    {
        T* pProfil = Add<T>();
        for (const auto& [nFieldId, dValue] : values)
            pProfil->SetFieldFloat(float(dValue), nFieldId);
        pProfil->ComputeDerivedValues();
        return pProfil;
    }

private:
    CSteelTestHolder* m_pHolder = nullptr;
};

// The open profile tables are the one table for the lifetime of the scope
// (none afterwards); Use switches to another table meanwhile.
class COpenTableScope {
public:
    explicit COpenTableScope(CProLibProfilTabell* pTable);
    ~COpenTableScope();
    COpenTableScope(const COpenTableScope&) = delete;
    COpenTableScope& operator=(const COpenTableScope&) = delete;
    static void Use(CProLibProfilTabell* pTable);
};

// How often the responder showed the message of the string id.
int CountShownMessages(const CScriptedResponder& rResponder, UINT nStringId);

// A row of an I-profile table as the standard table holds it: the name,
// then fields 3 to 19 (surface, A, Aliv, G, h, b, tf, r, tw, Iy, Iz, Wy, Wz,
// Wpy, Wpz, It, Iw).
struct SIProfilRow {
    const char* pszName;
    double values[17];
};
// The row's values stored into the profile's fields 3 to 19.
void StoreIProfilRow(CQvRecord& rProfil, const SIProfilRow& row);
// HEA 200, 220 and 240 as the standard table has them.
extern const SIProfilRow kHeaTestRows[3];

// The forces of one combination: kN and kNm, compression negative.
struct SSectionForces {
    double n = 0, mz = 0, my = 0, vz = 0, vy = 0, t = 0;
};
// A compression of 100 kN alone, and a moment of 100 kNm about y alone.
inline const SSectionForces kCompression{-100.0f};
inline const SSectionForces kBending{0, 0, 100.0f};

class CSteelTestPoint {
public:
    CSteelTestPoint();

    void SetForces(const SSectionForces& forces);
    CQvRecordList* Corners() { return result.GetCornerList(); }
    CHjorneSpenning* Corner(int nCorner);
    // A stress component (a corner record field) at a corner; -1e30 for a
    // corner that is not there.
    double Component(int nCorner, int nFieldId);
    double Result(int nFieldId) { return result.GetFieldFloat(nFieldId); }
    // The corners of the class written from the forces.
    bool WriteCorners(CStlProfil& rProfil, int nClass = 3);
    // The corners written for class 3, then the section class; -1 when the
    // corners could not be written.
    int Classify(CStlProfil& rProfil);
    // Corners, component and interaction utilisations of the class.
    bool Check(CStlProfil& rProfil, int nClass, double dFd);

    CStaalMatQvRec material;
    CStalKapTverrResult result;
    CStaalKapSnittRec force; // refers to the result: goes after it
};

// A test on one cross-section point.
class CSteelPointTest : public ::testing::Test, public CSteelTestPoint {
protected:
    // The corners written for class 3 from the forces.
    bool Load(CStlProfil& rProfil, const SSectionForces& forces)
    {
        SetForces(forces);
        return WriteCorners(rProfil);
    }
    // The section class under the forces.
    int Classify(CStlProfil& rProfil, const SSectionForces& forces)
    {
        SetForces(forces);
        return CSteelTestPoint::Classify(rProfil);
    }
    using CSteelTestPoint::Classify;
};

// Stores what the dimensions give, as a computed table would, then the
// derived values: a profile outside a computed table keeps them.
void StoreAsComputed(CStlProfil& rProfil);

// A computed value against a catalogue value, within dPercent per cent.
void ExpectWithin(double dActual, double dCatalogue, double dPercent, const char* pszWhat);

// A catalogue column: what it holds, its field and the factor from the
// catalogue's unit to the field's (1e-4 for cm2, 1e-8 for cm4 ...).
struct SCatalogueColumn {
    const char* pszWhat;
    int nFieldId;
    double dToField;
};

// The fields against the values of a catalogue row, one a column, each
// within dPercent per cent.
void ExpectCatalogue(CQvRecord& rRecord, std::span<const SCatalogueColumn> columns,
                     std::initializer_list<double> values, double dPercent);

// What couples flexure and torsion in a section: its area, second moments,
// the shear centre's offset z0 from the centroid and the second moment Ib of
// the bending about the axis that z0 lies across.
struct SCoupledSection {
    double A, Iy, Iz, z0, Ib;
};

// The flexural-torsional critical load over the length L, the lower root of
// (N - Nb)(N - Nt) = N^2 z0^2 / i0^2, the profile giving It and Iw.
double FlexuralTorsionalLoad(CStlProfil& rProfil, const SCoupledSection& section, double E, double G, double L);

// The bytes the writer puts into an archive.
std::string ArchiveBytes(const std::function<void(CArchive&)>& write);

// The bytes loaded through an archive by the reader; what it answers.
BOOL ReadArchiveBytes(const std::string& bytes, const std::function<BOOL(CArchive&)>& read);

// A document file's bytes as of another format version (its header's
// version number).
void SetFileVersion(std::string& rBytes, int nVersion);

// A steel member's file bytes without its list of concentrated loads, as a
// file before version 616 has them: the member's last lists (section
// division, statics object, capacities, results, loads) are empty, each
// written as its limit, its owner flag and a count of 0, and the fifth of
// them after the member's class name goes. FALSE when they are not there.
bool EraseMemberLoadList(std::string& rBytes, const char* pszMemberClass);

// A table tree's text form; the text read into a tree.
std::string WriteTableText(CProLibProfilKjoringRec& rRoot);
BOOL ReadTableText(CProLibProfilKjoringRec& rRoot, const std::string& text);

// The value list of a profile's table line: what follows its seventh ";".
CString TableLineValues(const CString& strLine);

// The fields [nFirstField, nEndField) of two records alike: the same text,
// or values within dRelative of the expected one.
void ExpectSameFields(CQvRecord& rActual, CQvRecord& rExpected, int nFirstField, int nEndField, double dRelative);

// The written profile's table line read into rRead, then its fields
// [nFirstField, nEndField) alike.
void ExpectTableLineRoundTrip(CStlProfil& rWritten, CStlProfil& rRead, int nFirstField, int nEndField,
                              double dRelative = 1e-3);

// Values put into the fields as the user types them, each accepted.
void EnterValues(CQvRecord& rRecord, std::initializer_list<std::pair<int, double>> values);

// The piece n times: a code, name or text of a given length in characters
// ("\xC3\xA6" is one character, "\xF0\x9F\x94\xA9" another of four bytes).
std::string Repeated(const char* pszPiece, int n);

// A code, name and text stored unchecked (an older file, another
// program's clipboard data), and what is wrong with them.
struct SUncheckedTexts {
    const char* pszWhat;
    std::string code;
    std::string name;
    std::string text;
};

// A program with its strings, its settings under a scratch root, scripted
// dialogs and a template of the document class; the program is of the type
// given, or a plain one.
template <class TDocument, int... nProgramType>
class CSteelDocumentTest : public ::testing::Test {
protected:
    DocumentPtr<TDocument> Open(const char* pszPath = nullptr)
    {
        return DocumentPtr<TDocument>(static_cast<TDocument*>(docTemplate.OpenDocumentFile(pszPath)));
    }
    // The document saved under the name in the scratch folder; its path.
    std::string Save(CQvDocument& rDocument, const char* pszName)
    {
        const std::string path = dir / pszName;
        EXPECT_TRUE(rDocument.OnSaveDocument(path.c_str()));
        return path;
    }

    CResourceModuleScope strings{QvFrameworkResources()};
    TempConfigRoot configRoot;
    CPlainAppInfo app{nProgramType...};
    CScriptedResponder responder;
    CQvMultiDocTemplate docTemplate{100, RUNTIME_CLASS(TDocument), nullptr, nullptr};
    ScratchDir dir;
};
