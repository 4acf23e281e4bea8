#include "programs/pelsto/model/StanalUtsRec.h"

IMPLEMENT_SERIAL(CStanalUtsRec, CQvRecord, VERSIONABLE_SCHEMA | 510)
