#pragma once
// CStalKapTverrResult: what the check of a cross-section point found for
// one combination (record type 782, list 782 of the point): the section
// class, the utilisations per force component and in interaction, the
// largest von Mises stress, the effective section of a class 4 section and
// the shear buckling of the web. It owns the corner stress records (list
// 784). The effective section and the shear buckling came with file
// version 612, the torsion utilisation with 616.

#include "framework/records/QvRecordPtr.h"
#include "framework/records/QvRecord.h"

class CHjorneSpenning;
class CStaalKapSnittRec;

class CStalKapTverrResult : public CQvRecord {
    DECLARE_SERIAL(CStalKapTverrResult)
public:
    enum : int {
        fldCapacity = 0,
        fldClass = 1,
        fldN = 2,       // utilisations per component
        fldMy = 3,
        fldMz = 4,
        fldVy = 5,
        fldVz = 6,
        fldUtn = 7,     // governing interaction utilisation
        fldCode = 8,    // governing combination code
        fldUtnS = 9,    // largest stress utilisation
        fldNv = 10,     // nv'
        fldMny = 11,    // mny'
        fldMnvy = 12,   // mnvy'
        fldMnz = 13,    // mnz'
        fldMnvz = 14,   // mnvz'
        fldAlpha = 15,  // exponents of the biaxial criterion
        fldBeta = 16,
        fldUtnY = 17,
        fldUtnZ = 18,
        fldUtnLT = 19,
        fldVonMises = 20, // MPa
        fldArea = 21,     // m2, effective for class 4
        fldIy = 22,       // m4
        fldIz = 23,       // m4
        fldShiftY = 24,   // shift of the effective centroid, m
        fldShiftZ = 25,
        fldWebBuckling = 26, // flange-induced web buckling: 1 OK, 2 not OK
        fldShearBuckling = 27,
        fldChiW = 28,
        fldLambdaW = 29,
        fldTorsion = 30,  // tau_T / (fd / sqrt 3)
    };
    // Governing combination codes (field 8).
    enum : int {
        codeNotSet = 0,
        codeSingle = 1,
        codeMy = 2,
        codeMz = 3,
        codeMyMz = 4,
        codeN = 5,
        codeMzVy = 6,
        codeNMzVy = 7,
    };
    static constexpr int kRecordType = 782;
    static constexpr int kCornerListId = 784;
    static constexpr int kFirstVersionWithSection = 612;
    static constexpr int kFirstVersionWithTorsion = 616;

    CStaalKapSnittRec* GetCapacity();
    // The record that field fldCapacity links, as GetFieldRecord answers
    // it: a link held, or none where no index is stored (which resolves to
    // no record of the owner's list), is read at once (a summary folds the
    // link of every point's result of every alternative); the field
    // resolves a stored index.
    CQvRecord* CapacityLink()
    {
        const bool bHeld = m_capacity.m_pRecord || m_capacity.m_nIndex < 0;
        return bHeld ? m_capacity.m_pRecord : GetFieldRecord(fldCapacity);
    }
    CQvRecordList* GetCornerList() const { return m_pCorners; }
    // The fields the member check, the fold and the summaries read of
    // every point and alternative, as the record holds them.
    int GetSectionClass() const { return m_nClass; }
    float GetN() const { return m_fN; }
    float GetMy() const { return m_fMy; }
    float GetMz() const { return m_fMz; }
    int GetCode() const { return m_nCode; }
    float GetUtnS() const { return m_fUtnS; }
    float GetUtnY() const { return m_fUtnY; }
    float GetUtnZ() const { return m_fUtnZ; }
    float GetUtnLT() const { return m_fUtnLT; }
    float GetVonMises() const { return m_fVonMises; }
    int GetWebBuckling() const { return m_nWebBuckling; }
    float GetShearBuckling() const { return m_fShearBuckling; }
    float GetChiW() const { return m_fChiW; }
    float GetLambdaW() const { return m_fLambdaW; }
    double Value(int nFieldId) { return GetFieldFloat(nFieldId); }

    // A result kept from an earlier pass of a design cycle goes back on its
    // start values, its corners with it, when the new pass first asks for
    // it rather than in a sweep of its own before the pass: the check then
    // writes a result and corners that the reset has just brought in.
    void AwaitReset() { m_bAwaitsReset = true; }
    // The result as the pass may use it: reset first if it awaits that.
    CStalKapTverrResult* ForThisPass()
    {
        if (m_bAwaitsReset)
            ResetWithCorners();
        return this;
    }
    // Every field back on its default (the links kept), the corners' too.
    void ResetWithCorners();

    void OnInitNew() override;
    void DoFieldExchange(CQvDataExchange* pDX) override;
    CQvRecord* CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId) override;
    CQvRecordList* GetChildListById(int nListId) override;
    int GetChildListId(CQvRecordList* pList) override;
    CQvRecord* ResolvePointer(int nFieldId, int nStoredIndex) override;
    BOOL GetFormatFlags(DWORD& rFlags) override;
    BOOL IsFieldInFile(int nFieldId) override;

protected:
    CQvRecordPtr m_capacity;
    int m_nClass = 0;
    float m_fN = 0, m_fMy = 0, m_fMz = 0, m_fVy = 0, m_fVz = 0;
    float m_fUtn = 0;
    int m_nCode = 0;
    float m_fUtnS = 0;
    float m_fNv = 0, m_fMny = 0, m_fMnvy = 0, m_fMnz = 0, m_fMnvz = 0;
    float m_fAlpha = 0, m_fBeta = 0;
    float m_fUtnY = 0, m_fUtnZ = 0, m_fUtnLT = 0;
    float m_fVonMises = 0;
    float m_fArea = 0, m_fIy = 0, m_fIz = 0, m_fShiftY = 0, m_fShiftZ = 0;
    int m_nWebBuckling = 0;
    float m_fShearBuckling = 0, m_fChiW = 0, m_fLambdaW = 0;
    float m_fTorsion = 0;

private:
    CQvRecordList* m_pCorners = nullptr; // owned through the sub-list registration
    bool m_bAwaitsReset = false;
};
