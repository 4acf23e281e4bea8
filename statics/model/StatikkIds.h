#pragma once
// The ids of the statics model: the record lists of the run record and of
// the elements (a list id is also the record-type id of its records), and
// the element types for which the run record supplies an administrator.
// Files name no id, yet every program layer creates its lists and records
// by these numbers, so they never change.

// Lists of the run record.
constexpr int QVL_MEMBERS = 111;        // members (spans) of the model
constexpr int QVL_GEOMETRIES = 112;     // cross-section geometries
constexpr int QVL_MATERIALS = 114;      // materials
constexpr int QVL_NODES = 115;          // nodes with supports
constexpr int QVL_LOADCASES = 117;      // load cases
constexpr int QVL_COMBINATIONS = 119;   // load combinations
constexpr int QVL_CALCSETTINGS = 1211;  // calculation settings (one record)
constexpr int QVL_PRINTSETTINGS = 1212; // printout settings (one record)
constexpr int QVL_SPANCHOICES = 1213;   // span choices of a combination choice
constexpr int QVL_COMBCHOICES = 1214;   // combination choices of the printout
constexpr int QVL_COLUMNS = 1235;       // column geometries
constexpr int QVL_WORKLOADCASES = 1261; // working copies of load cases
constexpr int QVL_WORKCOMBINATIONS = 1262;
constexpr int QVL_WORKMEMBERS = 1263;   // calculation elements
constexpr int QVL_WORKNODES = 1264;     // calculation nodes

// Lists of a load case and of a combination.
constexpr int QVL_SINGLELOADS = 118;
constexpr int QVL_SUBLOADS = 151;       // parts of a load split at a span end
constexpr int QVL_NODELOADS = 125;
constexpr int QVL_ENTRIES = 120;        // entries of a combination

// Lists of a member.
constexpr int QVL_SECTIONS = 113;         // cross-section points
constexpr int QVL_SEGMENTS = 121;
constexpr int QVL_SECTIONDIVISION = 123;
constexpr int QVL_SPANFORCES = 124;       // two extremes, then one per combination
constexpr int QVL_STIFFNESS = 131;
constexpr int QVL_ENDFORCES = 132;        // one per load set
constexpr int QVL_SPANDISPLACEMENTS = 145;
constexpr int QVL_STATICS = 146;          // the statics object (one record)

// Lists of a cross-section point.
constexpr int QVL_SECTIONLOADRESULTS = 133;
constexpr int QVL_SECTIONCOMBRESULTS = 134;
constexpr int QVL_CAPACITYRESULTS = 135;
constexpr int QVL_CRACKRESULTS = 136;
constexpr int QVL_SECTIONEXTREMES = 141;  // ultimate (0) and serviceability (1)
constexpr int QVL_SECTIONDISPLACEMENTS = 144;
constexpr int QVL_SECTIONEXTREMEDISPL = 147;

// Lists of a node.
constexpr int QVL_SUPPORTLOADFORCES = 137;
constexpr int QVL_SUPPORTCOMBFORCES = 138;
constexpr int QVL_NODELOADDISPL = 139;
constexpr int QVL_NODECOMBDISPL = 140;
constexpr int QVL_SUPPORTEXTREMES = 142;
constexpr int QVL_NODEEXTREMES = 143;     // ultimate (0) and serviceability (1)
constexpr int QVL_RELEASES = 161;

// Lists of result records.
constexpr int QVL_WORKSECTIONDEFLECTIONS = 1265;
constexpr int QVL_ACCOMPANYING = 1266;

// Combination types (field 0 of a combination).
constexpr int QV_COMB_SKIPPED = -2;
constexpr int QV_COMB_ULTIMATE = 0;
constexpr int QV_COMB_SERVICEABILITY = 1;
constexpr int QV_COMB_FIRE = 6;
constexpr int QV_COMB_STEEL = 7;
constexpr int QV_COMB_STEELDISPL = 8;

// Extreme indexes (the limit states).
constexpr int QV_EXTREME_ULTIMATE = 0;
constexpr int QV_EXTREME_SERVICEABILITY = 1;

// Whether combinations of the type get section displacement records.
constexpr bool QvHasDisplacements(int nType)
{
    return nType == QV_COMB_SERVICEABILITY || nType == QV_COMB_STEELDISPL;
}
