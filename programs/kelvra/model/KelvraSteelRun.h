#pragma once
// The run of a steel beam/column document in the steel model (program kind
// 4), where the program's records use their own views and clipboard
// formats; in the statics model they behave as the beam's records.

class CQvDataSource;
class CStaalBjelkeQvRec;

// The run that the source belongs to when it is a steel run; none
// otherwise.
CStaalBjelkeQvRec* SteelRunOf(CQvDataSource* pSource);
