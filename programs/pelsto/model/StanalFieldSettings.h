#pragma once
// The cross-section program's settings of the fields that the records of a
// run register: flags, format, default and limits per record type. The
// program's own record classes apply them at the end of their field
// registration; the run record applies them to the shared steel records
// that ask their run.

class CQvDataExchange;

class CStanalFieldSettings {
public:
    // Record types with settings.
    enum : int {
        typeMaterial = 741,
        typeProgramMaterial = 1041,
        typeMember = 751,
        typeKonsLast = 752,
        typeKonsKraft = 753,
        typeForceSet = 780,
        typeMemberCapacity = 781,
        typeSectionResult = 782,
        typeMemberResult = 783,
    };
    // Applies the settings of the type, in the order of the fields; any
    // other type gets nothing.
    static void Apply(CQvDataExchange* pDX, int nRecordType);
};
