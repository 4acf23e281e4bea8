#include "framework/run/SkriftRecord.h"

#include "framework/records/QvDataExchange.h"

#include <cstring>

IMPLEMENT_SERIAL(CSkriftRecord, CQvRecord, VERSIONABLE_SCHEMA | 510)

void CSkriftRecord::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    int CSkriftRecord::*const ints[] = {&CSkriftRecord::m_nHeight, &CSkriftRecord::m_nWidth,
                                        &CSkriftRecord::m_nEscapement, &CSkriftRecord::m_nOrientation,
                                        &CSkriftRecord::m_nWeight};
    for (int i = 0; i < 5; ++i)
        ExchangeInt(pDX, ints[i], F_HEIGHT + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    BYTE CSkriftRecord::*const bytes[] = {&CSkriftRecord::m_nItalic,        &CSkriftRecord::m_nUnderline,
                                          &CSkriftRecord::m_nStrikeOut,     &CSkriftRecord::m_nCharSet,
                                          &CSkriftRecord::m_nOutPrecision,  &CSkriftRecord::m_nClipPrecision,
                                          &CSkriftRecord::m_nQuality,       &CSkriftRecord::m_nPitchAndFamily};
    for (int i = 0; i < 8; ++i)
        ExchangeByte(pDX, bytes[i], F_ITALIC + i, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeString(pDX, &CSkriftRecord::m_strFaceName, F_FACENAME, 0, 0, nullptr);
    ExchangeInt(pDX, &CSkriftRecord::m_nSize, F_SIZE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeLong(pDX, &CSkriftRecord::m_nColour, F_COLOUR, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

void CSkriftRecord::GetLogFont(LOGFONT& rFont, int& rSize, LONG& rColour)
{
    rFont = LOGFONT{};
    rFont.lfHeight = m_nHeight;
    rFont.lfWidth = m_nWidth;
    rFont.lfEscapement = m_nEscapement;
    rFont.lfOrientation = m_nOrientation;
    rFont.lfWeight = m_nWeight;
    rFont.lfItalic = m_nItalic;
    rFont.lfUnderline = m_nUnderline;
    rFont.lfStrikeOut = m_nStrikeOut;
    rFont.lfCharSet = m_nCharSet;
    rFont.lfOutPrecision = m_nOutPrecision;
    rFont.lfClipPrecision = m_nClipPrecision;
    rFont.lfQuality = m_nQuality;
    rFont.lfPitchAndFamily = m_nPitchAndFamily;
    const CString face = m_strFaceName.Left(LF_FACESIZE - 1);
    std::memcpy(rFont.lfFaceName, face.c_str(), std::size_t(face.GetLength()));
    rSize = m_nSize;
    rColour = m_nColour;
}

void CSkriftRecord::SetLogFont(const LOGFONT& font, int nSize, LONG nColour)
{
    SetFieldInt(font.lfHeight, F_HEIGHT);
    SetFieldInt(font.lfWidth, F_WIDTH);
    SetFieldInt(font.lfEscapement, F_ESCAPEMENT);
    SetFieldInt(font.lfOrientation, F_ORIENTATION);
    SetFieldInt(font.lfWeight, F_WEIGHT);
    SetFieldByte(font.lfItalic, F_ITALIC);
    SetFieldByte(font.lfUnderline, F_UNDERLINE);
    SetFieldByte(font.lfStrikeOut, F_STRIKEOUT);
    SetFieldByte(font.lfCharSet, F_CHARSET);
    SetFieldByte(font.lfOutPrecision, F_OUTPRECISION);
    SetFieldByte(font.lfClipPrecision, F_CLIPPRECISION);
    SetFieldByte(font.lfQuality, F_QUALITY);
    SetFieldByte(font.lfPitchAndFamily, F_PITCHANDFAMILY);
    SetFieldString(CString(font.lfFaceName, int(strnlen(font.lfFaceName, LF_FACESIZE))), F_FACENAME);
    SetFieldInt(nSize, F_SIZE);
    SetFieldLong(nColour, F_COLOUR);
}
