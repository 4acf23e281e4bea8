#pragma once
// CSkriftRecord: the font of one text type of the printout: the fields of a
// logical font, its size in tenths of a point and its colour.

#include "framework/records/QvRecord.h"

class CSkriftRecord : public CQvRecord {
    DECLARE_SERIAL(CSkriftRecord)
public:
    // Field ids.
    enum : int {
        F_HEIGHT = 0,
        F_WIDTH = 1,
        F_ESCAPEMENT = 2,
        F_ORIENTATION = 3,
        F_WEIGHT = 4,
        F_ITALIC = 5,
        F_UNDERLINE = 6,
        F_STRIKEOUT = 7,
        F_CHARSET = 8,
        F_OUTPRECISION = 9,
        F_CLIPPRECISION = 10,
        F_QUALITY = 11,
        F_PITCHANDFAMILY = 12,
        F_FACENAME = 13,
        F_SIZE = 14,
        F_COLOUR = 15,
    };

    // The fixed limits of a numeric field: what a font dialog gives and
    // the printer can use. A file with a number outside them is refused.
    struct SLimits {
        LONG nMin;
        LONG nMax;
    };
    static SLimits GetLimits(int nFieldId);

    void DoFieldExchange(CQvDataExchange* pDX) override;

    // Fields 0-12 and the face name (cut to 31 characters) into a logical
    // font; the size and the colour apart.
    void GetLogFont(LOGFONT& rFont, int& rSize, LONG& rColour);
    // Fields 0-13 from a logical font, then the size and the colour; each
    // number brought into its field's limits, so that the record never
    // holds what its file could not be read back with.
    void SetLogFont(const LOGFONT& font, int nSize, LONG nColour);

    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_nEscapement = 0;
    int m_nOrientation = 0;
    int m_nWeight = 0;
    BYTE m_nItalic = 0;
    BYTE m_nUnderline = 0;
    BYTE m_nStrikeOut = 0;
    BYTE m_nCharSet = 0;
    BYTE m_nOutPrecision = 0;
    BYTE m_nClipPrecision = 0;
    BYTE m_nQuality = 0;
    BYTE m_nPitchAndFamily = 0;
    CString m_strFaceName;
    int m_nSize = 100; // 10 pt
    LONG m_nColour = 0;
};
