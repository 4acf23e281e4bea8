#pragma once
// The program kind of a continuous-beam run (the run record's field 14):
// the model a run is, which settles the kind of a new cross-section, the
// column types offered and whether the members are designed. Documents
// store the number, so the values never change; the columns and walls
// kinds belong to variants that these programs never set, yet a file may
// hold them (or 3).

enum class EProgramKind : int {
    statics = 0, // the continuous-beam statics
    columns = 1,
    walls = 2,
    steel = 4, // the steel design
};
