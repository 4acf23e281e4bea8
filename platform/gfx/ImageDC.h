#pragma once
// CImageDC: a device context on an off-screen image, white at the start.
// Used as a page device it keeps every page: StartPage clears the image,
// EndPage keeps a copy of it.

#include "platform/gfx/DC.h"

#include <memory>

class CImageDC : public CDC {
public:
    CImageDC(int nWidth, int nHeight, int nDpiX = 96, int nDpiY = 96);
    ~CImageDC() override;

    int GetWidth() const;
    int GetHeight() const;
    // The colour of a pixel of the image being drawn; 0xFFFFFFFF outside.
    COLORREF GetPixel(int x, int y) const;
    BOOL SavePng(const char* pszPath) const;

    // Pages ended so far, and their pictures (from 0).
    int GetPageCount() const;
    COLORREF GetPagePixel(int nPage, int x, int y) const;
    BOOL SavePagePng(int nPage, const char* pszPath) const;

    struct Impl;

private:
    Impl* m_pImpl; // owned by the device
};
