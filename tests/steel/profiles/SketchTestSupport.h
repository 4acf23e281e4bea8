#pragma once
// Sketches of the profiles in the tests: the texts a sketch writes, and a
// sketch painted into a picture of 700 x 700 pixels that is saved in the
// test folder and read back pixel by pixel in world coordinates (mm).

#include "drawing/ClientDCDrawing.h"
#include "platform/gfx/ImageDC.h"
#include "platform/gfx/RecordingDC.h"
#include "steel/tables/ProLibProfil.h"

#include <algorithm>
#include <string>
#include <vector>

constexpr int kSketchClient = 700;

// The texts of the profile's sketch, sorted.
inline std::vector<std::string> SketchTexts(CProLibProfil& rProfil)
{
    CRecordingDC dc;
    CClientDCDrawing drawing(&dc, FALSE, kSketchClient, kSketchClient);
    rProfil.DrawProfil(&drawing, 0);
    std::vector<std::string> texts;
    for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
        texts.push_back(call.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

class CPaintedSketch {
public:
    CPaintedSketch(CProLibProfil& rProfil, const char* pszPng)
    {
        rProfil.DrawProfil(&m_drawing, 0);
        m_bSaved = m_dc.SavePng(pszPng);
    }
    bool IsSaved() const { return m_bSaved; }
    COLORREF At(float x, float y) const
    {
        return m_dc.GetPixel(m_drawing.WorldToDeviceX(x), m_drawing.WorldToDeviceY(y));
    }

private:
    CImageDC m_dc{kSketchClient, kSketchClient, 254, 254};
    CClientDCDrawing m_drawing{&m_dc, FALSE, kSketchClient, kSketchClient};
    bool m_bSaved = false;
};
