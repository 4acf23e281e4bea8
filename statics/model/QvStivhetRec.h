#pragma once
// CQvStivhetRec: the stiffness of a member (list 131, one record); the
// element matrices live in the program layer's subclass.

#include "framework/records/QvRecord.h"

class CQvStivhetRec : public CQvRecord {
    DECLARE_SERIAL(CQvStivhetRec)
public:

};
