#pragma once
// CStanalUtsRec: the printout contents of a cross-section run (list 1012).
// The record holds its place in the run; its marks come with the printout.

#include "framework/records/QvRecord.h"

class CStanalUtsRec : public CQvRecord {
    DECLARE_SERIAL(CStanalUtsRec)
};
