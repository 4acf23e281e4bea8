#include "programs/pelsto/model/StanalFieldSettings.h"

#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"

#include <cfloat>

namespace {

enum class EKind { Float, Int, String };

// One inherited field: flags, format, default, fixed lower, fixed upper, user lower,
// user upper (numbers whose flag is not set are 0).
struct SFieldSetting {
    int nType;
    int nFieldId;
    EKind kind;
    WORD wFlags;
    WORD wResult; // the second flags word: 1 for a result field
    const char* pszFormat;
    float values[5];
};

constexpr WORD kDefMinUser = QVF_DEFAULT | QVF_FIXEDMIN | QVF_USERMIN | QVF_USERMAX;                 // 0x1B
constexpr WORD kAllLimits = QVF_DEFAULT | QVF_FIXEDMIN | QVF_FIXEDMAX | QVF_USERMIN | QVF_USERMAX; // 0x1F
constexpr WORD kUserOnly = QVF_USERMIN | QVF_USERMAX;                                              // 0x18
constexpr WORD kResult = 0x20;
constexpr WORD kNegatedResult = kResult | QVF_NEGATED;
// A result above 1 is marked exceeded.
constexpr WORD kUtilisation = kResult | QVF_COUNT;

constexpr SFieldSetting kSettings[] = {
    {741, 1, EKind::Float, kDefMinUser, 0, "%.0f", {210000, 0.1f, 0, 1, 1000000}},
    {741, 2, EKind::Float, kDefMinUser, 0, "%.0f", {7850, 0, 0, 100, 10000}},
    {741, 3, EKind::Float, kDefMinUser, 0, "%.0f", {235, 100, 0, 100, 1000}},
    {741, 4, EKind::Float, kDefMinUser, 0, "%.2f", {1.1f, 0.1f, 0, 1, 2}},
    {741, 5, EKind::Float, kDefMinUser, 0, "%.0f", {80000, 0.1f, 0, 1, 1000000}},
    {741, 6, EKind::Int, kAllLimits, 0, "%i", {1, 0, 14, 0, 14}},
    {741, 7, EKind::Float, kDefMinUser, 0, "%.0f", {360, 100, 0, 100, 1000}},
    {1041, 9, EKind::Float, kDefMinUser, 0, "%.0f", {20, -50, 0, -50, 1500}},
    {751, 2, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {751, 11, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {751, 12, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {751, 13, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {752, 4, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {752, 5, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {752, 6, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {753, 1, EKind::Float, kDefMinUser, 0, "%.0f", {0, 0, 0, 0, 100000}},
    {780, 3, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {780, 4, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {780, 5, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {780, 6, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {780, 7, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {780, 8, EKind::Float, kUserOnly, 0, "%.1f", {0, 0, 0, -100000, 100000}},
    {781, 3, EKind::Float, kAllLimits, 0, "%.2f", {1.1f, 0, 5, 0, 5}},
    {781, 4, EKind::Float, kAllLimits, 0, "%.2f", {1.1f, 0, 5, 0, 5}},
    {781, 5, EKind::Float, kAllLimits, 0, "%.2f", {1, 0.01f, 5, 0.01f, 5}},
    {781, 6, EKind::Float, kAllLimits, 0, "%.2f", {1, 0, 5, 0, 5}},
    {781, 7, EKind::Float, kAllLimits, 0, "%.2f", {1, 0, 5, 0, 5}},
    {781, 8, EKind::Float, QVF_DEFAULT | kUserOnly, 0, "%.0f", {0, 0, 0, -1000, 1000}},
    {753, 2, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 3, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 4, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 5, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 6, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 7, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 8, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 9, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 10, EKind::Float, kResult, 1, "%.2f", {}},
    {753, 11, EKind::Float, kUtilisation, 1, "%.2f", {}},
    // The section class and the buckling curves are found by the check
    // too: out of date, they show nothing either.
    {782, 1, EKind::Int, kResult | QVF_DEFAULT, 1, nullptr, {0}},
    {783, 1, EKind::Int, kResult | QVF_DEFAULT, 1, nullptr, {-1}},
    {783, 2, EKind::Int, kResult | QVF_DEFAULT, 1, nullptr, {-1}},
    {783, 3, EKind::Int, kResult | QVF_DEFAULT, 1, nullptr, {0}},
    {782, 2, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 3, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 4, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 5, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 6, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 30, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 7, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 8, EKind::Int, kResult, 1, "%s", {}},
    {782, 9, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 10, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 11, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 12, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 13, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 14, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 15, EKind::Float, kResult, 1, "%.2f", {}},
    {782, 16, EKind::Float, kResult, 1, "%.2f", {}},
    {782, 26, EKind::Int, kUtilisation, 1, "%s", {}},
    {782, 27, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {782, 28, EKind::Float, kResult, 1, "%.2f", {}},
    {782, 29, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 4, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 5, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 6, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 7, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 8, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 9, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 10, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 11, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 12, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 13, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 14, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 15, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 16, EKind::Float, kResult, 1, "%.0f", {}},
    {783, 17, EKind::Float, kNegatedResult, 1, "%.1f", {}},
    {783, 18, EKind::Float, kNegatedResult, 1, "%.1f", {}},
    {783, 19, EKind::Float, kResult, 1, "%.1f", {}},
    {783, 20, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 21, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 22, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 23, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 24, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 25, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 26, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 27, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 28, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 29, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 30, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 31, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 32, EKind::Float, kResult, 1, "%.0f", {}},
    {783, 33, EKind::String, kResult, 1, nullptr, {}},
    {783, 34, EKind::Int, kUtilisation, 1, "%s", {}},
    {783, 35, EKind::Float, kUtilisation, 1, "%.2f", {}},
    {783, 36, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 37, EKind::Float, kResult, 1, "%.2f", {}},
    {783, 38, EKind::Int, kUtilisation, 1, "%s", {}},
    // Not computed until a fire check: the record keeps that default.
    {783, 39, EKind::Float, kResult | QVF_DEFAULT, 1, "%.0f", {FLT_MAX}},
};

} // namespace

void CStanalFieldSettings::Apply(CQvDataExchange* pDX, int nRecordType)
{
    for (const SFieldSetting& s : kSettings) {
        if (s.nType != nRecordType)
            continue;
        const short nTag = short(s.wResult);
        const float* v = s.values;
        switch (s.kind) {
        case EKind::Float:
            ExchangeInheritedFloat(pDX, s.nFieldId, s.wFlags, nTag, s.pszFormat, v[0], v[1], v[2], v[3], v[4]);
            break;
        case EKind::String:
            ExchangeInheritedString(pDX, s.nFieldId, s.wFlags, nTag, nullptr);
            break;
        case EKind::Int:
            ExchangeInheritedInt(pDX, s.nFieldId, s.wFlags, nTag, s.pszFormat, int(v[0]), int(v[1]), int(v[2]),
                                 int(v[3]), int(v[4]));
            break;
        }
    }
}
